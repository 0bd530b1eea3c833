/*
 * Converts between Euler degrees and quaternions, builds facing rotations, measures angles and
 * prints points. Both Euler directions use glm's YXZ order and must change together, or a round
 * trip would give other angles.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <cstdio>

#include <glm/gtx/euler_angles.hpp>

namespace sky {

namespace {
// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.00001 rounds up to 360 when
// shifted, and the last test turns that into 0.
float wrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  if (w < 0.0f) w += 360.0f;
  if (w >= 360.0f - 1e-4f) w = 0.0f;
  return w;
}
}  // namespace

Quat eulerToQuat(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

Vec3 quatToEuler(const Quat& q) {
  float yaw = 0, pitch = 0, roll = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
  return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)), wrapDegrees(glm::degrees(roll))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) return Quat{1, 0, 0, 0};
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // With `up` parallel to `forward` the cross product vanishes, so another axis that cannot be
  // parallel stands in.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float angleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence abs; min keeps rounding above 1 from making acos return
  // NaN.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

std::string pointText(const Vec3& p) {
  // Values that round to zero print as 0.00, whichever their sign.
  auto tidy = [](float v) { return std::fabs(v) < 0.005f ? 0.0 : static_cast<double>(v); };
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", tidy(p.x), tidy(p.y), tidy(p.z));
  return text;
}

}  // namespace sky
