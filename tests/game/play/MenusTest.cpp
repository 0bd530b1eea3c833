// The HUD's menu buttons pressed with the finger: the settings and missions panels open and
// close, the free-coins button pays through a watched advert, and the advert-watch button
// counts toward the missions even when no advert is ready.
#include "game/play/CountUp.h"
#include "game/support/GameFixture.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/Canvas.h"

namespace sky {
namespace {

using testing::GameFixture;
using Menus = GameFixture;


TEST_F(Menus, SettingsAndMissionsPanelsOpenFromTheHudAndCloseAgain) {
  playLevel(1);
  const struct {
    const char* button;
    const char* panel;
  } menus[] = {{"SettingButton", "SettingPanel"}, {"MissionButton", "MissionPanel"}};
  for (const auto& m : menus) {
    ASSERT_FALSE(item(m.panel).activeSelf()) << m.panel;
    tap(m.button);
    EXPECT_TRUE(item(m.panel).activeSelf()) << m.panel;
    tap(std::string(m.panel) + "/Card/CloseButton");
    EXPECT_FALSE(item(m.panel).activeSelf()) << m.panel;
  }
}

TEST_F(Menus, TheFreeCoinsButtonPaysFiveHundredAfterAWatchedAdvert) {
  world.settings().setInt("AllCoin", 40);
  playLevel(1);
  run.runSeconds(1.5);  // a rewarded advert is ready
  world.adNetwork().settings().viewerClosesAfter = 6.0f;
  tap("FreeCoinsButton");
  run.runSeconds(6.5 + CountUp::kSeconds);  // paid as the advert closes, then counted up
  EXPECT_EQ(world.settings().getInt("AllCoin"), 540);
  EXPECT_EQ(item("HUD/Coin").getComponent<Text>()->text(), "540");
}

TEST_F(Menus, TheAdvertWatchButtonCountsTowardTheMissionsWithNoAdvertReady) {
  world.adNetwork().settings().fill = 0.0f;  // nothing ever loads
  playLevel(1);
  tap("AdWatchButton");
  tap("AdWatchButton");
  EXPECT_EQ(world.saves().loadIntArray("nowMissionState", {}), (std::vector<int>{0, 0, 2, 0}));
  EXPECT_EQ(world.settings().getInt("AllCoin"), 0);
}

}  // namespace
}  // namespace sky
