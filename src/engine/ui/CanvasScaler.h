// How many screen pixels one canvas unit takes: fixed, or scaled from a
// reference resolution with a width/height match weight.
#pragma once

#include "engine/base/Math.h"

namespace sky {

class CanvasScaler {
 public:
  enum class Mode {
    ConstantPixelSize,  // scaleFactor pixels per unit, whatever the screen
    ScaleWithScreenSize,  // the reference resolution stretched to the screen
  };

  Mode mode() const { return mode_; }
  void setMode(Mode mode) { mode_ = mode; }
  // UiCanvas units the layout is designed for (pixels of the reference screen).
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 units);
  // 0 follows the screen width alone, 1 the height alone; blended in between.
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match);
  // Pixels per unit in ConstantPixelSize mode.
  float scaleFactor() const { return constant_; }
  void setScaleFactor(float pixelsPerUnit);

  // Pixels per canvas unit on a screen of `screenPixels`:
  // 2^lerp(log2(w / refW), log2(h / refH), match) when scaling with the screen.
  float scaleFor(Vec2 screenPixels) const;

 private:
  Mode mode_ = Mode::ScaleWithScreenSize;
  Vec2 reference_{1080.0f, 1920.0f};
  float match_ = 0.0f;
  float constant_ = 1.0f;
};

}  // namespace sky
