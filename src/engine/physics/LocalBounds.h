// How big an object is in its own local space: the union of the bounds of
// every active provider (collider, later mesh) on it and below it.
#pragma once

#include "engine/physics/Bounds.h"

namespace sky {

class GameObject;

class LocalBounds {
 public:
  // With no provider at all, a box of unit size around the origin (half sizes 0.5).
  static Bounds of(const GameObject& object);
};

}  // namespace sky
