// A window size as the command line and a recording write it: "540x1080".
#pragma once

#include <string_view>

namespace sky {

// The largest window side, in pixels, a size may ask for.
inline constexpr int kLargestWindowSide = 16384;

// "540x1080" (or "540X1080"), each side 1 to kLargestWindowSide; false for anything else,
// leaving the numbers alone.
bool readWindowSize(std::string_view text, int& width, int& height);

}  // namespace sky
