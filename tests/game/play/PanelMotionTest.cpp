// Every panel of the level scene in the one panel style: it opens over 0.2 s (its card grows
// and the whole fades in over a dim) and closes the same way back, its state changing at once
// as the game's rules say while it is still drawn, taking no touches; a held button dips.
#include "game/support/GameFixture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/UiKit.h"

namespace sky {
namespace {

using testing::GameFixture;

class PanelMotion : public GameFixture {
 protected:
  // How the canvas draws `o` now; nothing when it is not drawn.
  std::optional<DrawItem> drawn(GameObject& o) {
    for (const DrawItem& d : UiCanvas::of(o)->drawList())
      if (&d.graphic->gameObject() == &o) return d;
    return std::nullopt;
  }
};

struct Panel {
  const char* panel;
  const char* card;
};
const Panel kPanels[] = {{"SettingPanel", "SettingPanel/Card"},
                         {"MissionPanel", "MissionPanel/Card"},
                         {"WinPanel", "WinPanel/Card"},
                         {"FailedPanel", "FailedPanel/Card"},
                         {"SkinPanel/Plane", "SkinPanel/Plane/gameObject"},
                         {"GiftPanel", "GiftPanel/Card"},
                         {"DailyPanel/DailyLotteryPanel", "DailyPanel/DailyLotteryPanel/DailyLottery"}};

TEST_F(PanelMotion, EveryPanelOpensAndClosesOverAFifthOfASecond) {
  playLevel(2);
  for (const Panel& p : kPanels) {
    SCOPED_TRACE(p.panel);
    GameObject& panel = item(p.panel);
    GameObject& card = item(p.card);
    panel.setActive(false);
    run.runSeconds(0.3);
    ASSERT_FALSE(drawn(card));
    panel.setActive(true);
    run.runFrames(1);
    ASSERT_TRUE(drawn(card));
    EXPECT_LT(drawn(card)->alpha, 0.2f) << "appears in one frame";
    EXPECT_LT(drawn(card)->zoom, 0.99f) << "does not grow";
    run.runSeconds(0.2);
    EXPECT_FLOAT_EQ(drawn(card)->alpha, 1.0f) << "not open after 0.2 s";
    EXPECT_NEAR(drawn(card)->zoom, 1.0f, 1e-5f);
    panel.setActive(false);
    run.runFrames(1);
    ASSERT_TRUE(drawn(card)) << "vanishes in one frame";
    EXPECT_FALSE(drawn(card)->hits);
    EXPECT_GT(drawn(card)->alpha, 0.5f);
    run.runSeconds(0.2);
    EXPECT_FALSE(drawn(card)) << "still drawn 0.2 s after closing";
  }
}

TEST_F(PanelMotion, SettingsShowsADimAndIsClosedAtOnceByItsButton) {
  playLevel(2);
  tap("SettingButton");
  run.runSeconds(0.3);
  const auto dim = drawn(item("SettingPanel"));
  ASSERT_TRUE(dim);
  EXPECT_NEAR(dim->graphic->alpha() * dim->alpha, ui::kPanelDim, 1e-3f);
  tap("SettingPanel/Card/CloseButton");
  EXPECT_FALSE(item("SettingPanel").activeSelf()) << "the panel's state follows the button at once";
  const std::vector<GameObject*> hits = world.events().raycastAll(centreOf(item("SettingPanel/Card")));
  EXPECT_EQ(std::find(hits.begin(), hits.end(), &item("SettingPanel/Card")), hits.end())
      << "a closing card takes touches";
}

TEST_F(PanelMotion, AHeldButtonDipsUntilTheFingerLifts) {
  playLevel(2);
  GameObject& shop = item("ShopButton");
  finger.down(now() + 0.02, centreOf(shop));
  run.runSeconds(0.1);
  ASSERT_TRUE(drawn(shop));
  EXPECT_NEAR(drawn(shop)->zoom, ui::kPressedZoom, 1e-5f);
  EXPECT_NEAR(drawn(shop)->shown(drawn(shop)->rect).center().x, centreOf(shop).x, 0.01f) << "dips in place";
  finger.up(now() + 0.02);
  run.runSeconds(0.1);
  EXPECT_NEAR(drawn(item("ShopButton"))->zoom, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace sky
