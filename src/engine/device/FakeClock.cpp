/*
 * Returns a stored moment; advance adds to it, so a negative step moves the time back.
 */
#include "engine/device/FakeClock.h"

namespace sky {

std::chrono::system_clock::time_point FakeClock::now() const { return now_; }

void FakeClock::set(std::chrono::system_clock::time_point moment) { now_ = moment; }

void FakeClock::advance(std::chrono::system_clock::duration step) { now_ += step; }

}  // namespace sky
