// Colours as the renderer takes them: RGBA in 0..1, written in sRGB like a paint picker.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace sky {

// 0xRRGGBB to RGBA, with `alpha` in 0..1.
constexpr Vec4 hexColour(std::uint32_t rgb, float alpha = 1.0f) {
  return Vec4(static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
              static_cast<float>(rgb & 0xFFu) / 255.0f, alpha);
}

}  // namespace sky
