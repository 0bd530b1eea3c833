/*
 * Wraps a 64-bit Mersenne Twister, mapping its raw draws to ranges by hand and saving its state as
 * the seed followed by the engine's own text.
 */
#include "engine/device/Random.h"

#include <algorithm>
#include <sstream>

namespace sky {

Random::Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}

std::uint64_t Random::freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // 64-bit arithmetic holds the widest int span. For a span of 10, 2^64 mod 10 is 6, so draws 0 to
  // 5 are redrawn.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Draws below 2^64 mod span would make the low values more likely; draw again instead.
  const std::uint64_t rejectBelow = (0 - span) % span;
  std::uint64_t draw = engine_();
  while (draw < rejectBelow) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
  // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
  constexpr float kSteps = static_cast<float>((1u << 24) - 1);
  // Keeps the top 24 bits, which a float holds exactly.
  const float unit = static_cast<float>(engine_() >> 40) / kSteps;
  const float value = min + unit * (max - min);
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

std::string Random::state() const {
  std::ostringstream out;
  out << seed_ << ' ' << engine_;
  return out.str();
}

bool Random::setState(const std::string& text) {
  std::istringstream in(text);
  // Parsed into locals, so that bad text leaves the current sequence untouched.
  std::uint64_t seed = 0;
  std::mt19937_64 engine;
  in >> seed >> engine;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  seed_ = seed;
  engine_ = engine;
  return true;
}

}  // namespace sky
