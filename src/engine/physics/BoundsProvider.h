// Something on an object that has a size: colliders now, mesh renderers later.
// An object's default collider size is the union of its providers' bounds.
#pragma once

#include "engine/physics/Bounds.h"

namespace sky {

class BoundsProvider {
 public:
  virtual ~BoundsProvider() = default;
  // The box it fills, in the local space of the object that carries it.
  virtual Bounds localBounds() const = 0;
};

}  // namespace sky
