// Planes as top-view icons, nose up, drawn with Cairo into a 100 × 100 box from a plain
// description of their look: the outline of wing, tail, nose and engines, and the livery.
#pragma once

#include <cairo.h>

#include "engine/render/PlaneLook.h"

namespace sky {

class PlanePainter {
 public:
  // Draws `look` into a context scaled to 100 × 100 units.
  static void paint(const PlaneLook& look, cairo_t* cr);
};

}  // namespace sky
