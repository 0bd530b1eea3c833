// The window's title names the level being played, and follows when another level starts.
#include "game/support/GameFixture.h"

#include "shell/WindowTitle.h"

namespace sky {
namespace {

using testing::GameFixture;

struct WindowTitle : GameFixture {};

TEST_F(WindowTitle, NamesTheLevelBeingPlayedAndFollowsLevelChanges) {
  game.boot();
  run.runFrames(1);
  EXPECT_EQ(windowTitle(), "Skylanes");  // the start-up screen
  playLevel(7);
  EXPECT_EQ(windowTitle(), "Skylanes \u2014 Level 7");
  playLevel(3);
  EXPECT_EQ(windowTitle(), "Skylanes \u2014 Level 3");
}

}  // namespace
}  // namespace sky
