// The level tools of the program: `levels check [DIR]` validates every level
// file, as `--levels DIR` does before it plays them; `levels show N` prints where
// each object of level N stands on screen; `levels prove` runs the solver; `levels generate`
// writes the levels of an endless run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "solver/Plan.h"

namespace sky {

struct Chart;

// Asked between files of a long piece of work: true once the program is to stop (Ctrl+C).
using StopRequested = std::function<bool()>;

// One line per fault to `out` (a file misnamed included); returns 0 when every file reads,
// else 1 (also when `stop` ended it early).
int checkLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err, const StopRequested& stop = {});
// Why the level files of `dir` cannot be played, as one line naming the file and the field
// (with how many more faults `levels check` would list); empty when every file reads.
std::string levelFolderFault(const std::filesystem::path& dir, const StopRequested& stop = {});
// Level N's active objects as JSON: name, tag, world position and window pixels
// (x from the left, y from the top) at a width × height window. Returns the exit status.
int showLevel(int n, int width, int height, std::ostream& out, std::ostream& err);
// `levels prove`: the solver on levels `numbers` of `dir` (all of them when empty), one line a
// level; with `outDir`, each winning plan is written there as N.txt, a touch script for a fresh
// launch in a width × height window, drawn at `pace`. Returns 0 when every level was won on the
// real game, else 1.
int proveLevels(const std::vector<int>& numbers, const std::filesystem::path& dir,
                const std::optional<std::filesystem::path>& outDir, std::ostream& out, std::ostream& err,
                int width = 540, int height = 1080, solver::Pace pace = solver::Pace::Machine);

// `levels generate`: levels 1 to `count` of the endless run seeded `seed`, each proven, written
// to `outDir` as N.json, the files a run plays, one line a level. Returns 0 when all were written.
int generateLevels(std::uint64_t seed, int count, const std::filesystem::path& outDir, std::ostream& out,
                   std::ostream& err);

// `levels curve FILE.png`: every level of `dir` proven at `pace`, its effort, tightest margin and
// the time a player needs (drawing and flight) drawn by `paint` (which writes the picture, or
// says why not). Returns 0 when the picture was written.
using ChartWriter = std::function<bool(const Chart&, const std::string& path, std::string* error)>;
int curveLevels(const std::filesystem::path& dir, const std::string& file, const ChartWriter& paint, std::ostream& out,
                std::ostream& err, solver::Pace pace = solver::Pace::Human);

}  // namespace sky
