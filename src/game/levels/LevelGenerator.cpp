#include "game/levels/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sky {

namespace {

std::uint64_t mix(std::uint64_t x) {  // splitmix64's finaliser
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A stream of integers for one candidate level.
class Draw {
 public:
  Draw(std::uint64_t seed, int number, int attempt)
      : state_(mix(seed ^ mix(static_cast<std::uint64_t>(number) * 0x100000001B3ull +
                              static_cast<std::uint64_t>(attempt) * 0xD6E8FEB86659FD93ull))) {}
  std::uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int in) { return below(in) == 0; }  // one in `in`

 private:
  std::uint64_t state_;
};

int isqrt(int n) {
  int r = 0;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

float quarters(int q) { return static_cast<float>(q) * 0.25f; }  // exact in a float

const std::array<const char*, 4> kColours{"Red", "Blue", "Green", "Yellow"};
const std::array<const char*, 4> kFloors{"meadow", "desert", "snow", "sea"};
const std::array<int, 4> kLanes{-18, -6, 6, 18};  // quarters: x = -4.5, -1.5, 1.5, 4.5
constexpr int kStartRow = -32;                    // z = -8
constexpr int kStripRow = 30;                     // z = 7.5

float distanceSquared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

// Places that keep clear of what the level already holds.
struct Room {
  std::vector<std::pair<Vec2, float>> taken;  // centre and reach
  bool clear(Vec2 p, float reach) const {
    for (const auto& [at, r] : taken)
      if (distanceSquared(p, at) < (r + reach) * (r + reach)) return false;
    return true;
  }
  // A free spot on the quarter-unit grid inside x, z (in quarters), or none after some tries.
  std::optional<Vec2> find(Draw& d, int x0, int x1, int z0, int z1, float reach) const {
    for (int i = 0; i < 60; ++i) {
      const Vec2 p{quarters(2 * d.between(x0 / 2, x1 / 2)), quarters(2 * d.between(z0 / 2, z1 / 2))};
      if (clear(p, reach)) return p;
    }
    return std::nullopt;
  }
};

}  // namespace

int LevelGenerator::tierOf(std::uint64_t seed, int number) {
  if (number < 1) number = 1;
  // The waves: climbing for four levels, then a breather.
  constexpr std::array<int, 5> kWave{-1, 0, 1, 2, -3};
  const int phase = (number - 1) % 5;
  int tier = isqrt(2 * std::min(number, 1000)) + kWave[static_cast<std::size_t>(phase)];
  if (phase != 4 && mix(seed ^ static_cast<std::uint64_t>(number)) % 4 == 0) ++tier;  // now and then a step more
  return std::clamp(tier, 0, kMostTier);
}

int LevelGenerator::tierOf(std::uint64_t seed, int number, int attempt) {
  return std::max(0, tierOf(seed, number) - std::max(attempt, 0) / 3);
}

LevelData LevelGenerator::make(std::uint64_t seed, int number, int attempt) {
  const int tier = tierOf(seed, number, attempt);
  Draw d(seed, number, attempt);
  LevelData level;
  level.number = number;
  level.name = "Flight " + std::to_string(number);
  level.floor = kFloors[static_cast<std::size_t>(((number - 1) / 6 + static_cast<int>(seed % 4)) % 4)];
  Room room;

  // Planes along the bottom (and from tier 6 now and then from a side), strips along the top;
  // from tier 2 the strips are shuffled so the paths cross.
  const int planes = tier <= 1 ? 1 : tier <= 4 ? 2 : tier <= 8 ? 3 : 4;
  std::array<int, 4> colours{0, 1, 2, 3}, starts{0, 1, 2, 3}, strips{0, 1, 2, 3};
  for (std::array<int, 4>* order : {&colours, &starts, &strips})
    for (int i = 3; i > 0; --i) std::swap((*order)[static_cast<std::size_t>(i)], (*order)[static_cast<std::size_t>(d.below(i + 1))]);
  if (tier < 2) strips = starts;
  const float stripLength = tier >= 12 ? 2.25f : tier >= 8 ? 2.5f : 3.0f;
  for (int i = 0; i < planes; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const char* colour = kColours[static_cast<std::size_t>(colours[u])];
    LevelPlane plane{colour, {quarters(kLanes[static_cast<std::size_t>(starts[u])]), quarters(kStartRow)}, 0.0f};
    if (tier >= 6 && d.chance(3)) {
      const bool left = d.chance(2);
      plane.position = {quarters(left ? -20 : 20), quarters(4 * d.between(-5, -1))};
      plane.heading = left ? 90.0f : 270.0f;
    }
    if (!room.clear(plane.position, 1.25f)) plane.position = {quarters(kLanes[static_cast<std::size_t>(starts[u])]), quarters(kStartRow)};
    room.taken.push_back({plane.position, 1.25f});
    level.planes.push_back(plane);
    LevelTarmac strip{colour, {quarters(kLanes[static_cast<std::size_t>(strips[u])]), quarters(kStripRow)}, {1.6f, stripLength}, 0.0f};
    room.taken.push_back({strip.position, 1.5f});
    level.tarmacs.push_back(strip);
  }

  // Obstacles in the middle of the field, closer together as the tiers rise.
  const float gap = std::max(2.0f, 3.5f - 0.1f * static_cast<float>(tier));
  const int pillars = tier >= 3 ? std::min(5, (tier - 1) / 2) : 0;
  const int clouds = tier >= 6 ? std::min(3, (tier - 3) / 3) : 0;
  for (int i = 0; i < clouds; ++i) {
    const float radius = quarters(d.between(4, 5));
    const auto at = room.find(d, -16, 16, -14, 14, radius + gap * 0.5f);
    if (!at) continue;
    LevelCloud cloud{*at, radius, true, std::nullopt, 3.0f};
    if (tier >= 10 && i == 0) {  // it drifts across the middle and back
      const float to = std::clamp(at->x + (at->x > 0.0f ? -quarters(4 * d.between(2, 3)) : quarters(4 * d.between(2, 3))),
                                  -4.5f, 4.5f);
      cloud.moveTo = Vec2{to, at->y};
      cloud.moveSeconds = quarters(4 * d.between(3, 4));
      room.taken.push_back({*cloud.moveTo, radius + gap * 0.5f});
    }
    room.taken.push_back({*at, radius + gap * 0.5f});
    level.clouds.push_back(cloud);
  }
  for (int i = 0; i < pillars; ++i) {
    const auto at = room.find(d, -18, 18, -16, 16, gap * 0.5f + 0.5f);
    if (!at) continue;
    room.taken.push_back({*at, gap * 0.5f});
    level.pillars.push_back({*at});
  }

  // A few coins on the way, clear of the starts (a flier's touch reaches 1.6 units).
  const int coins = d.below(4);
  for (int i = 0; i < coins; ++i)
    if (const auto at = room.find(d, -16, 16, -12, 20, 0.6f)) {
      room.taken.push_back({*at, 0.6f});
      level.coins.push_back({*at});
    }

  // Scenery in the corners.
  constexpr std::array<const char*, 4> kScenery{"tree", "rock", "tree", "windsock"};
  for (int corner = 0; corner < 4; ++corner) {
    LevelDecoration deco;
    deco.kind = kScenery[static_cast<std::size_t>(d.below(4))];
    deco.position = {quarters(corner & 1 ? 21 : -21), quarters(corner & 2 ? 41 : -41)};
    deco.rotation = static_cast<float>(15 * d.below(24));
    deco.scale = static_cast<float>(d.between(8, 12)) / 10.0f;
    level.decorations.push_back(deco);
  }
  return level;
}

}  // namespace sky
