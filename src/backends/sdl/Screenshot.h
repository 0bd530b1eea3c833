// Pictures of the frame: the back buffer read with glReadPixels, written as PNG files.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace sky {

class Screenshot {
 public:
  // The drawn frame of the current context (after drawing, before presenting), rows top first.
  static Bitmap capture(int width, int height);
  // Writes `image` as a PNG; false and a one-line `error` when it cannot.
  static bool writePng(const Bitmap& image, const std::string& path, std::string* error = nullptr);
  // Reads a PNG back (for tests and tools); an empty bitmap when it cannot.
  static Bitmap readPng(const std::string& path);
  // A fresh file name in `folder`: skylanes-YYYYMMDD-HHMMSS.png, with -2, -3 ... if taken.
  static std::string timestampedPath(const std::string& folder);
};

}  // namespace sky
