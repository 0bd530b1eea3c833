// What a ray cast met first: the collider, its object, where and how far.
#pragma once

#include "engine/base/Math.h"

namespace sky {

class Collider;
class GameObject;

struct RaycastHit {
  GameObject* object = nullptr;  // the object that carries the collider hit
  Collider* collider = nullptr;
  Vec3 point{0.0f};              // world point on the collider's surface
  Vec3 normal{0.0f};             // world surface normal at `point`
  float distance = 0.0f;         // from the ray's origin to `point`, world units
};

}  // namespace sky
