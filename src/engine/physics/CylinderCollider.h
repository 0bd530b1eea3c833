// A cylinder collider with flat ends, `height` long along one local axis.
#pragma once

#include "engine/physics/AxialCollider.h"

namespace sky {

using CylinderColliderDef = AxialColliderDef;

class CylinderCollider : public AxialCollider {
 public:
  explicit CylinderCollider(const CylinderColliderDef& def = {}) : AxialCollider(def, ColliderShape::Kind::Cylinder) {}
};

}  // namespace sky
