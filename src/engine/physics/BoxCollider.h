// A box-shaped collider, axis-aligned in its object's local space.
#pragma once

#include "engine/physics/Collider.h"

namespace sky {

struct BoxColliderDef {
  Vec3 center{0.0f};        // local units
  Vec3 halfExtents{0.5f};   // local units: half the box's size along each local axis
  bool isTrigger = false;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const BoxColliderDef& def = {});

  const Vec3& halfExtents() const { return halfExtents_; }
  void setHalfExtents(const Vec3& halfExtents);
  ColliderShape shape() const override;

 private:
  Vec3 halfExtents_;
};

}  // namespace sky
