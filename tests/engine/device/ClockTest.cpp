/*
 * Checks three clocks: one that moves only by hand, one that reads the device's time, and one that
 * runs on from a set start by real time or by a given source of seconds.
 */
#include <gtest/gtest.h>

#include "engine/device/FakeClock.h"
#include "engine/device/RunningClock.h"
#include "engine/device/SystemClock.h"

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
  const auto before = std::chrono::system_clock::now();
  const auto reading = clock.now();
  // Bracketed by two direct readings, which holds as long as the system time is not set back in
  // between.
  EXPECT_LE(before, reading);
  EXPECT_LE(reading, std::chrono::system_clock::now());
}

TEST(ClockTest, RunningClockStartsWhereSetAndRunsOnByItsSource) {
  const auto start = std::chrono::system_clock::from_time_t(1798000000);
  RunningClock clock(start);
  const auto first = clock.now();
  EXPECT_GE(first, start);  // real time since it was made
  EXPECT_LT(first, start + 5s);
  double seconds = 0.0;
  clock.runBy([&seconds] { return seconds; });
  // Switching the source counts from start again and drops the real time passed so far.
  EXPECT_EQ(clock.now(), start);
  seconds = 86400.5;
  EXPECT_EQ(clock.now(), start + 24h + 500ms);
}

}  // namespace
}  // namespace sky
