/*
 * Converts between time points and the fixed local date-time text through the C library's
 * broken-down time. Reading checks the shape first, then the ranges, and only then hands the parts
 * to mktime, which would otherwise quietly turn an impossible date into a neighbouring real one.
 * The next local midnight takes the same route back from parts to a time point.
 */
#include "engine/device/DateTimeText.h"

#include <cerrno>
#include <ctime>

#include "engine/device/Log.h"

namespace sky {

namespace {

// A 'd' stands for one digit; every other character must appear as it is.
constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd";

std::tm localParts(TimePoint moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return parts;
}

// Local parts to a time point, letting the C library decide whether DST applies.
std::optional<TimePoint> fromLocalParts(std::tm parts) {
  parts.tm_isdst = -1;
  errno = 0;
  const std::time_t seconds = std::mktime(&parts);
  // mktime also returns -1 for the valid moment one second before the epoch, so errno, cleared
  // above, tells that from a failure.
  if (seconds == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

bool matchesPattern(std::string_view text) {
  if (text.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digitWanted = kPattern[i] == 'd';
    const bool isDigit = text[i] >= '0' && text[i] <= '9';
    if (digitWanted ? !isDigit : text[i] != kPattern[i]) return false;
  }
  return true;
}

// Only for digits already checked by matchesPattern: "12" gives 1, then 1 * 10 + 2 = 12.
int number(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string formatDateTime(TimePoint moment) {
  const std::tm parts = localParts(moment);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return std::string(text, length);
}

std::optional<TimePoint> parseDateTime(std::string_view text) {
  if (!matchesPattern(text)) return std::nullopt;
  const int year = number(text, 0, 4);
  const int month = number(text, 5, 2);
  const int day = number(text, 8, 2);
  const int hour = number(text, 11, 2);
  const int minute = number(text, 14, 2);
  const int second = number(text, 17, 2);
  // The month is checked before daysInMonth runs, as that indexes its table by month.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // The clock counts nanoseconds in 64 bits: about 1678 to 2262. Other years cannot be held.
  if (year < 1900 || year > 2200) return std::nullopt;
  std::tm parts{};
  // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return fromLocalParts(parts);
}

std::optional<TimePoint> readDateTime(std::string_view text, Log& log) {
  auto moment = parseDateTime(text);
  if (!moment) {
    log.warn("Unreadable date-time text \"{}\" (expected YYYY-mm-dd HH:MM:SS); treating it as absent",
             text);
  }
  return moment;
}

TimePoint nextLocalMidnight(TimePoint moment) {
  std::tm parts = localParts(moment);
  // mktime carries an overflowing day into the next month: December 32 becomes January 1.
  parts.tm_mday += 1;
  parts.tm_hour = 0;
  parts.tm_min = 0;
  parts.tm_sec = 0;
  return fromLocalParts(parts).value_or(moment + std::chrono::hours(24));
}

}  // namespace sky
