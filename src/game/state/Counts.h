// Bounds of the stored counts, and additions that stop at them instead of overflowing.
// Coins, keys and mission counters stop at the largest stored integer; levels passed and
// the level resource stop at kMaxLevel, so the level shown (one more) always fits.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace sky::counts {

inline constexpr int kMaxCount = INT_MAX;
inline constexpr int kMaxLevel = 1'000'000'000;

// value + amount, kept within [INT_MIN, most]. A value already past `most` (stored by an
// older version or by hand) is not pulled down by a gain.
constexpr int add(int value, int amount, int most = kMaxCount) {
  if (amount > 0 && value >= most) return value;
  const std::int64_t sum = std::int64_t{value} + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, most));
}

// value * factor, kept within [INT_MIN, INT_MAX].
constexpr int times(int value, int factor) {
  const std::int64_t product = std::int64_t{value} * factor;
  return static_cast<int>(std::clamp<std::int64_t>(product, INT_MIN, INT_MAX));
}

}  // namespace sky::counts
