/*
 * Parses a window size by splitting at the first x and checking each side, storing the results
 * only once both have passed.
 */
#include "engine/base/WindowSize.h"

#include <charconv>

namespace sky {

namespace {

bool side(std::string_view text, int& value) {
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole side must be consumed: in "540x10x80" the second number stops at the x, so the size
  // is refused.
  return !text.empty() && fault == std::errc() && end == text.data() + text.size() && value >= 1 &&
         value <= kLargestWindowSide;
}

}  // namespace

bool readWindowSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!side(text.substr(0, x), w) || !side(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace sky
