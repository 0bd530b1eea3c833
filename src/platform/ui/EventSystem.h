// The interface's event system of one game world.
#pragma once

#include "platform/core/FrameSystem.h"

namespace sky {

class World;

class EventSystem : public FrameSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;
};

}  // namespace sky
