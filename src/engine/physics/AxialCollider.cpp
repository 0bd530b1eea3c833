/*
 * Keeps the radius, length and axis of a round collider and hands them out as a ColliderShape,
 * calling changed() after each new size.
 */
#include "engine/physics/AxialCollider.h"

#include <algorithm>

namespace sky {

// An axis outside 0 to 2 goes to the nearer end: 5 becomes 2.
AxialCollider::AxialCollider(const AxialColliderDef& def, ColliderShape::Kind kind)
    : Collider(def.center, def.isTrigger),
      kind_(kind),
      radius_(def.radius),
      height_(def.height),
      axis_(std::clamp(def.axis, 0, 2)) {}

void AxialCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

void AxialCollider::setHeight(float height) {
  height_ = height;
  changed();
}

ColliderShape AxialCollider::shape() const {
  ColliderShape s;
  s.kind = kind_;
  s.center = center();
  s.radius = radius_;
  s.height = height_;
  s.axis = axis_;
  return s;
}

}  // namespace sky
