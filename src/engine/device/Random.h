// Seedable random numbers. The mapping from engine output to ranges is our own, so one seed
// gives the same sequence with every compiler and standard library.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace sky {

class Random {
 public:
  explicit Random(std::uint64_t seed);
  // A seed from the operating system's entropy, for a normal run.
  static std::uint64_t freshSeed();

  // Uniform integer in [min, max); min when max <= min.
  int range(int min, int max);
  // Uniform float in [min, max], both ends included.
  float range(float min, float max);

  std::uint64_t seed() const { return seed_; }
  // Where the sequence stands, as text, and a return to such a point (for replays that
  // start partway through a run); false, changing nothing, for text that is not one.
  std::string state() const;
  bool setState(const std::string& text);

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace sky
