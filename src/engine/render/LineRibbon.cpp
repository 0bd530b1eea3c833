#include "engine/render/LineRibbon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/LineRenderer.h"

namespace sky {

namespace {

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
  if (length <= 0.0f) return startWidth;
  const float t = std::clamp(distance / length, 0.0f, 1.0f);
  return startWidth + (endWidth - startWidth) * t;
}

std::vector<Vec3> LineRibbon::build(const std::vector<Vec3>& points, float startWidth, float endWidth, float lift,
                                    int roundSegments) {
  std::vector<Vec3> out;
  if (points.empty()) return out;
  const Vec3 up{0.0f, lift, 0.0f};
  std::vector<float> along(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
  const float length = along.back();

  for (std::size_t i = 0; i < points.size(); ++i) {
    const float w = widthAt(along[i], length, startWidth, endWidth);
    if (w > 0.0f) disc(out, points[i] + up, 0.5f * w, roundSegments);
    if (i + 1 == points.size()) continue;
    const Vec3 d = points[i + 1] - points[i];
    const Vec2 flat{d.x, d.z};
    if (glm::length(flat) < 1e-5f) continue;  // straight up or a repeated point: the dots cover it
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

}  // namespace sky
