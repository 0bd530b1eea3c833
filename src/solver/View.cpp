/*
 * Converts between world points and screen pixels for a perspective camera whose pose, field of
 * view and screen size are copied at construction, so camera moves made afterwards do not reach
 * it.
 */
#include "solver/View.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace sky::solver {

View::View(const Camera& camera)
    : position_(camera.transform().position()),
      rotation_(camera.transform().rotation()),
      fieldOfView_(camera.fieldOfView()),
      nearClip_(camera.nearClip()),
      screen_(camera.screenSize()) {}

Vec2 View::toScreen(const Vec3& world) const {
  const Vec3 local = glm::inverse(rotation_) * (world - position_);  // +z ahead, +x right, +y up
  const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f);
  const float aspect = screen_.x / screen_.y;
  // Keeps the divisions below finite for a point level with the camera; a point behind keeps its
  // negative depth and shows mirrored.
  const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
  const Vec2 ndc(local.x / (depth * halfHeight * aspect), local.y / (depth * halfHeight));
  return (ndc + 1.0f) * 0.5f * screen_;
}

Ray View::rayThrough(Vec2 pixels) const {
  const Vec2 ndc = pixels / glm::max(screen_, Vec2(1.0f)) * 2.0f - 1.0f;
  const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f);
  // One unit deep along the view axis, so scaling it by the near distance lands on the near plane;
  // it is normalised only afterwards.
  const Vec3 ahead = rotation_ * Vec3(ndc.x * halfHeight * (screen_.x / screen_.y), ndc.y * halfHeight, 1.0f);
  Ray ray;
  ray.origin = position_ + ahead * nearClip_;
  ray.direction = glm::normalize(ahead);
  return ray;
}

Vec2 View::crossing(Vec2 pixels, float y) const {
  const Ray r = rayThrough(pixels);
  // A level ray never meets the height, so its origin is used.
  const float along = std::abs(r.direction.y) > 1e-6f ? (y - r.origin.y) / r.direction.y : 0.0f;
  const Vec3 p = r.getPoint(along);
  return {p.x, p.z};
}

}  // namespace sky::solver
