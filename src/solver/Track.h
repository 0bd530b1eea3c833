// A flier's motion as the solver models it: along a polyline on the ground at a constant
// speed from time 0, then resting at its last point (or gone, for a missile that has
// exploded). Distances are on the ground plane: everything flies at about one height.
#pragma once

#include <limits>
#include <vector>

#include "engine/base/Math.h"

namespace sky::solver {

class Track {
 public:
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  Track() = default;
  // Resting at `at` from time 0.
  static Track resting(Vec2 at);
  // From points[0] through the others at `speed`; `firstLength`, when given, is how long
  // the first leg takes to fly (the game times it by the touched point, not the start).
  static Track along(const std::vector<Vec2>& points, float speed, float firstLength = -1.0f);

  // Stops at its position at `t` (a landed plane pausing on its strip).
  void stopAt(float t);
  // Not there any more from `t` on (a hidden missile).
  void vanishAt(float t) { vanish_ = t; }
  float vanishTime() const { return vanish_; }
  // When it reaches its last point.
  float endTime() const { return times_.empty() ? 0.0f : times_.back(); }
  bool moves() const { return points_.size() > 1; }

  Vec2 at(float t) const;
  const std::vector<Vec2>& points() const { return points_; }
  const std::vector<float>& times() const { return times_; }

  // The closest the two come while both are there, and when.
  struct Closest {
    float distance = kNever;
    float time = 0.0f;
  };
  static Closest closest(const Track& a, const Track& b);
  // The closest it comes to a fixed point before `until`.
  Closest closestTo(Vec2 point, float until = kNever) const;
  // The first time it comes within `radius` of `point` (kNever if it never does).
  float firstWithin(Vec2 point, float radius) const;
  // How many separate times it comes within `radius` of `point`: entries, and approaches
  // again after drawing away while still inside.
  int visits(Vec2 point, float radius) const;

 private:
  std::vector<Vec2> points_;
  std::vector<float> times_;
  float vanish_ = kNever;
};

}  // namespace sky::solver
