// The local wall clock the game reads for dates (daily reward, mission count-down).
// SystemClock is the device's clock; FakeClock is set by tests.
#pragma once

#include <chrono>

namespace sky {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point now() const = 0;
};

}  // namespace sky
