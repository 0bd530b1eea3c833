// An axis-aligned rectangle of the interface: its lower-left corner and its size,
// in screen pixels (origin bottom left, y up) or in canvas units.
#pragma once

#include "engine/base/Math.h"

namespace sky {

struct Rect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside.
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  // The overlap of two rectangles; zero-sized where they do not meet.
  Rect intersect(const Rect& o) const {
    const Vec2 lo = glm::max(min, o.min);
    const Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
    return {lo, hi - lo};
  }
  // The rectangle spanned by two opposite corners in any order.
  static Rect fromCorners(Vec2 a, Vec2 b) {
    const Vec2 lo = glm::min(a, b);
    return {lo, glm::max(a, b) - lo};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace sky
