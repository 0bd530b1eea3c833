/*
 * Builds the colour-blind aid as two stacked objects, a dark rim with a white fill as its child,
 * both of the shape that the colour's name selects. Callers get the rim object back, and moving or
 * turning it carries the fill along.
 */
#include "game/look/ColourMark.h"

#include "engine/core/World.h"
#include "engine/render/Colour.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

namespace {

constexpr Vec4 kFill = hexColour(0xFFFFFF);
constexpr Vec4 kRim = hexColour(0x23293A);
constexpr float kRimWidth = 0.22f;  // the rim's share of the size, on each side

void paint(GameObject& o, MarkShape shape, float size, const Vec4& colour) {
  MeshKind kind = MeshKind::Plane;
  Vec3 extents{size, 1.0f, size};
  switch (shape) {
    case MarkShape::Triangle: kind = MeshKind::Triangle; break;
    // The disc is a solid with real height, so it is squashed to 0.002, thinner than the 0.004
    // step between rim and fill.
    case MarkShape::Circle: kind = MeshKind::Cylinder; extents.y = 0.002f; break;
    case MarkShape::Square: break;
    case MarkShape::Diamond: kind = MeshKind::Diamond; extents.x *= kDiamondWidth; break;
  }
  o.addComponent<MeshRenderer>(kind, extents, std::vector<Material>{Material::lit(o.name(), colour, 0.2f)});
}

}  // namespace

// Matching is exact and case-sensitive, so "red" or an empty string gives no shape.
std::optional<MarkShape> markShape(std::string_view colour) {
  if (colour == "Red") return MarkShape::Triangle;
  if (colour == "Blue") return MarkShape::Circle;
  if (colour == "Green") return MarkShape::Square;
  if (colour == "Yellow") return MarkShape::Diamond;
  return std::nullopt;
}

GameObject* addColourMark(GameObject& parent, const std::string& name, std::string_view colour, float size,
                          const Vec3& at, float yaw) {
  const std::optional<MarkShape> shape = markShape(colour);
  // Leaves before anything is created, so an unknown colour adds no empty object to the parent.
  if (!shape) return nullptr;
  World& w = parent.world();
  GameObject& mark = w.createObject(name, &parent);
  mark.transform().setLocalPosition(at);
  mark.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
  // The rim is the same shape a little larger, just below the fill.
  paint(mark, *shape, size * (1.0f + 2.0f * kRimWidth), kRim);
  GameObject& fill = w.createObject("Fill", &mark);
  fill.transform().setLocalPosition({0.0f, 0.004f, 0.0f});
  paint(fill, *shape, size, kFill);
  return &mark;
}

}  // namespace sky
