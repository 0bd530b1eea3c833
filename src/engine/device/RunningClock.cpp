/*
 * Adds elapsed seconds to a fixed start, counting them from construction on the steady clock, so
 * changes to the system's time do not shift it, unless runBy supplies another source.
 */
#include "engine/device/RunningClock.h"

namespace sky {

RunningClock::RunningClock(std::chrono::system_clock::time_point start) : start_(start) {
  const auto made = std::chrono::steady_clock::now();
  elapsed_ = [made] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - made).count(); };
}

std::chrono::system_clock::time_point RunningClock::now() const {
  const auto span = std::chrono::duration<double>(elapsed_ ? elapsed_() : 0.0);
  return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(span);
}

}  // namespace sky
