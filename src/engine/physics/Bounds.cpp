/*
 * Joins and transforms boxes through their extreme points, then returns to centre and half sizes.
 */
#include "engine/physics/Bounds.h"

namespace sky {

void Bounds::encapsulate(const Bounds& other) {
  *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::transformed(const Mat4& m) const {
  Vec3 lo(0.0f), hi(0.0f);
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = center + extents * Vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
    const Vec3 p = Vec3(m * Vec4(corner, 1.0f));
    // The first corner replaces the zeros, which would otherwise pull the origin into the box.
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return fromMinMax(lo, hi);
}

}  // namespace sky
