/*
 * Converts between world space and screen pixels from the camera's settings and its object's
 * Transform. Matrices are computed on each call, so they follow the Transform without any update
 * step.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace sky {

Camera* Camera::main(World& world) {
  for (GameObject* o : world.findAllWithTag("MainCamera"))
    for (Camera* c : o->getComponents<Camera>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

void Camera::setScreenSize(int widthPixels, int heightPixels) {
  // At least one pixel each way, so that a window of size 0 never leads to a division by zero.
  def_.screenSize = Vec2(static_cast<float>(std::max(widthPixels, 1)), static_cast<float>(std::max(heightPixels, 1)));
}

float Camera::aspect() const { return def_.screenSize.x / std::max(def_.screenSize.y, 1.0f); }

Mat4 Camera::projection() const {
  return glm::perspective(glm::radians(def_.fieldOfView), aspect(), def_.nearClip, def_.farClip);
}

Mat4 Camera::view() const {
  const Transform& t = transform();
  const Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  // The object looks along +z but OpenGL along -z: a point 5 units ahead gets z = -5.
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Ray Camera::screenPointToRay(Vec2 screenPixels) const {
  const Vec2 size = glm::max(def_.screenSize, Vec2(1.0f));
  // Pixels to -1..1 across the screen: x = 405 on a width of 540 gives 0.5.
  const Vec2 ndc = screenPixels / size * 2.0f - 1.0f;
  const float halfHeight = std::tan(glm::radians(def_.fieldOfView) * 0.5f);
  // The direction in the camera's own axes, one unit ahead.
  const Vec3 local(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, 1.0f);
  const Transform& t = transform();
  const Vec3 ahead = t.rotation() * local;
  Ray ray;
  // `ahead` is not yet normalised and reaches one unit forward, so this lands on the near plane at
  // every screen point.
  ray.origin = t.position() + ahead * def_.nearClip;
  ray.direction = glm::normalize(ahead);
  return ray;
}

Vec2 Camera::worldToScreenPoint(const Vec3& world) const {
  const Vec4 clip = projection() * view() * Vec4(world, 1.0f);
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const Vec2 ndc = Vec2(clip) / w;
  return (ndc + 1.0f) * 0.5f * def_.screenSize;
}

float Camera::depthOf(const Vec3& world) const { return glm::dot(world - transform().position(), transform().forward()); }

}  // namespace sky
