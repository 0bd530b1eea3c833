/*
 * Both factories start from the struct's defaults and change only what they take or need, so
 * emission stays zero either way.
 */
#include "engine/render/Material.h"

#include <utility>

namespace sky {

Material Material::lit(std::string name, const Vec4& colour, float shininess) {
  Material m;
  m.name = std::move(name);
  m.colour = colour;
  m.shininess = shininess;
  return m;
}

Material Material::unlit(std::string name, const Vec4& colour) {
  Material m;
  m.name = std::move(name);
  m.colour = colour;
  m.lighting = Lighting::Unlit;
  m.shininess = 0.0f;
  return m;
}

}  // namespace sky
