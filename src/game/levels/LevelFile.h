// Reads and checks level files (assets/levels/N.json). A malformed file is
// refused with a message naming the file and the field.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelData.h"

namespace sky {

struct LevelParse {
  std::optional<LevelData> level;
  std::vector<std::string> faults;  // "<file>: <field>: <what is wrong>", empty when it parsed
};

// Parses the text of a level file; `source` names it in messages.
LevelParse parseLevel(std::string_view text, const std::string& source, int number);
// Reads `dir`/N.json.
LevelParse loadLevelFile(const std::filesystem::path& dir, int number);
// The level numbers that have a file in `dir`, ascending: "N.json", N written plainly.
std::vector<int> levelNumbersIn(const std::filesystem::path& dir);
// A fault line for each file of `dir` named with digits that are not a level's number written
// plainly ("0.json", "0001.json", "1234567.json"), which would read as another level or none.
std::vector<std::string> levelNameFaults(const std::filesystem::path& dir);

}  // namespace sky
