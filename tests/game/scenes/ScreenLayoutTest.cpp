// The level scene on screens of every shape, portrait 3:4 to 9:21 and landscape 4:3 to
// 21:9, and after live resizes: the whole field in view, every HUD item inside the window,
// off the field and clear of the others; the panels inside the window; the first level's
// hint clear of the plane; over every level, the home panel's texts clear of its fliers;
// and the banner's strip at the bottom over none of it, or, with no banner, no strip.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/adnet/AdNetwork.h"
#include "engine/device/Device.h"
#include "engine/render/RendererBounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelLibrary.h"
#include "game/play/BannerStrip.h"
#include "game/play/Canvas.h"
#include "game/scenes/ScreenLayout.h"
#include "game/support/GameFixture.h"

namespace sky {
namespace {

struct Screen {
  int w, h;
  friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.w << "x" << s.h; }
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
  Rect field() {
    Vec2 size{12.0f, 22.0f};
    for (GameObject* o : world.roots())
      if (const LevelInfo* level = o->getComponent<LevelInfo>()) size = level->fieldSize;
    return onScreen({-size.x * 0.5f, 0.0f, -size.y * 0.5f}, {size.x * 0.5f, 0.0f, size.y * 0.5f});
  }
  Rect plane() {
    GameObject* slot = nullptr;
    for (GameObject* o : world.roots())
      if (o->getComponent<LevelInfo>()) slot = o->findChild("Planes/Red slot");
    EXPECT_NE(slot, nullptr);
    const auto bounds = slot ? RendererBounds::world(*slot) : std::nullopt;
    EXPECT_TRUE(bounds.has_value());
    return bounds ? onScreen(bounds->min(), bounds->max()) : Rect{};
  }

  // Where the level's planes, drones and cannon show on screen, each with its name.
  std::vector<std::pair<std::string, Rect>> fliers() {
    std::vector<std::pair<std::string, Rect>> found;
    auto add = [&](const std::string& name, const GameObject& o) {
      const auto bounds = RendererBounds::world(o);
      EXPECT_TRUE(bounds.has_value()) << name << " is not drawn";
      if (bounds) found.emplace_back(name, onScreen(bounds->min(), bounds->max()));
    };
    for (GameObject* o : world.roots()) {
      if (!o->getComponent<LevelInfo>()) continue;
      for (GameObject* part : o->children()) {
        if (part->name() == "UAV" || part->name() == "Cannon") add(part->name(), *part);
        if (part->name() == "Planes")
          for (GameObject* slot : part->children()) add(slot->name(), *slot);
      }
    }
    return found;
  }

  // The banner's strip on screen; nothing while it is hidden.
  std::optional<Rect> bannerRect() {
    GameObject* strip = world.find("BannerStrip")->findChild("Banner");
    if (!strip->activeInHierarchy()) return std::nullopt;
    return strip->getComponent<RectTransform>()->screenRect();
  }
  // Every button and label of the level's interface, panels' too, with its path; the
  // full-screen ones (the home panel's tap-anywhere button) left out.
  void controls(GameObject& o, const std::string& path, std::vector<std::pair<std::string, Rect>>& out) {
    if (o.getComponent<Button>() || o.getComponent<Text>()) {
      const Rect r = o.getComponent<RectTransform>()->screenRect();
      if (!inside(window(), r)) out.emplace_back(path, r);
    }
    for (GameObject* c : o.children()) controls(*c, path.empty() ? c->name() : path + "/" + c->name(), out);
  }
  // The banner at the bottom across the window, as high as the network makes it, over no
  // control of the level, panel or home screen and over no part of the field.
  void expectBannerClear(const Rect& fieldRect) {
    const std::optional<Rect> banner = bannerRect();
    ASSERT_TRUE(banner.has_value()) << "no banner shows";
    const Vec2 screen = world.events().screenSize();
    EXPECT_NEAR(banner->min.x, 0.0f, 0.5f);
    EXPECT_NEAR(banner->min.y, 0.0f, 0.5f);
    EXPECT_NEAR(banner->size.x, screen.x, 0.5f);
    EXPECT_NEAR(banner->size.y, AdNetwork::bannerHeight(screen), 0.5f);
    EXPECT_FALSE(overlap(*banner, fieldRect)) << "the banner " << show(*banner) << " on the field " << show(fieldRect);
    for (const char* path : kPanels)
      EXPECT_FALSE(overlap(*banner, rectOf(path))) << path << " " << show(rectOf(path)) << " under the banner";
    // The gift panel's button bar stands in view from the start.
    std::vector<std::pair<std::string, Rect>> all;
    controls(*world.find("Canvas"), "", all);
    ASSERT_GT(all.size(), 50u);
    for (const auto& [path, r] : all) {
      if (path.rfind("GiftPanel/Card/ButtonBar", 0) == 0) {
        EXPECT_TRUE(inside(r, window())) << path << " " << show(r) << " out of the window";
      }
      EXPECT_FALSE(overlap(*banner, r)) << path << " " << show(r) << " under the banner";
    }
  }

  void expectLaidOut() {
    const Vec2 screen = world.events().screenSize();
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    const Rect fieldRect = field();
    EXPECT_TRUE(inside(fieldRect, window())) << "field " << show(fieldRect);
    expectBannerClear(fieldRect);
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
    expectHomeClear();
  }
  // The home panel's texts, top to bottom, inside the window, apart, and clear of the HUD
  // and of every flier of the level below them.
  void expectHomeClear() {
    const char* const home[] = {"Home/Name", "Home/Play", "Home/Tap"};
    const auto flying = fliers();
    for (std::size_t i = 0; i < std::size(home); ++i) {
      const Rect r = rectOf(home[i]);
      EXPECT_TRUE(inside(r, window())) << home[i] << " " << show(r);
      if (i > 0) {
        EXPECT_LE(r.max().y, rectOf(home[i - 1]).min.y + 0.5f) << home[i] << " not below " << home[i - 1];
      }
      for (const char* hudItem : kHud)
        EXPECT_FALSE(overlap(r, rectOf(hudItem))) << home[i] << " on " << hudItem;
      for (const auto& [name, f] : flying)
        EXPECT_FALSE(overlap(r, f)) << home[i] << " " << show(r) << " on " << name << " " << show(f);
    }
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
  const float startHeight = cameraHeight();
  EXPECT_GE(startHeight, ScreenLayout::kTallHeight);
  // Portrait to landscape and back through every shape, within one level scene.
  for (const Screen& s : {Screen{1280, 720}, Screen{600, 800}, Screen{2520, 1080}, Screen{900, 2100},
                          Screen{1024, 768}, Screen{540, 1080}}) {
    world.events().setScreenSize(s.w, s.h);
    run.runFrames(1);
    expectLaidOut();
  }
  EXPECT_FLOAT_EQ(cameraHeight(), startHeight);
}

// With no banner (none filled, or no network) there is no strip: the bottom row stands on the
// window's edge and the field reaches into the room a banner would have taken.
TEST_F(ScreenLayoutTest, NoBannerLeavesNoEmptyStrip) {
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "no fill");
    World w(testing::headlessOptions(3));
    Game g(w);
    w.events().setScreenSize(720, 1280);
    if (offline)
      w.device().setReachability(Device::Reachability::NotReachable);
    else
      w.adNetwork().settings().fill = 0.0f;
    w.settings().setInt("isStart", 1);
    g.bootIntoLevelAfterAdverts();
    HeadlessRunner(w, 60).runSeconds(3.0);
    EXPECT_FALSE(w.find("BannerStrip")->findChild("Banner")->activeSelf());
    EXPECT_EQ(BannerStrip::room(w), 0.0f);
    const float scale = 720.0f / ScreenLayout::kReferenceWidth;
    EXPECT_NEAR(w.find("Canvas/RedoButton")->getComponent<RectTransform>()->screenRect().min.y, 24.0f * scale, 0.5f);
    const float fieldBottom = Camera::main(w)->worldToScreenPoint({0, 0, -11}).y;
    EXPECT_LT(fieldBottom, AdNetwork::bannerHeight({720, 1280}) + ScreenLayout::kBand * scale);
  }
}

// Every shipped level, on every shape: the home panel shows over it, so its texts keep off
// the level's planes, drones and cannon wherever they start.
class HomeOverEveryLevel : public ScreenLayoutTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(HomeOverEveryLevel, HomeTextsClearTheFliers) {
  const Screen s = GetParam();
  world.events().setScreenSize(s.w, s.h);
  ASSERT_GE(game.levels().numbers().size(), 100u);
  for (const int n : game.levels().numbers()) {
    SCOPED_TRACE("level " + std::to_string(n));
    playLevel(n);
    run.runFrames(1);
    expectHomeClear();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeOverEveryLevel, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// The column the home texts stand in: as wished when nothing is in the way; moved the least,
// in order and apart, around what is; none when there is no room.
TEST(StackClear, MovesTheBoxesTheLeastAroundObstacles) {
  const std::vector<ScreenLayout::Stacked> boxes = {{{100, 100}, 700}, {{100, 100}, 500}, {{100, 40}, 380}};
  const struct {
    const char* what;
    std::vector<Rect> obstacles;
    std::vector<float> expected;
  } cases[] = {
      {"nothing in the way", {}, {700, 500, 380}},
      {"beside the column", {{{200, 400}, {50, 400}}}, {700, 500, 380}},
      // Across the middle box's top: it moves down, and pushes the last box down.
      {"across the middle", {{{0, 520}, {200, 40}}}, {700, 468, 376}},
      // Across the top box: it moves up, the others stay.
      {"across the top", {{{-100, 640}, {200, 60}}}, {752, 500, 380}},
      // Room for each box alone, but not for all three in order with their gaps.
      {"no room", {{{0, 0}, {200, 300}}, {{0, 450}, {200, 100}}, {{0, 700}, {200, 300}}}, {}},
  };
  for (const auto& c : cases) {
    const auto ys = ScreenLayout::stackClear(boxes, 50, 0, 1000, 20, c.obstacles);
    if (c.expected.empty()) {
      EXPECT_FALSE(ys.has_value()) << c.what;
      continue;
    }
    ASSERT_TRUE(ys.has_value()) << c.what;
    ASSERT_EQ(ys->size(), boxes.size()) << c.what;
    for (std::size_t i = 0; i < ys->size(); ++i) EXPECT_NEAR((*ys)[i], c.expected[i], 0.01f) << c.what << " box " << i;
  }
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
