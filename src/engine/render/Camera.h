// The view of the field: a perspective camera on an object. It looks along its
// object's forward (local +z) with the object's up (+y) at the top of the screen
// and +x to the right. view() is the inverse of the object's world pose (scale
// ignored) followed by a flip of z, so view space is OpenGL's: -z ahead, y up.
// That flip mirrors the world, so triangles wound counter-clockwise in the
// world's own terms come out clockwise on screen. projection() is OpenGL's clip
// space (depth -1..1). Screen points are pixels from the bottom left, y up.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace sky {

class World;

struct CameraDef {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;      // world units ahead of the camera
  float farClip = 1000.0f;    // world units ahead of the camera
  Vec2 screenSize{540.0f, 1080.0f};  // pixels
};

class Camera : public Component {
 public:
  explicit Camera(const CameraDef& def = {}) : def_(def) {}

  // The first active, enabled camera on an object tagged "MainCamera"; nullptr if none.
  static Camera* main(World& world);

  // An overlay camera shows only the objects below its own, drawn over the interface inside
  // the screen rectangle of the interface item `viewport`, while that item is shown (a
  // preview in a menu). The main camera's picture leaves those objects out.
  void setOverlay(GameObject* viewport) {
    overlay_ = viewport;
    isOverlay_ = viewport != nullptr;
  }
  bool isOverlay() const { return isOverlay_; }  // stays one when its viewport is gone
  GameObject* overlayViewport() const { return overlay_.get(); }

  float fieldOfView() const { return def_.fieldOfView; }
  void setFieldOfView(float degrees) { def_.fieldOfView = degrees; }
  float nearClip() const { return def_.nearClip; }
  void setNearClip(float units) { def_.nearClip = units; }
  float farClip() const { return def_.farClip; }
  void setFarClip(float units) { def_.farClip = units; }
  Vec2 screenSize() const { return def_.screenSize; }
  void setScreenSize(int widthPixels, int heightPixels);
  float aspect() const;  // width / height

  Mat4 projection() const;
  Mat4 view() const;

  // The ray from the near plane through a screen point, going into the scene.
  Ray screenPointToRay(Vec2 screenPixels) const;
  // Where a world point shows on screen, in pixels (points behind the camera come out mirrored).
  Vec2 worldToScreenPoint(const Vec3& world) const;
  // How far a world point is ahead of the camera, along its forward; negative behind it.
  float depthOf(const Vec3& world) const;

 private:
  CameraDef def_;
  Handle<GameObject> overlay_;
  bool isOverlay_ = false;
};

}  // namespace sky
