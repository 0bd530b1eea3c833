// A picture on the interface: a picture by resource name, an override that
// shows instead while set, and an optional fill (gauges, timers).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace sky {

class Image : public Graphic {
 public:
  enum class Type {
    Simple,  // the whole picture
    Filled,  // only the part given by the fill amount
    Sliced,  // corners kept at their shape, edges and middle stretched (see setSlice)
  };
  enum class FillMethod {
    Horizontal,  // origin 0 fills from the left, 1 from the right
    Vertical,    // origin 0 fills from the bottom, 1 from the top
    Radial360,   // a sweep about the centre; origin 0 bottom, 1 right, 2 top, 3 left
  };

  // Resource name, such as "planeImage/skin_3"; empty draws a plain rectangle of the colour.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) { sprite_ = std::move(name); }
  // Shown instead of the sprite while not empty.
  const std::string& overrideSprite() const { return override_; }
  void setOverrideSprite(std::string name) { override_ = std::move(name); }
  // The picture drawn: the override when set, else the sprite.
  const std::string& activeSprite() const { return override_.empty() ? sprite_ : override_; }

  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  // 0..1 of the picture shown when Filled; values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  // Radial fills only: the sweep turns clockwise.
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool on) { fillClockwise_ = on; }

  // Sliced: `border` of the picture's width and height (0..0.5) at each edge is a corner or
  // an edge, drawn `drawnBorder` canvas units wide; `inset` of the picture at each edge (less
  // than `border`) lies outside the rectangle, so a soft shadow there spills over its edges.
  void setSlice(float border, float drawnBorder, float inset = 0.0f) {
    type_ = Type::Sliced;
    sliceBorder_ = border;
    sliceDrawn_ = drawnBorder;
    sliceInset_ = inset;
  }
  float sliceBorder() const { return sliceBorder_; }
  float sliceDrawnBorder() const { return sliceDrawn_; }
  float sliceInset() const { return sliceInset_; }

  // Draws the picture at its own shape, as large as fits and centred in the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sizes the rectangle to the active picture's pixel size (in canvas units)
  // and collapses the anchors to their lower corner. Nothing without a picture.
  void setNativeSize();

 private:
  std::string sprite_;
  std::string override_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float sliceBorder_ = 0.25f;
  float sliceDrawn_ = 0.0f;
  float sliceInset_ = 0.0f;
};

}  // namespace sky
