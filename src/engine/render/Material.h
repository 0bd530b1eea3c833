// The look of a surface: its colour and how it answers the light.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace sky {

struct Material {
  enum class Lighting {
    Lit,    // shaded by the sun and the sky
    Unlit,  // its colour as it is, for markings and effects
  };

  std::string name;
  Vec4 colour{1.0f};            // RGBA in 0..1 (sRGB); alpha below 1 blends over what is behind
  Lighting lighting = Lighting::Lit;
  float shininess = 0.3f;       // 0 matte, 1 a tight bright highlight
  Vec3 emission{0.0f};          // RGB light of its own, added after shading

  static Material lit(std::string name, const Vec4& colour, float shininess = 0.3f);
  static Material unlit(std::string name, const Vec4& colour);

  bool operator==(const Material&) const = default;
};

}  // namespace sky
