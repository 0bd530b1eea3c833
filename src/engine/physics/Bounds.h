// An axis-aligned box given by its centre and half sizes: the size of a
// collider, a mesh or a whole object tree in some object's local space.
#pragma once

#include "engine/base/Math.h"

namespace sky {

struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};  // half sizes, never negative

  static Bounds fromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  // Grows to hold `other` as well.
  void encapsulate(const Bounds& other);
  // The box around this one's eight corners taken through `m`.
  Bounds transformed(const Mat4& m) const;
};

}  // namespace sky
