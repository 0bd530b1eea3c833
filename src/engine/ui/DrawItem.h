// One picture or label of a canvas as the renderer draws it and the event
// system hit-tests it: the element, its rectangle and the clip around it.
#pragma once

#include "engine/ui/Rect.h"

namespace sky {

class Graphic;

struct DrawItem {
  Graphic* graphic = nullptr;
  Rect rect;  // screen pixels
  Rect clip;  // screen pixels: the screen, narrowed by every RectMask above the element

  // Whether drawing it would put anything on screen: it has an area and is not fully clear.
  bool visible() const;
};

}  // namespace sky
