// What covers the game covers it: the card of every panel, the advert screen and the shade of
// an advert button waiting for its advert are opaque, so no path, hint or label below them
// shows through. Only the dimming backdrops behind the cards let the field show.
#include "game/support/GameFixture.h"

#include "platform/ui/Image.h"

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

}  // namespace
}  // namespace sky
