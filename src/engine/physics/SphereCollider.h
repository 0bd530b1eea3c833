// A ball-shaped collider. Under a non-uniform scale the radius follows the
// largest axis of the object's world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace sky {

struct SphereColliderDef {
  Vec3 center{0.0f};    // local units
  float radius = 0.5f;  // local units
  bool isTrigger = false;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(const SphereColliderDef& def = {});

  float radius() const { return radius_; }
  void setRadius(float radius);
  ColliderShape shape() const override;

 private:
  float radius_;
};

}  // namespace sky
