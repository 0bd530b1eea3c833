// A capsule collider: a cylinder with half-ball ends, `height` from tip to tip
// (at least 2 × radius) along one local axis.
#pragma once

#include "engine/physics/AxialCollider.h"

namespace sky {

using CapsuleColliderDef = AxialColliderDef;

class CapsuleCollider : public AxialCollider {
 public:
  explicit CapsuleCollider(const CapsuleColliderDef& def = {}) : AxialCollider(def, ColliderShape::Kind::Capsule) {}
};

}  // namespace sky
