// The main camera's view of the field, copied out of a running level: where a world point
// shows on screen and which way the ray through a screen point goes. The solver aims the
// finger with it and predicts where the finger's rays meet the field.
#pragma once

#include "engine/base/Math.h"
#include "engine/physics/Ray.h"

namespace sky {
class Camera;
}

namespace sky::solver {

class View {
 public:
  View() = default;
  explicit View(const Camera& camera);

  // Screen pixels, bottom-left origin (as the pointer reports them).
  Vec2 toScreen(const Vec3& world) const;
  Ray rayThrough(Vec2 pixels) const;
  Vec2 screenSize() const { return screen_; }
  // Where the ray through a screen point crosses the height `y`, on the ground plane (x, z).
  Vec2 crossing(Vec2 pixels, float y) const;
  // Window pixels (top-left origin) of a screen point, as touch scripts write them.
  Vec2 toWindow(Vec2 pixels) const { return {pixels.x, screen_.y - pixels.y}; }
  bool onScreen(Vec2 pixels, float inset) const {
    return pixels.x >= inset && pixels.y >= inset && pixels.x <= screen_.x - inset && pixels.y <= screen_.y - inset;
  }

 private:
  Vec3 position_{0.0f, 20.0f, 0.0f};
  Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView_ = 60.0f;
  float nearClip_ = 0.3f;
  Vec2 screen_{540.0f, 1080.0f};
};

}  // namespace sky::solver
