// Writes a level as the text of a level file, the form assets/levels/N.json and
// `levels check` read. The same level always gives the same bytes.
#pragma once

#include <string>

#include "game/levels/LevelData.h"

namespace sky {

// Numbers are written to two decimals at most, trailing zeros dropped; fields that hold
// their default value are still written, lists that are empty are left out.
std::string levelText(const LevelData& level);

}  // namespace sky
