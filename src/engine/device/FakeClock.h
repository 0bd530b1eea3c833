// A clock that stands still until a test sets or advances it.
#pragma once

#include "engine/device/Clock.h"

namespace sky {

class FakeClock : public Clock {
 public:
  explicit FakeClock(std::chrono::system_clock::time_point start = {}) : now_(start) {}

  std::chrono::system_clock::time_point now() const override;
  void set(std::chrono::system_clock::time_point moment);
  void advance(std::chrono::system_clock::duration step);

 private:
  std::chrono::system_clock::time_point now_;
};

}  // namespace sky
