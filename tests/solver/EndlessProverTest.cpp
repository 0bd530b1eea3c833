// The endless run's levels proven on a worker thread: a game that asks before the level is
// proven hears "not yet" and goes on; a waiting source (headless) hands it over proven.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "solver/EndlessProver.h"
#include "solver/GeneratedLevel.h"

namespace sky::solver {
namespace {

TEST(EndlessProver, AskedBeforeItIsProvenALevelIsNotYetThereThenItIs) {
  EndlessProver prover;
  EXPECT_EQ(prover.level(21, 4), nullptr);
  std::shared_ptr<const Template> level;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!(level = prover.level(21, 4)) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name, "Endless4");
  EXPECT_FALSE(prover.failed(21, 4));
}

TEST(EndlessProver, AWaitingProverHandsOverALevelThatBuildsOnTheField) {
  EndlessProver prover(/*waits=*/true);
  const std::shared_ptr<const Template> level = prover.level(21, 9);
  ASSERT_NE(level, nullptr);
  World world{WorldOptions{}};
  GameObject& placed = world.instantiate(*level);
  EXPECT_GT(placed.childCount(), 0);
}

TEST(GeneratedLevel, TheLevelARunShowsIsTheTextItWritesAndIsWon) {
  const std::optional<ProvenLevel> made = makeProvenLevel(5, 12);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->proof.won);
  EXPECT_EQ(made->text, makeProvenLevel(5, 12)->text);
  EXPECT_TRUE(proveGenerated(made->level, 12).won) << "proven again from what the run plays";
}

}  // namespace
}  // namespace sky::solver
