/*
 * Stores only the local pose and works out world values on demand by recursing up the parent
 * chain, so a moved parent shows at once in its children and a world read costs more the deeper
 * the object sits. World setters convert the given value into the parent's space and store that.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace sky {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
  // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
  // (3,0,0), the local point (1,0,0) lands at (5,0,0).
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  const Transform* p = parent();
  return p ? p->localToWorld() * local : local;
}

// Needs non-zero scales all the way up the chain, since a matrix flattened on one axis has no
// inverse.
Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
  const Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const Quat& world) {
  const Transform* p = parent();
  // Takes the parent's rotation out on the left, the reverse of how rotation() puts it in.
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  // Multiplies axis by axis and ignores rotations in between, so it is exact only when uneven
  // scales are not combined with rotated children.
  return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
  const Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, up));
}

void Transform::rotate(const Vec3& localAxis, float degrees) {
  if (glm::length(localAxis) < 1e-6f) return;
  // Multiplying on the right makes the turn happen about the object's own axis, not the parent's.
  localRotation_ = glm::normalize(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(localAxis)));
}

void Transform::rotate(const Vec3& eulerDegrees) {
  localRotation_ = glm::normalize(localRotation_ * eulerToQuat(eulerDegrees));
}

}  // namespace sky
