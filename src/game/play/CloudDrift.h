// A cloud's drift from the level file: there and back between its start and a
// target for ever. When something else moves the cloud (the field reset puts
// it back at its start), the drift begins again from the start.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace sky {

class CloudDrift : public Behaviour {
 public:
  CloudDrift(const Vec3& to, float secondsOneWay) : to_(to), seconds_(secondsOneWay > 0.0f ? secondsOneWay : 1.0f) {}

 protected:
  void start() override;
  void update() override;

 private:
  Vec3 from_{0.0f};
  Vec3 to_;
  float seconds_;
  double phase_ = 0.0;
  Vec3 last_{0.0f};
};

}  // namespace sky
