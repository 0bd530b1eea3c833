/*
 * Passes on the system clock's current time at each call.
 */
#include "engine/device/SystemClock.h"

namespace sky {

std::chrono::system_clock::time_point SystemClock::now() const {
  return std::chrono::system_clock::now();
}

}  // namespace sky
