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
  // What the groups above it add when it is drawn: their alpha, and a zoom then a shift of
  // its rectangle (screen pixels). A closing group's items are drawn but take no hits.
  Vec2 shift{0.0f};
  float alpha = 1.0f;
  float zoom = 1.0f;
  bool hits = true;

  // Whether drawing it would put anything on screen: it has an area and is not fully clear.
  bool visible() const;
  // A rectangle as drawn, zoomed and shifted by the groups above.
  Rect shown(const Rect& r) const { return Rect{r.min * zoom + shift, r.size * zoom}; }
};

}  // namespace sky
