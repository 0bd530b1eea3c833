// The window's title names the level being played, follows when another level starts, and
// speaks the language in effect.
#include "game/support/GameFixture.h"

#include "engine/text/Localisation.h"
#include "game/play/WindowTitle.h"

namespace sky {
namespace {

using testing::GameFixture;

struct WindowTitle : GameFixture {};

TEST_F(WindowTitle, NamesTheLevelBeingPlayedAndFollowsLevelChanges) {
  game.boot();
  run.runFrames(1);
  EXPECT_EQ(windowTitle(world), "Skylanes");  // the start-up screen
  playLevel(7);
  EXPECT_EQ(windowTitle(world), "Skylanes \u2014 Level 7");
  playLevel(3);
  EXPECT_EQ(windowTitle(world), "Skylanes \u2014 Level 3");
}

TEST_F(WindowTitle, IsInTheLanguageInEffect) {
  playLevel(4);
  const struct {
    const char* language;
    const char* title;
  } cases[] = {{"Chinese", "天空航线 \u2014 关卡 4"}, {"Arabic", "دروب السماء \u2014 المستوى 4"},
               {"Portuguese", "Skylanes \u2014 Nível 4"}, {"English", "Skylanes \u2014 Level 4"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(world.localisation().setLanguage(c.language));
    EXPECT_EQ(windowTitle(world), c.title) << c.language;
  }
}

}  // namespace
}  // namespace sky
