// The endless run's levels: one seed gives the same level files every time, other seeds other
// ones; they grow harder in waves with easy ones between; the file writer and reader agree.
#include <gtest/gtest.h>

#include <set>

#include "game/levels/LevelFile.h"
#include "game/levels/LevelGenerator.h"
#include "game/levels/LevelText.h"
#include "game/scenes/Game.h"

namespace sky {
namespace {

std::string text(std::uint64_t seed, int number, int attempt = 0) {
  return levelText(LevelGenerator::make(seed, number, attempt));
}

// What a player has to get round: each plane, pillar and dark cloud.
std::size_t load(const LevelData& l) { return l.planes.size() + l.pillars.size() + l.clouds.size(); }

TEST(LevelGenerator, TheSameSeedAndNumberGiveTheSameFileAndOthersDiffer) {
  std::set<std::string> seen;
  for (std::uint64_t seed : {1ull, 2ull, 0xFFFFFFFFFFFFFFFFull})
    for (int n : {1, 7, 30, 120}) {
      const std::string once = text(seed, n);
      EXPECT_EQ(once, text(seed, n)) << "seed " << seed << " level " << n;
      EXPECT_NE(once, text(seed, n, 1)) << "a second attempt is another layout";
      seen.insert(once);
    }
  EXPECT_EQ(seen.size(), 12u);
}

TEST(LevelGenerator, EveryCandidateReadsAsALevelFileWithinTheField) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed)
    for (int n = 1; n <= 80; ++n)
      for (int attempt : {0, 4}) {
        const LevelParse p = parseLevel(text(seed, n, attempt), "generated", n);
        ASSERT_TRUE(p.level) << "seed " << seed << " level " << n << ": " << p.faults.front();
        EXPECT_EQ(p.level->planes.size(), p.level->tarmacs.size());
        for (const LevelSpot& coin : p.level->coins)
          for (const LevelPlane& plane : p.level->planes)  // a coin inside a start's reach is taken at once
            EXPECT_GE(glm::distance(coin.position, plane.position), 1.6f) << "seed " << seed << " level " << n;
      }
}

TEST(LevelGenerator, LevelsGrowHarderInWavesWithEasyOnesBetween) {
  const std::uint64_t seed = 5;
  auto loadOver = [&](int from, int to) {
    std::size_t sum = 0;
    for (int n = from; n <= to; ++n) sum += load(LevelGenerator::make(seed, n, 0));
    return sum;
  };
  EXPECT_LT(loadOver(1, 10), loadOver(21, 30));
  EXPECT_LT(loadOver(21, 30), loadOver(61, 70));
  EXPECT_EQ(LevelGenerator::make(seed, 1, 0).planes.size(), 1u);  // a run starts gently
  // Every ten levels past the first few hold a breather: a level easier than the one before.
  for (int from = 11; from <= 91; from += 10) {
    bool breather = false;
    for (int n = from; n < from + 10; ++n)
      breather = breather || load(LevelGenerator::make(seed, n, 0)) < load(LevelGenerator::make(seed, n - 1, 0));
    EXPECT_TRUE(breather) << "levels " << from << " to " << from + 9;
  }
}

TEST(LevelGenerator, LaterAttemptsStepDownToTheEasiestLevel) {
  const int n = 60;
  EXPECT_GT(LevelGenerator::tierOf(9, n), 0);
  EXPECT_LT(LevelGenerator::tierOf(9, n, 3), LevelGenerator::tierOf(9, n, 0));
  EXPECT_EQ(LevelGenerator::tierOf(9, n, 3 * LevelGenerator::kMostTier + 3), 0);
  EXPECT_EQ(load(LevelGenerator::make(9, n, 3 * LevelGenerator::kMostTier + 3)), 1u);  // one plane, nothing else
}

// Written and read back, a level gives the same text again: the writer leaves nothing out
// that the reader keeps. Level 95 holds every kind of object.
TEST(LevelText, AShippedLevelWrittenAndReadBackIsWrittenTheSame) {
  for (int n : {1, 19, 95}) {
    const LevelParse shipped = loadLevelFile(Game::assetsDir() / "levels", n);
    ASSERT_TRUE(shipped.level);
    const std::string once = levelText(*shipped.level);
    const LevelParse again = parseLevel(once, "written", n);
    ASSERT_TRUE(again.level) << again.faults.front();
    EXPECT_EQ(levelText(*again.level), once) << "level " << n;
    EXPECT_EQ(again.level->clouds.size(), shipped.level->clouds.size());
    EXPECT_EQ(again.level->decorations.size(), shipped.level->decorations.size());
  }
}

TEST(LevelText, NumbersAreWrittenToTwoDecimalsWithoutTrailingZeros) {
  LevelData level;
  level.planes.push_back({"Red", {-4.5f, 0.25f}, 270.0f});
  level.tarmacs.push_back({"Red", {0.1f, -10.0f}, {1.6f, 3.0f}, 0.0f});
  const std::string t = levelText(level);
  EXPECT_NE(t.find("\"position\": [-4.5, 0.25], \"heading\": 270"), std::string::npos) << t;
  EXPECT_NE(t.find("\"position\": [0.1, -10], \"size\": [1.6, 3]"), std::string::npos) << t;
}

}  // namespace
}  // namespace sky
