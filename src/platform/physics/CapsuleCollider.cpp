/*
 * Holds a capsule's size and axis and packs them with the base's centre into a ColliderShape; each
 * size setter calls changed() so the shape gets rebuilt.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace sky {

// The clamp matters because localBounds() indexes a Vec3 with the axis: 5 becomes 2.
CapsuleCollider::CapsuleCollider(const CapsuleColliderDef& def)
    : Collider(def.center, def.isTrigger), radius_(def.radius), height_(def.height), axis_(std::clamp(def.axis, 0, 2)) {}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  changed();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center();
  s.radius = radius_;
  s.height = height_;
  s.axis = axis_;
  return s;
}

}  // namespace sky
