// The base of the round colliders that run along one local axis (capsule and
// cylinder): a radius, a length along the axis, and the axis itself.
// The radius follows the larger scale of the other two axes.
#pragma once

#include "engine/physics/Collider.h"

namespace sky {

struct AxialColliderDef {
  Vec3 center{0.0f};    // local units
  float radius = 0.5f;  // local units
  float height = 2.0f;  // local units, end to end along the axis (a capsule's tip to tip)
  int axis = 1;         // 0 x, 1 y, 2 z
  bool isTrigger = false;
};

class AxialCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int axis() const { return axis_; }
  ColliderShape shape() const override;

 protected:
  AxialCollider(const AxialColliderDef& def, ColliderShape::Kind kind);

 private:
  ColliderShape::Kind kind_;
  float radius_;
  float height_;
  int axis_;
};

}  // namespace sky
