// The label fonts shipped with the page (no fontconfig in a browser): DejaVu Sans for Latin
// and Arabic, and WenQuanYi Micro Hei cut at build time to the characters the game's texts use.
#include "backends/sdl/text/FontLookup.h"

#include "backends/web/WebPaths.h"

namespace sky {

TextRasterizer::Fonts systemFonts(const std::function<void(const std::string&)>&) {
  TextRasterizer::Fonts fonts;
  const std::string dir = web::kFontsDir;
  fonts.regular = dir + "/DejaVuSans.ttf";
  fonts.bold = dir + "/DejaVuSans-Bold.ttf";
  fonts.chinese = dir + "/wqy-microhei-cut.ttf";
  fonts.arabic = fonts.regular;
  fonts.arabicBold = fonts.bold;
  return fonts;
}

}  // namespace sky
