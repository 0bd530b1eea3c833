/*
 * Turns a path of points into upward-facing triangles for a ribbon that is level across its width.
 * build() lays a disc on every point and a quad along every segment. buildShaded() rounds the path
 * off first, needs discs only at the ends and at sharp turns, and records for each vertex its
 * distance along the path. shade() takes such a distance and works out the colour there, with the
 * fade and the moving glints.
 */
#include "engine/render/LineRibbon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/LineRenderer.h"

namespace sky {

namespace {

// Takes the corners in either order; b and c are copies so they can be swapped. With a at the
// origin, b = (1, 0, 0) and c = (0, 0, 1), the normal is (0, -1, 0), so they change places.
void upTriangle(std::vector<Vec3>& out, const Vec3& a, Vec3 b, Vec3 c) {
  // Counter-clockwise seen from above means the face normal points up.
  if (glm::cross(b - a, c - a).y < 0.0f) std::swap(b, c);
  out.insert(out.end(), {a, b, c});
}

void disc(std::vector<Vec3>& out, const Vec3& centre, float radius, int segments) {
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    upTriangle(out, centre, centre + radius * Vec3(std::cos(a0), 0.0f, std::sin(a0)),
               centre + radius * Vec3(std::cos(a1), 0.0f, std::sin(a1)));
  }
}

}  // namespace

float LineRibbon::widthAt(float distance, float length, float startWidth, float endWidth) {
  // A single point, or points that all coincide, have no length to divide by.
  if (length <= 0.0f) return startWidth;
  const float t = std::clamp(distance / length, 0.0f, 1.0f);
  // From 0.4 to 0.2 over a length of 20, the width at distance 5 is 0.35.
  return startWidth + (endWidth - startWidth) * t;
}

std::vector<Vec3> LineRibbon::build(const std::vector<Vec3>& points, float startWidth, float endWidth, float lift,
                                    int roundSegments) {
  std::vector<Vec3> out;
  if (points.empty()) return out;
  const Vec3 up{0.0f, lift, 0.0f};
  std::vector<float> along(points.size(), 0.0f);
  // Running distance from the first point, climbs included; it drives the width.
  for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
  const float length = along.back();

  for (std::size_t i = 0; i < points.size(); ++i) {
    const float w = widthAt(along[i], length, startWidth, endWidth);
    // The disc fills the wedge that opens between two segments where the path bends, and rounds
    // the ends.
    if (w > 0.0f) disc(out, points[i] + up, 0.5f * w, roundSegments);
    if (i + 1 == points.size()) continue;
    const Vec3 d = points[i + 1] - points[i];
    const Vec2 flat{d.x, d.z};
    if (glm::length(flat) < 1e-5f) continue;  // straight up or a repeated point: the dots cover it
    // A quarter turn of the flat heading. It has no height, so the ribbon does not tilt sideways
    // on a slope.
    const Vec2 side2 = glm::normalize(Vec2(-flat.y, flat.x));
    const Vec3 side{side2.x, 0.0f, side2.y};
    const float w0 = 0.5f * w;
    const float w1 = 0.5f * widthAt(along[i + 1], length, startWidth, endWidth);
    const Vec3 a = points[i] + up, b = points[i + 1] + up;
    upTriangle(out, a - side * w0, a + side * w0, b + side * w1);
    upTriangle(out, a - side * w0, b + side * w1, b - side * w1);
  }
  return out;
}

std::vector<Vec3> LineRibbon::build(const LineRenderer& line, float lift) {
  return build(line.positions(), line.startWidth(), line.endWidth(), lift);
}

// Cuts corners twice: every inner point is replaced by two, a quarter of the way into its
// neighbouring segments, while the end points stay. In one pass the corner (4, 0) between (0, 0)
// and (4, 4) becomes (3, 0) and (4, 1). Three points grow to 4, then 6.
std::vector<Vec3> LineRibbon::smoothed(const std::vector<Vec3>& points) {
  if (points.size() < 3) return points;
  std::vector<Vec3> in = points, out;
  for (int pass = 0; pass < 2; ++pass) {
    out.clear();
    out.reserve(in.size() * 2);
    out.push_back(in.front());
    for (std::size_t i = 0; i + 1 < in.size(); ++i) {
      const Vec3 &a = in[i], &b = in[i + 1];
      // The first segment gets no point near its start and the last none near its end, as the end
      // points themselves are kept.
      if (i > 0) out.push_back(0.75f * a + 0.25f * b);
      if (i + 2 < in.size()) out.push_back(0.25f * a + 0.75f * b);
    }
    out.push_back(in.back());
    // The result moves into `in`, ready for the next pass or the return.
    in.swap(out);
  }
  return in;
}

LineRibbon::Shaded LineRibbon::buildShaded(const LineRenderer& line, float lift) {
  constexpr int kRoundSegments = 12;
  constexpr float kSharpTurn = 0.94f;  // cosine of the turn (about 20 degrees) that gets a round join
  Shaded out;
  const std::vector<Vec3> points = smoothed(line.positions());
  if (points.empty()) return out;
  const Vec3 up{0.0f, lift, 0.0f};
  std::vector<float> along(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
  const float length = along.back();
  const float sw = line.startWidth(), ew = line.endWidth();
  // Gives every vertex added since `from` the same distance, which keeps `along` as long as
  // `vertices`.
  auto put = [&](std::size_t from, float at) { out.along.insert(out.along.end(), out.vertices.size() - from, at); };
  auto flatDir = [&](std::size_t i) {  // the heading from point i to the next, flat, or zero
    const Vec3 d = points[i + 1] - points[i];
    const Vec2 f{d.x, d.z};
    return glm::length(f) < 1e-5f ? Vec2(0.0f) : glm::normalize(f);
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float w = widthAt(along[i], length, sw, ew);
    const bool end = i == 0 || i + 1 == points.size();
    // `end` is tested first because flatDir() needs a point on both sides. A zero heading makes
    // the dot product 0, so a vertical or repeated step counts as sharp and gets a disc.
    const bool sharp = !end && glm::dot(flatDir(i - 1), flatDir(i)) < kSharpTurn;
    if (w > 0.0f && (end || sharp)) {
      const std::size_t from = out.vertices.size();
      disc(out.vertices, points[i] + up, 0.5f * w, kRoundSegments);
      put(from, along[i]);
    }
    if (i + 1 == points.size()) continue;
    const Vec2 dir = flatDir(i);
    if (dir == Vec2(0.0f)) continue;
    // Where the path bends a little, each segment's end meets the next one's start on the
    // bisector, so the ribbon has no notch and needs no join.
    auto sideAt = [&](std::size_t k) {
      Vec2 n{-dir.y, dir.x};
      if (k > 0 && k + 1 < points.size()) {
        // k is either this segment's start or its end; the neighbour is the segment before it or
        // the one after.
        const Vec2 before = k == i ? flatDir(k - 1) : dir, after = k == i ? dir : flatDir(k);
        const Vec2 mid = before + after;
        if (glm::dot(before, after) >= kSharpTurn && glm::length(mid) > 1e-5f) {
          const Vec2 m = glm::normalize(Vec2(-mid.y, mid.x));
          // The bisector is lengthened by the cosine of half the turn so that the ribbon keeps its
          // width through the bend: a turn of 20 degrees gives 1 / 0.985, about 1.015. Both
          // segments get the same side here, so their edges meet.
          n = m / std::max(glm::dot(m, Vec2(-dir.y, dir.x)), 0.5f);
        }
      }
      return Vec3{n.x, 0.0f, n.y};
    };
    const Vec3 s0 = sideAt(i) * (0.5f * w), s1 = sideAt(i + 1) * (0.5f * widthAt(along[i + 1], length, sw, ew));
    const Vec3 a = points[i] + up, b = points[i + 1] + up;
    const Vec3 corners[6] = {a - s0, a + s0, b + s1, a - s0, b + s1, b - s1};
    const float at[6] = {along[i], along[i], along[i + 1], along[i], along[i + 1], along[i + 1]};
    for (int t = 0; t < 2; ++t) {
      Vec3 p = corners[3 * t], q = corners[3 * t + 1], r = corners[3 * t + 2];
      float ap = at[3 * t], aq = at[3 * t + 1], ar = at[3 * t + 2];
      // The distances change places with their corners, or the shading would be mixed up between
      // vertices.
      if (glm::cross(q - p, r - p).y < 0.0f) std::swap(q, r), std::swap(aq, ar);
      out.vertices.insert(out.vertices.end(), {p, q, r});
      out.along.insert(out.along.end(), {ap, aq, ar});
    }
  }
  return out;
}

Vec4 LineRibbon::shade(const Vec4& colour, float along, float flown, float cue) {
  Vec4 c = colour;
  // Fully transparent up to `flown`, then back to the colour's own alpha over the next
  // kFadeLength.
  if (flown > 0.0f) c.a *= std::clamp((along - flown) / kFadeLength, 0.0f, 1.0f);
  if (cue != 0.0f) {
    // A soft bump of light at the head of every spacing, moving forward with the cue.
    const float phase = (along - cue) / kCueSpacing;
    // Subtracting the floor keeps this positive even behind the cue: a phase of -0.25 becomes 0.75
    // of a spacing.
    const float into = (phase - std::floor(phase)) * kCueSpacing;  // 0 .. spacing
    if (into < kCueLength) {
      // Half a sine wave: nothing at both edges of the glint and 1 in its middle, where the colour
      // goes 45% of the way to white. Alpha is left as it is.
      const float bump = std::sin(std::numbers::pi_v<float> * into / kCueLength);
      c = Vec4(glm::mix(Vec3(c), Vec3(1.0f), 0.45f * bump), c.a);
    }
  }
  return c;
}

}  // namespace sky
