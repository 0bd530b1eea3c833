/*
 * Holds a flat-ended cylinder's size and axis and packs them with the base's centre into a
 * ColliderShape; each size setter calls changed() so the shape gets rebuilt.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>

namespace sky {

// An axis outside 0 to 2 is clamped, as localBounds() uses it as an index.
CylinderCollider::CylinderCollider(const CylinderColliderDef& def)
    : Collider(def.center, def.isTrigger), radius_(def.radius), height_(def.height), axis_(std::clamp(def.axis, 0, 2)) {}

void CylinderCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

void CylinderCollider::setHeight(float height) {
  height_ = height;
  changed();
}

ColliderShape CylinderCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Cylinder;
  s.center = center();
  s.radius = radius_;
  s.height = height_;
  s.axis = axis_;
  return s;
}

}  // namespace sky
