/*
 * A sphere given in local units: shape() describes it afresh from the current centre and radius,
 * and setRadius() announces the new size through changed().
 */
#include "engine/physics/SphereCollider.h"

namespace sky {

SphereCollider::SphereCollider(const SphereColliderDef& def)
    : Collider(def.center, def.isTrigger), radius_(def.radius) {}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center();
  s.radius = radius_;
  return s;
}

}  // namespace sky
