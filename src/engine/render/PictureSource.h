// Where the renderer gets pictures by resource name ("planeImage/skin_3").
#pragma once

#include <cstdint>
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

  // For drawing: the picture's size and version, its pixels left out (rgba empty) where the
  // source let them go after uploaded(); the renderer then asks picture() only when it has no
  // texture of that version. Sources that keep every pixel give picture().
  virtual const Bitmap* pictureToDraw(std::string_view name) { return picture(name); }
  // The renderer made a texture of this version: the source may let its pixels go, and
  // picture() makes them again from the picture's recipe (same pixels, same version).
  virtual void uploaded(std::uint64_t /*version*/) {}
};

}  // namespace sky
