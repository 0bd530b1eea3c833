// A capsule collider: a cylinder with half-ball ends, `height` from tip to tip
// along one local axis. The radius follows the larger scale of the other two axes.
#pragma once

#include "platform/physics/Collider.h"

namespace sky {

struct CapsuleColliderDef {
  Vec3 center{0.0f};    // local units
  float radius = 0.5f;  // local units
  float height = 2.0f;  // local units, tip to tip (at least 2 × radius)
  int axis = 1;         // 0 x, 1 y, 2 z
  bool isTrigger = false;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(const CapsuleColliderDef& def = {});

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int axis() const { return axis_; }
  ColliderShape shape() const override;

 private:
  float radius_;
  float height_;
  int axis_;
};

}  // namespace sky
