// A part of the interface drawn as one: its alpha and a zoom about its centre apply to
// everything below it, at drawing time only (layout, hits and the report keep the full size).
// With a motion, it opens each time it is shown (fades in and grows to full size) and, once
// hidden, stays drawn while it closes the same way back, taking no hits; real time, so a
// slowed game does not slow its panels.
#pragma once

#include "engine/core/Component.h"

namespace sky {

class UiGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a; }
  float zoom() const { return zoom_; }
  void setZoom(float z) { zoom_ = z; }

  // The opening and closing motion: `seconds` long (0: none), from `fromZoom` of full size,
  // fading in and out with it when `fades`.
  void setMotion(float seconds, float fromZoom = 0.9f, bool fades = true);
  float motionSeconds() const { return motion_; }
  // How far open it is now, 0..1: 1 while shown with no motion left, 0 once closed.
  float openness() const;
  // Hidden, and still drawn while it closes.
  bool closing() const;
  // The alpha and zoom it is drawn with now: its own, times its motion's.
  float shownAlpha() const;
  float shownZoom() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  double now() const;
  float alpha_ = 1.0f;
  float zoom_ = 1.0f;
  float motion_ = 0.0f;
  float fromZoom_ = 0.9f;
  bool fades_ = true;
  bool shown_ = false;
  double changedAt_ = -1e9;  // when the motion under way began, as if from fully closed or open
};

}  // namespace sky
