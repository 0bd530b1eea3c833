/*
 * Motion is held as two parallel lists, points and the times they are reached, so a position at
 * any moment is an interpolation between neighbours. The builders fill both lists together and
 * stopAt trims both, while the distance queries treat each leg as straight, steady motion and
 * solve it directly. Only visits samples the way instead. An empty track gives neutral answers:
 * the origin, an infinite distance or no visits.
 */
#include "solver/Track.h"

#include <algorithm>
#include <cmath>

namespace sky::solver {

namespace {

// The smallest |p + v s| for s in [0, span], and the s where it is.
std::pair<float, float> closestOnSpan(Vec2 p, Vec2 v, float span) {
  const float vv = glm::dot(v, v);
  // Clamping keeps the answer inside the leg. With p = (3, 4), v = (-1, 0) and span 2, the free
  // minimum at s = 3 becomes 2, giving the distance from (1, 4), about 4.12. Without relative
  // motion, s stays 0.
  float s = vv > 1e-12f ? std::clamp(-glm::dot(p, v) / vv, 0.0f, span) : 0.0f;
  return {glm::length(p + v * s), s};
}

}  // namespace

Track Track::resting(Vec2 at) {
  Track t;
  t.points_ = {at};
  t.times_ = {0.0f};
  return t;
}

Track Track::along(const std::vector<Vec2>& points, float speed, float firstLength) {
  Track t;
  if (points.empty()) return t;
  t.points_ = {points.front()};
  t.times_ = {0.0f};
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A negative firstLength means the first leg is measured like the others; otherwise it changes
    // only that leg's duration, not its points.
    const float length = (i == 1 && firstLength >= 0.0f) ? firstLength : glm::distance(points[i - 1], points[i]);
    t.points_.push_back(points[i]);
    t.times_.push_back(t.times_.back() + length / speed);
  }
  return t;
}

Vec2 Track::at(float t) const {
  if (points_.empty()) return Vec2(0.0f);
  if (t <= times_.front()) return points_.front();
  if (t >= times_.back()) return points_.back();
  // The two returns above guarantee a later and an earlier time here. For times 0, 2, 6 and t = 3,
  // i is 2 and f is 0.25.
  const auto it = std::upper_bound(times_.begin(), times_.end(), t);
  const std::size_t i = static_cast<std::size_t>(it - times_.begin());
  const float span = times_[i] - times_[i - 1];
  const float f = span > 1e-9f ? (t - times_[i - 1]) / span : 1.0f;
  return glm::mix(points_[i - 1], points_[i], f);
}

void Track::stopAt(float t) {
  if (points_.empty() || t >= endTime()) return;
  // Must be taken before the lists are cut, since at() reads them.
  const Vec2 here = at(std::max(t, 0.0f));
  std::size_t keep = 1;
  while (keep < times_.size() && times_[keep] < t) ++keep;
  points_.resize(keep);
  times_.resize(keep);
  points_.push_back(here);
  times_.push_back(std::max(t, times_.back()));
}

Track::Closest Track::closest(const Track& a, const Track& b) {
  Closest best;
  if (a.points_.empty() || b.points_.empty()) return best;
  const float end = std::min(a.vanish_, b.vanish_);
  // Every moment where either changes course, then the open rest after both have stopped.
  std::vector<float> cuts;
  // Between neighbouring cuts both tracks move straight, so their difference is also linear and
  // one closestOnSpan call is exact.
  cuts.reserve(a.times_.size() + b.times_.size() + 2);
  cuts.insert(cuts.end(), a.times_.begin(), a.times_.end());
  cuts.insert(cuts.end(), b.times_.begin(), b.times_.end());
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const float t0 = cuts[i];
    if (t0 >= end) break;
    // After the last cut both rest, so a zero span measures their final distance once.
    const float t1 = std::min(i + 1 < cuts.size() ? cuts[i + 1] : t0, end);
    const Vec2 p = a.at(t0) - b.at(t0);
    const float span = t1 - t0;
    Vec2 v(0.0f);
    if (span > 1e-9f) v = ((a.at(t1) - b.at(t1)) - p) / span;
    const auto [d, s] = closestOnSpan(p, v, span);
    if (d < best.distance) best = {d, t0 + s};
  }
  return best;
}

Track::Closest Track::closestTo(Vec2 point, float until) const {
  Closest best;
  const float end = std::min(until, vanish_);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const float t0 = times_[i];
    if (t0 > end) break;
    // It rests here from now on, so the distance on arrival covers all later times.
    if (i + 1 == points_.size()) {
      const float d = glm::distance(points_[i], point);
      if (d < best.distance) best = {d, t0};
      break;
    }
    const float t1 = std::min(times_[i + 1], end);
    const float span = t1 - t0;
    const Vec2 p = points_[i] - point;
    const Vec2 v = span > 1e-9f ? (at(t1) - points_[i]) / span : Vec2(0.0f);
    const auto [d, s] = closestOnSpan(p, v, span);
    if (d < best.distance) best = {d, t0 + s};
  }
  return best;
}

float Track::firstWithin(Vec2 point, float radius) const {
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (times_[i] >= vanish_) return kNever;
    if (glm::distance(points_[i], point) <= radius) return times_[i];
    if (i + 1 == points_.size()) return kNever;
    // Where the leg first enters the circle: |p + v s| = radius.
    const Vec2 p = points_[i] - point;
    const float span = times_[i + 1] - times_[i];
    if (span <= 1e-9f) continue;
    const Vec2 v = (points_[i + 1] - points_[i]) / span;
    const float a = glm::dot(v, v), b = 2.0f * glm::dot(p, v), c = glm::dot(p, p) - radius * radius;
    const float disc = b * b - 4 * a * c;
    if (disc < 0.0f || a <= 1e-12f) continue;
    // The smaller root is the entry, as the leg's start was already found outside. With p = (-5,
    // 0), v = (1, 0) and radius 3: a = 1, b = -10, c = 16, so s = (10 - 6) / 2 = 2.
    const float s = (-b - std::sqrt(disc)) / (2 * a);
    if (s >= 0.0f && s <= span) {
      const float t = times_[i] + s;
      return t < vanish_ ? t : kNever;
    }
  }
  return kNever;
}

int Track::visits(Vec2 point, float radius) const {
  if (points_.empty()) return 0;
  // Sampled every 0.1 units of the way: a pass is a run of samples inside the circle.
  int count = 0;
  // Starting false makes a track that begins inside the circle count as one visit.
  bool inside = false;
  auto sample = [&](Vec2 p) {
    const bool now = glm::distance(p, point) < radius;
    if (now && !inside) ++count;
    inside = now;
  };
  sample(points_.front());
  for (std::size_t i = 1; i < points_.size(); ++i) {
    if (times_[i - 1] >= vanish_) break;
    const float length = glm::distance(points_[i - 1], points_[i]);
    // A leg of 0.25 units takes 3 steps; at least one step ensures its end is sampled.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.1f)));
    for (int k = 1; k <= steps; ++k) sample(glm::mix(points_[i - 1], points_[i], static_cast<float>(k) / steps));
  }
  return count;
}

}  // namespace sky::solver
