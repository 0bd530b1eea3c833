// Vector and rotation types of the game world (y is height), with the Euler
// convention the game speaks in: degrees, applied as yaw (y), pitch (x), roll (z).
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sky {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees: q = yaw(y) * pitch(x) * roll(z).
Quat eulerToQuat(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), of a rotation made by eulerToQuat.
Vec3 quatToEuler(const Quat& q);
// Rotation whose local +z points along `forward` and whose +y leans to `up`.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// A point as text for the log: "(1.00, 0.15, -3.25)", two decimals, never "-0.00".
std::string pointText(const Vec3& p);
// Angle in degrees between two rotations.
float angleBetween(const Quat& a, const Quat& b);

}  // namespace sky
