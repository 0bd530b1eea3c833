// The start-up scene: the spinner turns, the launch is marked fresh, and the
// level scene follows two seconds later.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "game/scenes/Loading.h"
#include "game/state/StoredKeys.h"

namespace sky {
namespace {

struct LoadingTest : ::testing::Test {
  void SetUp() override {
    world.scenes().add("Loading", [](World& w) {
      GameObject& root = w.createObject("Loading");
      w.createObject("Background", &root);
      w.createObject("Logo", &root);
      w.createObject("Spinner", &root);
      root.addComponent<Loading>();
    });
    world.scenes().add("Level", [this](World& w) {
      isStartWhenLevelWoke = keys::read(w.settings(), keys::isStart);
      w.createObject("Canvas");
    });
  }
  World world;
  HeadlessRunner run{world, 60};
  int isStartWhenLevelWoke = -1;
};

TEST_F(LoadingTest, MarksAFreshLaunchBeforeTheLevelSceneWakes) {
  keys::write(world.settings(), keys::isStart, 1);  // left over from the last launch
  world.loadSceneNow(0);
  EXPECT_EQ(Loading::inhere.get(), world.find("Loading")->getComponent<Loading>());
  run.runFrames(1);
  EXPECT_EQ(keys::read(world.settings(), keys::isStart), 0);
  EXPECT_EQ(world.activeSceneIndex(), 0);
  run.runSeconds(2.0);
  EXPECT_EQ(world.activeSceneIndex(), 1);
  EXPECT_EQ(isStartWhenLevelWoke, 0);
}

TEST_F(LoadingTest, SpinnerTurnsOnceASecondTheFullWay) {
  world.loadSceneNow(0);
  Transform& spinner = world.find("Loading/Spinner")->transform();
  run.runFrames(1);  // start: the spin begins
  run.runSeconds(0.25);
  EXPECT_NEAR(spinner.localEulerAngles().z, 270.0f, 0.5f);  // a quarter turn towards -360
  run.runSeconds(0.5);
  EXPECT_NEAR(spinner.localEulerAngles().z, 90.0f, 0.5f);
  EXPECT_FLOAT_EQ(Loading::inhere->loadingV3.z, -360.0f);
}

}  // namespace
}  // namespace sky
