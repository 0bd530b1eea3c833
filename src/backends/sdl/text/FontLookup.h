// The label fonts as fontconfig finds them, by family and by language: DejaVu Sans for Latin
// and Arabic, WenQuanYi Micro Hei for Chinese, or whichever installed font fontconfig offers
// that has the script's letters. Looked up once per program.
#pragma once

#include <functional>
#include <string>

#include "backends/sdl/text/TextRasterizer.h"

namespace sky {

// A face that lacks its script's letters keeps Debian's file for it, with one line to `log`
// naming the packages to install.
TextRasterizer::Fonts systemFonts(const std::function<void(const std::string&)>& log = {});

}  // namespace sky
