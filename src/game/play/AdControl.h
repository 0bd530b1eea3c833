// Turns a decoration by 2 degrees every frame, whatever the frame time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace sky {

class AdControl : public Behaviour {
 protected:
  void update() override { transform().rotate(kForward, 2.0f); }
};

}  // namespace sky
