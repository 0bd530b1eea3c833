// The device's own wall clock.
#pragma once

#include "engine/device/Clock.h"

namespace sky {

class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override;
};

}  // namespace sky
