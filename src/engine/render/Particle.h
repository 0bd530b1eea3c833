// One live particle of an effect, in world space; the renderer draws it as a billboard.
#pragma once

#include "engine/base/Math.h"

namespace sky {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};  // world units per second
  float age = 0.0f;     // game seconds since it was spawned
  float lifetime = 1.0f;
  float startSize = 0.1f;
  float size = 0.1f;    // current diameter in world units
  float angle = 0.0f;   // current spin in radians, about the view axis
  float spin = 0.0f;    // radians per second
  Vec4 colour{1.0f};    // current RGBA; alpha fades out with age

  float life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }  // 0 new, 1 gone
};

}  // namespace sky
