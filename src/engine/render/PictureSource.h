// Where the renderer gets pictures by resource name ("planeImage/skin_3").
#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace sky {

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The picture called `name`, or nullptr when there is none. The renderer reads the bitmap
  // at once; the pointer only needs to stay valid until the next call.
  virtual const Bitmap* picture(std::string_view name) = 0;
  // The picture if it is made already, without making it or waiting: for getting textures
  // ready between frames. Sources that make nothing ahead give nullptr.
  virtual const Bitmap* pictureIfMade(std::string_view /*name*/) { return nullptr; }
};

}  // namespace sky
