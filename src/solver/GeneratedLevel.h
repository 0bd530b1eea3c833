// The levels of an endless run as the run shows them: generated, written as a level file,
// read back as the game reads files, and proven by the solver before anyone plays them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/levels/LevelData.h"
#include "solver/Solver.h"

namespace sky::solver {

// The one proof every generated level passes: the solver with the options generated levels
// are proven under.
LevelProof proveGenerated(const LevelData& level, int number);

struct ProvenLevel {
  std::string text;   // the level file, byte for byte
  LevelData level;    // as read back from the text
  LevelProof proof;
  int attempts = 0;   // candidates made until one was proven
};

// Level `number` of the run seeded `seed`: candidates until one reads as a level file and is
// proven. None only when even the easiest candidates are lost (logged by the caller).
std::optional<ProvenLevel> makeProvenLevel(std::uint64_t seed, int number);

}  // namespace sky::solver
