/*
 * Each frame the pointer's state sets two flags, and RayDraw then either casts a ray through the
 * finger to append a point, or logs the last point once after a release.
 */
#include "game/play/Ray.h"

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/input/Pointer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace sky::drawing {

Published<Ray> Ray::RayInhere;

void Ray::awake() { RayInhere = this; }

void Ray::update() {
  const Pointer& finger = world().pointer();
  if (finger.held()) {
    MouseDown = true;
    firstMouseUp = false;
  }
  if (finger.released()) {
    MouseDown = false;
    firstMouseUp = true;
  }
  RayDraw();
}

void Ray::RayDraw() {
  if (MouseDown) {
    const Pointer& finger = world().pointer();
    const bool moved = finger.axis("Mouse X") != 0.0f || finger.axis("Mouse Y") != 0.0f;
    // A still finger adds no points except while the list is empty. As the list is never cleared,
    // that exception serves only the first point.
    if (!moved && v3Ponit.empty()) return;
    Camera* camera = Camera::main(world());
    if (!camera) return;
    ray = camera->screenPointToRay(finger.position());
    hit = world().physics().raycast(ray, kMaxDistance, LayerMask::layer(Layers::kAirPlane));
    if (!hit) return;
    world().log().info("当前的射线点位置：" + pointText(hit->point));
    obj = hit->object;
    hitPoint = hit->point + Vec3(0.0f, kRaise, 0.0f);
    v3Ponit.push_back(hitPoint);
  } else if (firstMouseUp) {
    if (!v3Ponit.empty()) {
      lastVector3 = v3Ponit.back();
      world().log().info("鼠标抬起的最后一个点是 " + pointText(lastVector3));
    }
    // Cleared even when there was no point to log, so each release is handled once.
    firstMouseUp = false;
  }
}

}  // namespace sky::drawing
