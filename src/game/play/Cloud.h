// A dark cloud: remembers where it started so the field reset can put it back.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace sky {

class Cloud : public Behaviour {
 public:
  Vec3 cloudInitial{0.0f};  // world position when it woke

 protected:
  void awake() override { cloudInitial = transform().position(); }
};

}  // namespace sky
