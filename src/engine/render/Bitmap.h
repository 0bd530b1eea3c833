// An RGBA picture in memory, as the picture and text services hand it to the renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/PixelPages.h"

namespace sky {

// Pixel bytes; a large picture's are given back to the system when it goes.
using PixelBytes = std::vector<std::uint8_t, PixelPages<std::uint8_t>>;

struct Bitmap {
  int width = 0;
  int height = 0;
  // width × height × 4 bytes: red, green, blue, alpha (not premultiplied), rows from the top.
  PixelBytes rgba;
  // A number its source gives every new set of pixels and never reuses (a running counter):
  // the renderer keeps one texture per version and uploads again when it changes.
  std::uint64_t version = 0;

  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace sky
