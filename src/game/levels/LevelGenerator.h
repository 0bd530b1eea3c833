// Makes the levels of an endless run: level `number` of the run seeded `seed`. Only integer
// mixing decides a level, and every coordinate is a multiple of 0.25 units, so one seed gives
// the same levels on any machine and any standard library.
#pragma once

#include <cstdint>

#include "game/levels/LevelData.h"

namespace sky {

class LevelGenerator {
 public:
  static constexpr int kMostTier = 14;

  // How hard level `number` (1 on) of the run is meant to be, 0 to kMostTier: rising with the
  // number, in waves of five levels with an easy one after each peak.
  static int tierOf(std::uint64_t seed, int number);
  // The tier candidate `attempt` (0 on) is made at: every third attempt one lower, to 0.
  static int tierOf(std::uint64_t seed, int number, int attempt);
  // Candidate `attempt` for level `number`: each attempt another layout. The caller proves it
  // and asks for the next attempt when it cannot be won.
  static LevelData make(std::uint64_t seed, int number, int attempt);
};

}  // namespace sky
