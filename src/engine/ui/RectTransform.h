// The rectangle of an interface element inside its parent's rectangle: anchors,
// pivot, size and position, placed through the parent chain up to the canvas.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace sky {

class GameObject;
class Graphic;
class RectMask;
class UiGroup;

class RectTransform : public Component {
 public:
  // Where a rectangle's children are placed: its pivot on the screen, screen
  // pixels per unit of its own space, its size in those units and its pivot.
  struct Frame {
    Vec2 origin{0.0f};
    Vec2 scale{1.0f};
    Vec2 size{0.0f};
    Vec2 pivot{0.5f};
  };

  // The RectTransform of `object`, added when it has none.
  static RectTransform& of(GameObject& object);

  // Every setter lays the element and its children out at once, so that
  // transforms (world positions, reparenting) agree with the rectangles.

  // Anchors: corners of the anchor box, as fractions of the parent's rectangle.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMin(Vec2 a) { setAnchors(a, anchorMax_); }
  void setAnchorMax(Vec2 a) { setAnchors(anchorMin_, a); }
  void setAnchors(Vec2 min, Vec2 max);
  // The point the element is placed and scaled by, as a fraction of its own size.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p);
  // Size beyond the anchor box: the whole size when both anchors are equal.
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 s);
  // The pivot's offset from its place in the anchor box. Moving the object's
  // transform (a tween, a reparent) moves this too.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // All of the above at once, as setting them one by one would, with one layout.
  void set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);
  // Moves the element by screen pixels, whatever the scales above it.
  void moveByPixels(Vec2 pixels);

  // Laid out now through the parent chain: the rectangle in screen pixels
  // (also its world rectangle: a canvas's world units are screen pixels), in
  // units of its canvas measured from the canvas's lower-left corner, and its
  // size in its own units (before its own scale).
  Rect screenRect();
  Rect canvasRect();
  Vec2 size();
  // The rectangle in screen pixels as of the last layout.
  const Rect& laidOutRect() const { return rect_; }

  // The pictures and labels, the mask and the group on the same object, for the canvas's walk.
  const std::vector<Graphic*>& graphics() { return parts().graphics; }
  RectMask* mask() { return parts().mask; }
  UiGroup* group() { return parts().group; }

  // Layout, done by the canvas from the top down.
  // Places this element in `parent` and returns the frame of its children.
  Frame place(const Frame& parent);
  // Records the frame a canvas gives its own object.
  void placeAsCanvas(const Frame& canvas);
  // Places any object: through its RectTransform, or as a plain object that
  // keeps its parent's rectangle and moves and scales by its transform.
  static Frame placeObject(GameObject& object, const Frame& parent);
  // Lays out the chain from the top object down to `object` and returns its frame.
  static Frame layOutChain(GameObject& object);
  // Lays out `object` in `parent` and everything below it.
  static void layOutTree(GameObject& object, const Frame& parent);

 private:
  // Found once per change of the object's component list (components are only
  // ever added), so hit tests need not search every object's components.
  struct Parts {
    std::size_t seen = 0;
    std::vector<Graphic*> graphics;
    RectMask* mask = nullptr;
    UiGroup* group = nullptr;
  };
  const Parts& parts();
  void relayout();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100.0f};
  Vec2 anchored_{0.0f};  // as of the last layout
  Vec2 written_{0.0f};   // local position last written to the transform
  Vec2 size_{0.0f};
  Vec2 parentScale_{1.0f};
  Rect rect_;
  Parts parts_;
};

}  // namespace sky
