// A picture's mipmap levels made on the CPU: premultiplied RGBA, each level half the one
// before (area-averaged, odd sizes included) down to 1 × 1. Software GL builds mipmaps
// with shaders it must first compile, which costs more than the averaging itself.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace sky {

struct MipLevel {
  int width = 0;
  int height = 0;
  PixelBytes rgba;  // premultiplied, rows as in the bitmap
};

// The bitmap premultiplied: level 0 alone.
MipLevel premultiplied(const Bitmap& bitmap);

// Level 0 is the bitmap itself, premultiplied; an empty bitmap gives no levels.
std::vector<MipLevel> buildMipChain(const Bitmap& bitmap);

// The next level of `level`: max(1, w / 2) × max(1, h / 2), each pixel the area average of
// the source pixels it covers.
MipLevel halve(const MipLevel& level);

}  // namespace sky
