// The world-space box around the meshes of a model: where it is on the field and how big.
#pragma once

#include <optional>

#include "engine/physics/Bounds.h"

namespace sky {

class GameObject;

class RendererBounds {
 public:
  // Every active, enabled mesh renderer of `root` and below it; nothing when there is none.
  static std::optional<Bounds> world(const GameObject& root);
};

}  // namespace sky
