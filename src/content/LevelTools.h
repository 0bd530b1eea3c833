// The level tools of the program: `levels check [DIR]` validates every level
// file; `levels show N` prints where each object of level N stands on screen.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace sky {

// One line per fault to `out`; returns 0 when every file reads, else 1.
int checkLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);
// Level N's active objects as JSON: name, tag, world position and window pixels
// (x from the left, y from the top) at a width × height window. Returns the exit status.
int showLevel(int n, int width, int height, std::ostream& out, std::ostream& err);

}  // namespace sky
