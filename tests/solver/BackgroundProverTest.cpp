// Levels proven on a worker thread while a game runs: the level asked for comes first, each
// plan is the one the solver finds alone, and the game beside it is left as it was.
#include "game/support/GameFixture.h"

#include "engine/store/SettingsStore.h"
#include "game/levels/LevelFile.h"
#include "game/play/Canvas.h"
#include "solver/BackgroundProver.h"
#include "solver/Solver.h"

namespace sky::solver {
namespace {

using testing::GameFixture;

std::filesystem::path shippedDir() { return Game::assetsDir() / "levels"; }

void expectSamePlan(const std::optional<Plan>& got, const Plan& alone, int level) {
  ASSERT_TRUE(got.has_value()) << "level " << level;
  ASSERT_EQ(got->strokes.size(), alone.strokes.size()) << "level " << level;
  for (std::size_t i = 0; i < alone.strokes.size(); ++i) {
    EXPECT_EQ(got->strokes[i].tag, alone.strokes[i].tag);
    EXPECT_EQ(got->strokes[i].points, alone.strokes[i].points) << "level " << level << ", stroke " << i;
  }
}

struct ProvingBesideAGame : GameFixture {};

TEST_F(ProvingBesideAGame, TheLevelAskedForIsProvenFirstAndTheGameIsLeftAsItWas) {
  playLevel(1);
  BackgroundProver prover(shippedDir(), SolverOptions{});
  const int last = levelNumbersIn(shippedDir()).back();
  prover.waitFor(29);  // four planes round a dark cloud
  EXPECT_FALSE(prover.pending(29));
  // The rest go in order from level 1, and take most of a second: the last is still to come
  // (and is asked for now, so it comes next).
  EXPECT_TRUE(prover.pending(last));
  // The game plays on meanwhile: a frame a step, its level not won or lost by the proofs.
  run.runSeconds(2.0);
  ASSERT_TRUE(Canvas::canvasInhere);
  EXPECT_FALSE(Canvas::canvasInhere->isVic);
  EXPECT_FALSE(Canvas::canvasInhere->isFailed);
  EXPECT_EQ(world.settings().getInt("LevelNum"), 0);
  EXPECT_EQ(world.settings().getInt("LoadLevel"), 1);
  prover.waitFor(last);
  for (int n : {29, last}) {
    const LevelParse parsed = loadLevelFile(shippedDir(), n);
    ASSERT_TRUE(parsed.level);
    const LevelProof alone = proveLevel(*parsed.level, n);
    ASSERT_TRUE(alone.won);
    expectSamePlan(prover.plan(n), alone.plan, n);
  }
}

TEST(BackgroundProver, ALevelTheFolderLacksIsNeitherPendingNorPlanned) {
  const testing::LevelFolder folder({{1, testing::kHeadOnLevel}});  // red and blue meet head on
  BackgroundProver prover(folder.dir(), SolverOptions{});
  EXPECT_FALSE(prover.pending(2));
  prover.waitFor(2);  // returns at once
  EXPECT_FALSE(prover.plan(2));
  prover.waitFor(1);
  EXPECT_FALSE(prover.pending(1));
  EXPECT_TRUE(prover.plan(1)) << "the head-on level has a way through";
}

}  // namespace
}  // namespace sky::solver
