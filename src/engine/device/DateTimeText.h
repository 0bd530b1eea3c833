// The one text form of a local date-time that the game stores: "2026-12-23 01:04:25".
// Zero-padded and culture-independent; the local time zone is whatever TZ says.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class Log;

using TimePoint = std::chrono::system_clock::time_point;

// Local time of `moment`, whole seconds (the fraction is dropped).
std::string formatDateTime(TimePoint moment);

// Reads exactly "YYYY-mm-dd HH:MM:SS" as local time; anything else (other separators,
// trailing text, month 13, Feb 30, second 60) reads as absent.
std::optional<TimePoint> parseDateTime(std::string_view text);

// parseDateTime that logs one line naming the text when it cannot be read.
std::optional<TimePoint> readDateTime(std::string_view text, Log& log);

// The first moment of the local day after `moment`'s day (00:00, or the end of a DST gap
// that swallows midnight).
TimePoint nextLocalMidnight(TimePoint moment);

}  // namespace sky
