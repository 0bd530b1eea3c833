// The 18 plane skins as top-view icons, nose up: each its own outline (wing,
// tail, nose and engines) and livery, drawn with Cairo into a 100 × 100 box.
#pragma once

#include <cairo.h>

namespace sky {

class PlanePainter {
 public:
  static constexpr int kSkins = 18;
  // Draws skin `skin` (0..17) into a context scaled to 100 × 100 units; false when out of range.
  static bool paint(int skin, cairo_t* cr);
};

}  // namespace sky
