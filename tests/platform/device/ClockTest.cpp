/*
 * Checks that the fake clock holds the time it was given until advance or set changes it, and that
 * the system clock agrees with the device's own.
 */
#include <gtest/gtest.h>

#include "platform/device/FakeClock.h"
#include "platform/device/SystemClock.h"

namespace sky {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
  const auto start = std::chrono::system_clock::from_time_t(1798000000);
  FakeClock clock(start);
  const Clock& asClock = clock;
  EXPECT_EQ(asClock.now(), start);
  clock.advance(90min);
  EXPECT_EQ(asClock.now(), start + 90min);
  clock.set(start - 24h);
  EXPECT_EQ(asClock.now(), start - 24h);
}

TEST(ClockTest, SystemClockFollowsTheDevice) {
  SystemClock clock;
  // Device readings on both sides bracket the clock's, so no tolerance is needed.
  const auto before = std::chrono::system_clock::now();
  const auto reading = clock.now();
  EXPECT_LE(before, reading);
  EXPECT_LE(reading, std::chrono::system_clock::now());
}

}  // namespace
}  // namespace sky
