/*
 * Checks the conversion between time points and "YYYY-MM-DD hh:mm:ss" texts in local time, and the
 * search for the next local midnight. Local time hangs on the process-wide TZ variable, so the
 * fixture begins each test in UTC and a test switches zone before it converts anything. Zones are
 * given as POSIX rules, which spell out the offset and the daylight saving dates. Most expected
 * values are compared as formatted text, so those checks lean on formatting and parsing together.
 */
#include "engine/device/DateTimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/device/Log.h"

namespace sky {
namespace {

using namespace std::chrono_literals;

// Sets TZ for one test and puts the old value back afterwards.
class DateTimeTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because setenv may invalidate the pointer getenv returned. The optional
    // keeps an unset TZ apart from an empty one.
    if (const char* old = std::getenv("TZ")) oldZone_ = old;
    useZone("UTC0");
  }
  void TearDown() override {
    if (oldZone_) {
      setenv("TZ", oldZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void useZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ. Conversions such as localtime_r need not reread it
    // by themselves.
    tzset();
  }
  static TimePoint at(const char* text) {
    auto moment = parseDateTime(text);
    // Does not stop the test, since ASSERT_TRUE cannot be used in a function that returns a value.
    // The fallback below gives the epoch instead of reading an empty optional.
    EXPECT_TRUE(moment) << text;
    return moment.value_or(TimePoint{});
  }

 private:
  std::optional<std::string> oldZone_;
};

TEST_F(DateTimeTextTest, FormatsLocalTimeZeroPadded) {
  EXPECT_EQ(formatDateTime(std::chrono::system_clock::from_time_t(0)), "1970-01-01 00:00:00");
  // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC and the epoch reads 01:00.
  // The 250 ms are dropped from the text.
  useZone("CET-1");
  EXPECT_EQ(formatDateTime(std::chrono::system_clock::from_time_t(0) + 5s + 250ms),
            "1970-01-01 01:00:05");
}

TEST_F(DateTimeTextTest, ParseReadsBackWhatFormatWrote) {
  // A zone with daylight saving: the July text is read at UTC-4, the December and February ones at
  // UTC-5.
  useZone("EST5EDT,M3.2.0,M11.1.0");
  for (const char* text : {"2026-12-23 01:04:25", "2024-02-29 23:59:59", "2026-07-01 00:00:00"}) {
    EXPECT_EQ(formatDateTime(at(text)), text);
  }
  const auto moment = std::chrono::system_clock::from_time_t(1798000000);
  EXPECT_EQ(parseDateTime(formatDateTime(moment)), moment);
}

TEST_F(DateTimeTextTest, ParseReadsLocalTime) {
  EXPECT_EQ(at("1970-01-02 00:00:00"), std::chrono::system_clock::from_time_t(86400));
  useZone("JST-9");
  // Nine hours ahead of UTC, so 09:00 here is midnight UTC and the same instant as above.
  EXPECT_EQ(at("1970-01-02 09:00:00"), std::chrono::system_clock::from_time_t(86400));
}

TEST_F(DateTimeTextTest, MalformedTextsReadAsAbsent) {
  for (const char* text : {
           "",
           "2026-12-23",
           "2026-12-23 01:04:25 ",   // trailing space
           "2026-12-23 01:04:25x",   // trailing garbage
           " 2026-12-23 01:04:25",   // leading space
           "2026-12-23T01:04:25",    // other separator
           "2026/12/23 01:04:25",
           "2026-1-23 01:04:25",     // not zero-padded
           "2026-12-23 1:04:25",
           "2026-13-01 00:00:00",    // month 13
           "2026-00-10 00:00:00",    // month 0
           "2026-02-30 00:00:00",    // Feb 30
           "2026-02-29 00:00:00",    // not a leap year
           "2100-02-29 00:00:00",    // century, not a leap year
           "2026-04-31 00:00:00",
           "2026-12-00 00:00:00",
           "2026-12-23 24:00:00",
           "2026-12-23 23:60:00",
           "2026-12-23 23:59:60",    // no leap seconds
           "2026-12-23 0a:04:25",
           "+026-12-23 01:04:25",
           "23.12.2026 01:04:25",
       }) {
    // The quotes in the message make a leading or trailing space visible.
    EXPECT_EQ(parseDateTime(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_TRUE(parseDateTime("2000-02-29 00:00:00"));  // 400-year leap day
}

TEST_F(DateTimeTextTest, ReadDateTimeLogsTheTextItCannotRead) {
  auto log = Log::forTests();
  EXPECT_EQ(readDateTime("yesterday", *log), std::nullopt);
  ASSERT_EQ(log->lines().size(), 1u);
  EXPECT_NE(log->lines()[0].find("\"yesterday\""), std::string::npos) << log->lines()[0];

  // Cleared so that the last check speaks of the readable text alone.
  log->clearLines();
  EXPECT_EQ(readDateTime("2026-12-23 01:04:25", *log), at("2026-12-23 01:04:25"));
  EXPECT_TRUE(log->lines().empty());
}

TEST_F(DateTimeTextTest, NextLocalMidnightIsTheStartOfTomorrow) {
  useZone("CET-1");
  EXPECT_EQ(formatDateTime(nextLocalMidnight(at("2026-12-23 01:04:25"))), "2026-12-24 00:00:00");
  EXPECT_EQ(formatDateTime(nextLocalMidnight(at("2026-12-31 23:59:59"))), "2027-01-01 00:00:00");
  // Midnight itself gives the following one: the result lies strictly after the moment asked
  // about.
  EXPECT_EQ(formatDateTime(nextLocalMidnight(at("2026-12-24 00:00:00"))), "2026-12-25 00:00:00");
}

TEST_F(DateTimeTextTest, NextLocalMidnightAcrossDaylightSavingChanges) {
  useZone("EST5EDT,M3.2.0,M11.1.0");  // 2026: clocks go forward on 8 March, back on 1 November
  const auto springDay = nextLocalMidnight(at("2026-03-07 12:00:00"));
  EXPECT_EQ(formatDateTime(springDay), "2026-03-08 00:00:00");
  // The day loses an hour, so adding a flat 24 h to its midnight would land at 01:00 on 9 March.
  EXPECT_EQ(nextLocalMidnight(springDay + 12h) - springDay, 23h);

  const auto autumnDay = nextLocalMidnight(at("2026-10-31 12:00:00"));
  EXPECT_EQ(formatDateTime(autumnDay), "2026-11-01 00:00:00");
  // The day has an extra hour, so a flat 24 h would fall short, at 23:00 on the same day.
  EXPECT_EQ(nextLocalMidnight(autumnDay + 12h) - autumnDay, 25h);
}

TEST_F(DateTimeTextTest, NextLocalMidnightInsideADaylightSavingGapIsTheGapsEnd) {
  useZone("BRT3BRST,M10.3.0/0,M2.3.0/0");  // 2026-10-18 starts at 01:00, midnight never happens
  const auto start = nextLocalMidnight(at("2026-10-17 12:00:00"));
  EXPECT_EQ(formatDateTime(start), "2026-10-18 01:00:00");
  // The clock jumps from 00:00 to 01:00 in an instant, so twelve real hours pass from noon
  // although the clock shows thirteen.
  EXPECT_EQ(start - at("2026-10-17 12:00:00"), 12h);
}

// Found by fuzzing: a year the clock cannot hold overflowed the conversion to a time point.
TEST_F(DateTimeTextTest, YearsTheClockCannotHoldReadAsAbsent) {
  useZone("UTC");
  // A 64-bit count of nanoseconds reaches from September 1677 to April 2262, so the 1677 and 2263
  // texts lie just outside it.
  for (const char* text : {"0224-02-29 23:19:59", "0000-01-01 00:00:00", "1677-01-01 00:00:00",
                           "2263-01-01 00:00:00", "9999-12-31 23:59:59"})
    EXPECT_EQ(parseDateTime(text), std::nullopt) << text;
  for (const char* text : {"1900-01-01 00:00:00", "2200-12-31 23:59:59"}) {
    ASSERT_TRUE(parseDateTime(text)) << text;
    EXPECT_EQ(formatDateTime(*parseDateTime(text)), text);
  }
}

}  // namespace
}  // namespace sky
