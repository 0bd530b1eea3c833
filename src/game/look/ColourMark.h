// The shape that goes with each plane colour, painted on the plane and on its strip, so a
// player who cannot tell the colours apart can still match them: red triangle, blue
// circle, green square, yellow diamond.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace sky {

class GameObject;

enum class MarkShape { Triangle, Circle, Square, Diamond };

// The shape of colour `colour` ("Red", "Blue", "Green", "Yellow"); none for anything else.
std::optional<MarkShape> markShape(std::string_view colour);

// A diamond is narrower than it is long, so it never reads as a turned square.
inline constexpr float kDiamondWidth = 0.62f;

// Adds `name` below `parent`: the colour's shape, `size` units long, lying flat at `at`
// (parent space, facing up, its point or long axis along the parent's +z, turned by
// `yaw` degrees), white inside a dark rim. Returns null for a colour without a shape.
GameObject* addColourMark(GameObject& parent, const std::string& name, std::string_view colour, float size,
                          const Vec3& at, float yaw = 0.0f);

}  // namespace sky
