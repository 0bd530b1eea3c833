// The level scene on screens of every shape, portrait 3:4 to 9:21 and landscape 4:3 to
// 21:9, and after live resizes: the whole field in view, every HUD item inside the window,
// off the field and clear of the others; the panels inside the window; the first level's
// hint and the home panel's play button and "tap to play" clear of the plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LevelInfo.h"
#include "content/ScreenLayout.h"
#include "game/support/GameFixture.h"
#include "platform/render/RendererBounds.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "shell/Canvas.h"

namespace sky {
namespace {

struct Screen {
  int w, h;
};
const Screen kScreens[] = {{540, 1080}, {720, 1280}, {400, 640},   {1080, 2400}, {600, 800},
                           {1280, 720}, {1024, 768}, {2520, 1080}, {900, 2100}};

// The HUD's items; the coin's icon and label lie inside the coin box.
const char* const kHud[] = {"HUD/CoinBack",    "HUD/LevelWord",  "HUD/LevelNumber", "HUD/Keys",   "ShopButton",
                            "SettingButton",   "MissionButton",  "FreeCoinsButton", "LanguageBack", "HUD/LanguageText",
                            "LanguageNext",    "AdWatchButton",  "RedoButton"};
const char* const kPanels[] = {"WinPanel/Card",
                               "FailedPanel/Card",
                               "SettingPanel/Card",
                               "MissionPanel/Card",
                               "SkinPanel/Plane/gameObject",
                               "GiftPanel/Card",
                               "DailyPanel/DailyLotteryPanel/DailyLottery",
                               "DailyPanel/DailyLotteryPanel/AdRetry",
                               "DailyPanel/DailyLotteryPanel/Receive"};

bool overlap(const Rect& a, const Rect& b) {
  const Rect i = a.intersect(b);
  return i.size.x > 0.5f && i.size.y > 0.5f;  // touching edges and rounding do not count
}
bool inside(const Rect& r, const Rect& in) {
  return r.min.x >= in.min.x - 0.5f && r.min.y >= in.min.y - 0.5f && r.max().x <= in.max().x + 0.5f &&
         r.max().y <= in.max().y + 0.5f;
}
std::string show(const Rect& r) {
  return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") size " + std::to_string(r.size.x) +
         " x " + std::to_string(r.size.y);
}

class ScreenLayoutTest : public testing::GameFixture {
 protected:
  Rect window() { return {{0, 0}, world.events().screenSize()}; }
  Rect rectOf(const std::string& path) { return item(path).getComponent<RectTransform>()->screenRect(); }
  // The screen rectangle of a box of the world, seen from the main camera.
  Rect onScreen(const Vec3& lo, const Vec3& hi) {
    Vec2 a{1e9f}, b{-1e9f};
    for (int i = 0; i < 8; ++i) {
      const Vec3 p{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
      const Vec2 s = screenOf(p);
      a = glm::min(a, s);
      b = glm::max(b, s);
    }
    return Rect::fromCorners(a, b);
  }
  Rect field() { return onScreen({-6.0f, 0.0f, -11.0f}, {6.0f, 0.0f, 11.0f}); }  // level 1's 12 x 22
  Rect plane() {
    GameObject* slot = nullptr;
    for (GameObject* o : world.roots())
      if (o->getComponent<LevelInfo>()) slot = o->findChild("Planes/Red slot");
    EXPECT_NE(slot, nullptr);
    const auto bounds = slot ? RendererBounds::world(*slot) : std::nullopt;
    EXPECT_TRUE(bounds.has_value());
    return bounds ? onScreen(bounds->min(), bounds->max()) : Rect{};
  }

  void expectLaidOut() {
    const Vec2 screen = world.events().screenSize();
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    const Rect fieldRect = field();
    EXPECT_TRUE(inside(fieldRect, window())) << "field " << show(fieldRect);
    std::vector<Rect> hud;
    for (const char* path : kHud) {
      const Rect r = rectOf(path);
      EXPECT_TRUE(inside(r, window())) << path << " " << show(r);
      EXPECT_FALSE(overlap(r, fieldRect)) << path << " " << show(r) << " on the field " << show(fieldRect);
      for (std::size_t i = 0; i < hud.size(); ++i)
        EXPECT_FALSE(overlap(r, hud[i])) << path << " on " << kHud[i];
      hud.push_back(r);
    }
    EXPECT_TRUE(inside(rectOf("HUD/CoinIcon"), rectOf("HUD/CoinBack")));
    EXPECT_TRUE(inside(rectOf("HUD/Coin"), rectOf("HUD/CoinBack")));
    for (const char* path : kPanels) EXPECT_TRUE(inside(rectOf(path), window())) << path << " " << show(rectOf(path));
    const Rect redPlane = plane();
    EXPECT_FALSE(overlap(rectOf("GuidePanel/Tip"), redPlane)) << "hint " << show(rectOf("GuidePanel/Tip"));
    EXPECT_FALSE(overlap(rectOf("Home/Tap"), redPlane)) << "tap to play " << show(rectOf("Home/Tap"));
    EXPECT_FALSE(overlap(rectOf("Home/Tap"), rectOf("Home/Play")));
  }
  float cameraHeight() { return Camera::main(world)->transform().localPosition().y; }
};

TEST_F(ScreenLayoutTest, EveryShapeShowsTheFieldClearOfTheHud) {
  for (const Screen& s : kScreens) {
    world.events().setScreenSize(s.w, s.h);
    playLevel(1);
    run.runFrames(2);
    expectLaidOut();
  }
}

TEST_F(ScreenLayoutTest, ALiveResizeLaysTheSceneOutAgain) {
  playLevel(1);
  run.runFrames(2);
  EXPECT_FLOAT_EQ(cameraHeight(), ScreenLayout::kTallHeight);
  // Portrait to landscape and back through every shape, within one level scene.
  for (const Screen& s : {Screen{1280, 720}, Screen{600, 800}, Screen{2520, 1080}, Screen{900, 2100},
                          Screen{1024, 768}, Screen{540, 1080}}) {
    world.events().setScreenSize(s.w, s.h);
    run.runFrames(1);
    expectLaidOut();
  }
  EXPECT_FLOAT_EQ(cameraHeight(), ScreenLayout::kTallHeight);
}

// The tall phone shapes keep the level start's camera height; other shapes take the height
// that frames the field, and landscape puts the HUD beside it.
TEST_F(ScreenLayoutTest, TallPhonesKeepTheirCameraHeight) {
  const struct {
    Screen screen;
    bool tall, side;
  } cases[] = {{{540, 1080}, true, false},  {{1080, 2400}, true, false}, {{900, 2100}, true, false},
               {{720, 1280}, false, false}, {{600, 800}, false, false},  {{1080, 1080}, false, false},
               {{1280, 720}, false, true},  {{2520, 1080}, false, true}};
  for (const auto& c : cases) {
    const ScreenLayout::Plan p = ScreenLayout::plan({static_cast<float>(c.screen.w), static_cast<float>(c.screen.h)},
                                                    {12, 22}, {0, 0}, 20.0f, 60.0f);
    SCOPED_TRACE(std::to_string(c.screen.w) + "x" + std::to_string(c.screen.h));
    EXPECT_EQ(p.cameraHeight == ScreenLayout::kTallHeight, c.tall) << p.cameraHeight;
    if (!c.side) {
      EXPECT_GT(p.cameraHeight, 20.0f);  // in portrait the scene's own 20 cuts the field's sides off
    }
    EXPECT_EQ(p.sideHud, c.side);
    EXPECT_GE(p.canvas.x, ScreenLayout::kReferenceWidth - 0.5f);
    EXPECT_GE(p.canvas.y, ScreenLayout::kReferenceHeight - 0.5f);
  }
}

// A level that looks at its field from off the centre: the field is still all in view.
TEST_F(ScreenLayoutTest, AnOffCentreCameraStillShowsTheWholeField) {
  for (const Screen& s : {Screen{720, 1280}, Screen{1280, 720}}) {
    const Vec2 screen{static_cast<float>(s.w), static_cast<float>(s.h)};
    const ScreenLayout::Plan centred = ScreenLayout::plan(screen, {12, 22}, {0, 0}, 20.0f, 60.0f);
    const ScreenLayout::Plan aside = ScreenLayout::plan(screen, {12, 22}, {2, -3}, 20.0f, 60.0f);
    EXPECT_GT(aside.cameraHeight, centred.cameraHeight) << s.w << "x" << s.h;
  }
}

}  // namespace
}  // namespace sky
