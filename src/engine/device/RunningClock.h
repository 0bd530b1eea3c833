// A clock set to a chosen moment that then runs on by an elapsed-seconds source: the real
// time since it was made, or a run's own seconds (a headless run). For trying dates.
#pragma once

#include <functional>

#include "engine/device/Clock.h"

namespace sky {

class RunningClock : public Clock {
 public:
  // Runs on in real time from `start`.
  explicit RunningClock(std::chrono::system_clock::time_point start);

  std::chrono::system_clock::time_point now() const override;
  // From now on the seconds since `start` are `elapsed()`.
  void runBy(std::function<double()> elapsed) { elapsed_ = std::move(elapsed); }

 private:
  std::chrono::system_clock::time_point start_;
  std::function<double()> elapsed_;
};

}  // namespace sky
