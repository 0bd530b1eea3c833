/*
 * Keeps a box's half sizes and describes them as a ColliderShape in local units, calling changed()
 * after a new size is stored.
 */
#include "engine/physics/BoxCollider.h"

namespace sky {

BoxCollider::BoxCollider(const BoxColliderDef& def)
    : Collider(def.center, def.isTrigger), halfExtents_(def.halfExtents) {}

void BoxCollider::setHalfExtents(const Vec3& halfExtents) {
  halfExtents_ = halfExtents;
  changed();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center();
  s.halfExtents = halfExtents_;
  return s;
}

}  // namespace sky
