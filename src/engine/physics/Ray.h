// A half-line in the world: an origin and a unit direction.
#pragma once

#include "engine/base/Math.h"

namespace sky {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sky
