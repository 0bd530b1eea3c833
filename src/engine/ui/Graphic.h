// Base of what an interface draws, a picture or a label: its colour and
// alpha, and whether it takes pointer hits. Its rectangle is its RectTransform.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace sky {

class UiCanvas;
class RectTransform;

class Graphic : public Component {
 public:
  // RGBA, each 0..1; tinted over the picture or the glyphs.
  const Vec4& color() const { return color_; }
  void setColor(const Vec4& rgba) { color_ = rgba; }
  float alpha() const { return color_.w; }
  void setAlpha(float a) { color_.w = a; }
  // The picture of a control that does not react is drawn greyed, whatever its colour.
  bool dimmed() const { return dimmed_; }
  void setDimmed(bool on) { dimmed_ = on; }
  // The colour as drawn: greyed and faded while dimmed.
  Vec4 shownColor() const {
    if (!dimmed_) return color_;
    const float grey = (color_.x + color_.y + color_.z) / 3.0f * 0.55f + 0.25f;
    return {grey, grey, grey, color_.w * 0.8f};
  }
  // Takes pointer hits (and so shields what is below it); on by default.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform& rectTransform();
  UiCanvas* canvas() const;

 protected:
  // An element always has a rectangle: one is added if the object has none.
  void awake() override;

 private:
  Vec4 color_{1.0f};
  bool raycastTarget_ = true;
  bool dimmed_ = false;
};

}  // namespace sky
