// What covers the game covers it: the card of every panel, the advert screen and the shade of
// an advert button waiting for its advert are opaque, so no path, hint or label below them
// shows through. Only the dimming backdrops behind the cards let the field show, and the
// first level's hints hide while one is up: they are wider than the cards.
#include "game/support/GameFixture.h"

#include "engine/ui/Image.h"
#include "game/play/Canvas.h"
#include "game/play/Guide.h"

namespace sky {
namespace {

using testing::GameFixture;

struct CoveringPanels : GameFixture {};

TEST_F(CoveringPanels, CardsTheAdvertScreenAndAdvertShadesAreOpaque) {
  playLevel(1);
  const char* covers[] = {
      "WinPanel/Card",
      "FailedPanel/Card",
      "SettingPanel/Card",
      "MissionPanel/Card",
      "GiftPanel/Card",
      "SkinPanel/Plane/gameObject",
      "DailyPanel/DailyLotteryPanel/DailyLottery",
      "WinPanel/Card/DoubleButton/AdLoad/Shade",
      "FailedPanel/Card/SkipButton/AdLoad/Shade",
      "RedoButton/AdLoad/Shade",
      "DailyPanel/DailyLotteryPanel/AdRetry/AdLoad/Shade",
  };
  for (const char* path : covers) {
    const Image* image = item(path).getComponent<Image>();
    ASSERT_NE(image, nullptr) << path;
    EXPECT_EQ(image->color().a, 1.0f) << path << " lets what is below it show through";
  }
  GameObject* advert = world.find("AdvertScreen")->findChild("Advert");
  ASSERT_NE(advert, nullptr);
  EXPECT_EQ(advert->getComponent<Image>()->color().a, 1.0f) << "the advert screen lets the game show through";
}

TEST_F(CoveringPanels, TheFirstHintsHideWhileAPanelIsOverTheField) {
  playLevel(1);
  Canvas::canvasInhere->GuideStartGame();  // the first level's start from the home panel
  run.runSeconds(1.0);
  GameObject& hints = item("GuidePanel");
  ASSERT_TRUE(hints.activeSelf());
  const struct {
    const char* open;
    const char* close;
  } panels[] = {
      {"SettingButton", "SettingPanel/Card/CloseButton"},
      {"MissionButton", "MissionPanel/Card/CloseButton"},
      {"ShopButton", "SkinPanel/Plane/gameObject/CloseButton"},
  };
  for (const auto& p : panels) {
    tap(p.open);
    EXPECT_FALSE(hints.activeSelf()) << "the hints show over the panel of " << p.open;
    tap(p.close);
    EXPECT_TRUE(hints.activeSelf()) << "the hints stay away after " << p.close;
  }
  // Won while the missile and UFO notes show: the win panel comes up without them.
  run.runSeconds(3.2);
  ASSERT_TRUE(item("GuidePanel/MissileTip").activeSelf());
  Canvas::canvasInhere->Victory();
  run.runSeconds(1.1);
  ASSERT_TRUE(item("WinPanel").activeSelf());
  EXPECT_FALSE(hints.activeSelf());
  EXPECT_FALSE(hints.activeInHierarchy());
}

// Settings opened 3 s into the hints and left open for ten: the hints' timeline waits while
// they are out of sight, so the notes still come about a second after the panel closes and
// stay their four seconds, and the hand goes half a second after they come.
TEST_F(CoveringPanels, TheFirstHintsTimelineWaitsWhileTheyAreCovered) {
  playLevel(1);
  Canvas::canvasInhere->GuideStartGame();
  GameObject& hints = item("GuidePanel");
  GameObject& missile = item("GuidePanel/MissileTip");
  GameObject& ufo = item("GuidePanel/UfoTip");
  GameObject& hand = *Guide::guideInHere->hand;
  runUntil(now() + 3.0);
  tap("SettingButton");  // lands 0.02 s on: the hints were in sight 3.02 s
  run.runSeconds(10.0);
  ASSERT_FALSE(hints.activeSelf());
  const double closed = now() + 0.02;
  finger.tap(closed, centreOf(item("SettingPanel/Card/CloseButton")));
  run.runSeconds(0.1);
  EXPECT_TRUE(hints.activeSelf());
  EXPECT_TRUE(hand.activeSelf());
  const double notesAt = closed + (4.0 - 3.02);
  const struct {
    double at;
    bool notes, hand;
  } moments[] = {{notesAt - 0.2, false, true}, {notesAt + 0.2, true, true}, {notesAt + 0.7, true, false},
                 {notesAt + 3.8, true, false}, {notesAt + 4.2, false, false}};
  for (const auto& m : moments) {
    runUntil(m.at);
    SCOPED_TRACE("at " + std::to_string(m.at - closed) + " s after the close");
    EXPECT_EQ(missile.activeSelf(), m.notes);
    EXPECT_EQ(ufo.activeSelf(), m.notes);
    EXPECT_EQ(hand.activeSelf(), m.hand);
  }
}

}  // namespace
}  // namespace sky
