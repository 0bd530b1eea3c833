// The physics world of one game world (Bullet underneath).
#pragma once

#include "platform/core/FrameSystem.h"

namespace sky {

class World;

class PhysicsWorld : public FrameSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
};

}  // namespace sky
