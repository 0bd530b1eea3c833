// Every shipped level is won by the solver on the real game, at the machine's pace and at a
// person's, and the plan it writes wins a fresh launch of the game too. A level that cannot be proven fails here with its number.
#include <gtest/gtest.h>

#include <tuple>

#include "game/levels/LevelFile.h"
#include "game/scenes/Game.h"
#include "solver/Solver.h"

namespace sky::solver {
namespace {

std::vector<int> shippedLevels() { return levelNumbersIn(Game::assetsDir() / "levels"); }

LevelData shipped(int n) {
  LevelParse p = loadLevelFile(Game::assetsDir() / "levels", n);
  EXPECT_TRUE(p.level.has_value()) << "level " << n << " does not read";
  return p.level.value_or(LevelData{});
}

struct Proving {
  Pace pace;
  const char* name;
};

class ShippedLevel : public ::testing::TestWithParam<std::tuple<int, Proving>> {};

TEST_P(ShippedLevel, IsProvenOnTheRealGame) {
  const int n = std::get<0>(GetParam());
  SolverOptions options;
  options.pace = std::get<1>(GetParam()).pace;
  const LevelProof proof = proveLevel(shipped(n), n, options);
  ASSERT_TRUE(proof.won) << "level " << n << " cannot be proven: " << proof.failure;
  EXPECT_GE(proof.gamePlays, 1);  // the game judged it, not the model alone
  EXPECT_EQ(proof.effort, proof.modelTries + proof.gamePlays);
  EXPECT_GT(proof.flightSeconds, 0.0);
  EXPECT_FALSE(proof.plan.strokes.empty());
  // Two fliers never came as close as their colliders reach (planes touch within 1.5 units).
  if (proof.tightestMargin >= 0.0f) {
    EXPECT_GT(proof.tightestMargin, 1.5f) << "level " << n;
  }
}

// At the machine's pace and at a person's (each stroke touched on its flier, the finger at most
// 600 px a second, 0.4 s between a lift and the next touch).
INSTANTIATE_TEST_SUITE_P(Every, ShippedLevel,
                         ::testing::Combine(::testing::ValuesIn(shippedLevels()),
                                            ::testing::Values(Proving{Pace::Machine, "AtMachinePace"},
                                                              Proving{Pace::Human, "AtAPersonsPace"})),
                         [](const ::testing::TestParamInfo<std::tuple<int, Proving>>& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// The written script on a fresh launch (start-up scene, daily reward, home panel): a level with
// a drone, one with the cannon, and one with four planes.
class WrittenPlan : public ::testing::TestWithParam<int> {};

TEST_P(WrittenPlan, WinsAFreshLaunch) {
  const int n = GetParam();
  const LevelData level = shipped(n);
  const LevelProof proof = proveLevel(level, n);
  ASSERT_TRUE(proof.won) << proof.failure;
  const std::string script = planScript(level, n, proof.plan);
  EXPECT_NE(script.find("# int LoadLevel " + std::to_string(n) + "\n"), std::string::npos);
  EXPECT_TRUE(scriptWins(script, level, n)) << script;
}

INSTANTIATE_TEST_SUITE_P(Some, WrittenPlan, ::testing::Values(13, 14, 29),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace sky::solver
