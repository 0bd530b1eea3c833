// Draws a vector picture's steps with Cairo, in the interface pictures' look (CairoStyle).
#pragma once

#include <cairo.h>

#include "engine/render/VectorPicture.h"

namespace sky {

class VectorPainter {
 public:
  // Into a context already scaled to the picture's box.
  static void paint(const VectorPicture& picture, cairo_t* cr);
  static void paint(const std::vector<VectorPicture::Step>& steps, cairo_t* cr);
  // Lays out `path` on the context (it does not fill or stroke it).
  static void trace(const VectorPath& path, cairo_t* cr);
};

}  // namespace sky
