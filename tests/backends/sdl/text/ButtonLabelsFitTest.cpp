// Every button label of the level scene, HUD and panels, in all five languages, drawn by
// the game's fonts: on one line inside its rectangle, and clear of the button's icon; every
// other label of the HUD and the panels on one line inside its box; every control large
// enough for a finger, as the interface report lists it. The
// full-screen texts of the advert and start-up screens and the banner's, on every screen
// shape: inside their boxes and well apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "backends/sdl/text/TextRasterizer.h"
#include "engine/adnet/AdNetwork.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceReport.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelRequest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/play/AdsManager.h"
#include "game/play/Middleware.h"
#include "game/support/GameFixture.h"

namespace sky {
namespace {

class ButtonLabelsFit : public testing::GameFixture {
 protected:
  // Every label on a button: the button's own child or one level further down.
  void eachButtonLabel(GameObject& o, const std::function<void(Text&, GameObject& button)>& visit) {
    for (GameObject* child : o.children()) {
      if (Text* t = child->getComponent<Text>()) {
        GameObject* button = o.getComponent<Button>() ? &o : (o.parent() && o.parent()->getComponent<Button>() ? o.parent() : nullptr);
        if (button) visit(*t, *button);
      }
      eachButtonLabel(*child, visit);
    }
  }
  std::string pathOf(const GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
  }
  TextRasterizer fonts;
};

TEST_F(ButtonLabelsFit, EveryButtonLabelFitsOnOneLineBesideItsIcon) {
  for (const Vec2 screen : {Vec2(540, 1080), Vec2(1080, 2400), Vec2(600, 800), Vec2(1280, 720), Vec2(720, 1280),
                            Vec2(400, 640)}) {
    for (std::size_t language = 0; language < Localisation::kLanguages.size(); ++language) {
      world.events().setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      world.settings().setInt("CurrentLanguage", static_cast<int>(language));
      playLevel(1);
      run.runFrames(1);
      SCOPED_TRACE(std::string(Localisation::kLanguages[language]) + " at " + std::to_string(int(screen.x)) + "x" +
                   std::to_string(int(screen.y)));
      int seen = 0;
      eachButtonLabel(*world.find("Canvas"), [&](Text& label, GameObject& button) {
        const Rect rect = RectTransform::of(label.gameObject()).screenRect();
        if (rect.size.x < 2.0f || rect.size.y < 2.0f) return;  // scaled to nothing: not shown in this state
        TextRequest oneLine = labelRequest(label, rect);
        oneLine.maxWidth = 0;  // unwrapped: as wide as the text really is
        const Bitmap* drawn = fonts.text(oneLine);
        if (!drawn) return;
        ++seen;
        const std::string where = pathOf(label.gameObject()) + " \"" + oneLine.text + "\" " +
                                  std::to_string(drawn->width) + "x" + std::to_string(drawn->height) + " in " +
                                  std::to_string(rect.size.x) + "x" + std::to_string(rect.size.y);
        EXPECT_LE(drawn->width, static_cast<int>(rect.size.x) + 1) << where << " wraps";
        EXPECT_LE(drawn->height, static_cast<int>(rect.size.y) + 1) << where << " is taller than its box";
        // Where the text itself lies: its alignment in the box.
        float left = rect.min.x;
        if (oneLine.align == TextRequest::Align::Centre) left = rect.center().x - drawn->width * 0.5f;
        if (oneLine.align == TextRequest::Align::Right) left = rect.max().x - drawn->width;
        const float right = left + static_cast<float>(drawn->width);
        for (GameObject* sibling : label.gameObject().parent()->children()) {
          Image* icon = sibling->getComponent<Image>();
          if (!icon || sibling == &button || icon->sprite().empty() || icon->type() == Image::Type::Sliced || !sibling->activeSelf())
            continue;  // a button's own face is behind its label, not beside it
          const Rect r = RectTransform::of(*sibling).screenRect();
          const bool besideY = r.max().y > rect.min.y && r.min.y < rect.max().y;
          const bool apart = right + 2.0f <= r.min.x || left >= r.max().x + 2.0f;
          EXPECT_TRUE(!besideY || apart) << where << " touches " << sibling->name();
        }
      });
      EXPECT_GT(seen, 10);
    }
  }
}

// The labels of the HUD and of every panel that are not on a button: one line inside their
// boxes. The first level's hints and the missions' descriptions are sentences that wrap.
TEST_F(ButtonLabelsFit, EveryPanelAndHudLabelFitsOnOneLine) {
  for (const Vec2 screen : {Vec2(1280, 720), Vec2(720, 1280), Vec2(400, 640)}) {
    for (std::size_t language = 0; language < Localisation::kLanguages.size(); ++language) {
      world.events().setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      world.settings().setInt("CurrentLanguage", static_cast<int>(language));
      playLevel(1);
      run.runFrames(1);
      SCOPED_TRACE(std::string(Localisation::kLanguages[language]) + " at " + std::to_string(int(screen.x)) + "x" +
                   std::to_string(int(screen.y)));
      int seen = 0;
      std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (o.name() == "GuidePanel" || o.name() == "AdvertScreen" || o.getComponent<Button>()) return;
        if (Text* label = o.getComponent<Text>(); label && !(o.name() == "Text" && o.parent()->name().starts_with("Row"))) {
          const Rect rect = RectTransform::of(o).screenRect();
          TextRequest oneLine = labelRequest(*label, rect);
          oneLine.maxWidth = 0;
          if (const Bitmap* drawn = fonts.text(oneLine); drawn && rect.size.x >= 2.0f) {
            ++seen;
            EXPECT_LE(drawn->width, static_cast<int>(rect.size.x) + 1)
                << pathOf(o) << " \"" << oneLine.text << "\" " << drawn->width << " px in " << rect.size.x;
          }
        }
        for (GameObject* child : o.children()) visit(*child);
      };
      visit(*world.find("Canvas"));
      EXPECT_GT(seen, 10);
    }
  }
}

// Every control on screen, on the HUD and in each panel in turn, as `ui show` lists it: at
// least 44 pixels on its shorter side in a 1280 x 720 window and 64 in a 720 x 1280 one.
TEST_F(ButtonLabelsFit, EveryControlIsLargeEnoughForAFinger) {
  const char* const panels[] = {"", "SettingPanel", "MissionPanel", "WinPanel", "FailedPanel", "SkinPanel/Plane",
                                "GiftPanel", "DailyPanel/DailyLotteryPanel"};
  const struct {
    Vec2 screen;
    double least;
  } sizes[] = {{{1280, 720}, 44.0}, {{720, 1280}, 64.0}};
  for (const auto& size : sizes) {
    world.events().setScreenSize(static_cast<int>(size.screen.x), static_cast<int>(size.screen.y));
    playLevel(1);
    GameObject& canvas = *world.find("Canvas");
    for (const char* name : panels) {
      GameObject* panel = *name ? canvas.findChild(name) : nullptr;
      if (panel) panel->setActive(true);
      run.runFrames(15);
      const nlohmann::ordered_json report = reportInterface(world);
      int controls = 0;
      for (const auto& item : report["items"]) {
        if (!item.contains("interactable")) continue;
        ++controls;
        const double shorter = std::min(item["rect"]["width"].get<double>(), item["rect"]["height"].get<double>());
        EXPECT_GE(shorter, size.least) << item["path"].get<std::string>() << " at " << size.screen.x << "x"
                                       << size.screen.y << (panel ? std::string(" over ") + name : "");
      }
      EXPECT_GE(controls, 8) << (*name ? name : "the HUD");  // the HUD alone has eight
      if (panel) panel->setActive(false);
    }
  }
}

struct Screen {
  int w, h;
  friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.w << "x" << s.h; }
};
// The screen shapes the layout is made for, portrait 3:4 to 9:21 and landscape 4:3 to 21:9.
const Screen kScreens[] = {{540, 1080}, {720, 1280}, {400, 640},   {1080, 2400}, {600, 800},
                           {1280, 720}, {1024, 768}, {2520, 1080}, {900, 2100}};

class FullScreenTextsFit : public ButtonLabelsFit, public ::testing::WithParamInterface<Screen> {
 protected:
  // What a screen shows: each text where its glyphs are drawn, each picture its rectangle.
  struct Shown {
    std::string what;
    Rect rect;
    float textSize;  // pixels; 0 for a picture
  };
  void collect(GameObject& o, std::vector<Shown>& out) {
    if (!o.activeInHierarchy()) return;
    const Rect box = RectTransform::of(o).screenRect();
    if (Text* label = o.getComponent<Text>()) {
      const TextRequest request = labelRequest(*label, box);
      if (const Bitmap* drawn = fonts.text(request)) {
        const std::string what = pathOf(o) + " \"" + request.text + "\"";
        EXPECT_LE(drawn->width, static_cast<int>(box.size.x) + 1) << what << " is wider than its box";
        EXPECT_LE(drawn->height, static_cast<int>(box.size.y) + 1) << what << " is taller than its box";
        const Vec2 size{static_cast<float>(drawn->width), static_cast<float>(drawn->height)};
        out.push_back({what, {box.center() - size * 0.5f, size}, request.pixelSize});
      }
    } else if (Image* picture = o.getComponent<Image>(); picture && !picture->sprite().empty()) {
      out.push_back({pathOf(o), box, 0.0f});
    }
    for (GameObject* child : o.children()) collect(*child, out);
  }
  // Every item inside the window; two items apart by at least half the smaller text's size.
  void expectApart(GameObject& screen, const std::string& state) {
    SCOPED_TRACE(state);
    std::vector<Shown> shown;
    collect(screen, shown);
    EXPECT_GE(shown.size(), 3u);
    const Vec2 window = world.events().screenSize();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect& a = shown[i].rect;
      EXPECT_TRUE(a.min.x >= -0.5f && a.min.y >= -0.5f && a.max().x <= window.x + 0.5f && a.max().y <= window.y + 0.5f)
          << shown[i].what << " leaves the window";
      for (std::size_t j = 0; j < i; ++j) {
        const Rect& b = shown[j].rect;
        const float apart = std::max(std::max(a.min.x - b.max().x, b.min.x - a.max().x),
                                     std::max(a.min.y - b.max().y, b.min.y - a.max().y));
        float sizes[] = {shown[i].textSize, shown[j].textSize};
        const float text = std::max(sizes[0], sizes[1]) == 0.0f ? 0.0f
                           : std::min(sizes[0], sizes[1]) == 0.0f ? std::max(sizes[0], sizes[1])
                                                                   : std::min(sizes[0], sizes[1]);
        EXPECT_GE(apart, text * 0.5f) << shown[i].what << " and " << shown[j].what << " are " << apart
                                      << " px apart";
      }
    }
  }
};

TEST_P(FullScreenTextsFit, AdvertStartUpAndBannerScreensInEveryLanguage) {
  const Screen s = GetParam();
  world.events().setScreenSize(s.w, s.h);
  world.adNetwork().settings().viewerClosesAfter = -1.0f;  // each advert stays until closed
  for (std::size_t language = 0; language < Localisation::kLanguages.size(); ++language) {
    SCOPED_TRACE(std::string(Localisation::kLanguages[language]));
    world.settings().setInt("CurrentLanguage", static_cast<int>(language));
    game.boot();
    run.runFrames(2);
    ASSERT_NE(world.find("Loading"), nullptr);
    expectApart(*world.find("Loading"), "the start-up screen");

    playLevel(1);
    ASSERT_TRUE(world.find("BannerStrip/Banner")->activeInHierarchy());
    expectApart(*world.find("BannerStrip"), "the banner");
    GameObject& advert = *world.find("AdvertScreen");
    walkAdvertScreens([&](const std::string& screen) { expectApart(advert, screen); });
    ASSERT_FALSE(HasFatalFailure());
  }
}

// The gift panel's title, in every language: drawn inside its box, centred on the card, and
// clear of the coin balance and of the best prize below it; the balance clear of the prize.
TEST_P(FullScreenTextsFit, GiftPanelTitleIsCentredAndClearOfTheBalance) {
  const Screen s = GetParam();
  world.events().setScreenSize(s.w, s.h);
  for (std::size_t language = 0; language < Localisation::kLanguages.size(); ++language) {
    SCOPED_TRACE(std::string(Localisation::kLanguages[language]));
    world.settings().setInt("CurrentLanguage", static_cast<int>(language));
    playLevel(1);
    GameObject& gift = *world.find("Canvas")->findChild("GiftPanel");
    gift.setActive(true);
    run.runFrames(1);
    GameObject& card = *gift.findChild("Card");
    const Rect cardRect = RectTransform::of(card).screenRect();
    Text& title = *card.findChild("Title")->getComponent<Text>();
    const Rect box = RectTransform::of(title.gameObject()).screenRect();
    const TextRequest request = labelRequest(title, box);
    const Bitmap* drawn = fonts.text(request);
    ASSERT_NE(drawn, nullptr);
    EXPECT_LE(drawn->width, static_cast<int>(box.size.x) + 1) << "\"" << request.text << "\" is wider than its box";
    EXPECT_NEAR(box.center().x, cardRect.center().x, 1.0f) << "the title stands off the card's middle";
    const Vec2 size{static_cast<float>(drawn->width), static_cast<float>(drawn->height)};
    const Rect text{box.center() - size * 0.5f, size};
    for (const char* other : {"CoinBack", "BestContent"}) {
      const Rect r = RectTransform::of(*card.findChild(other)).screenRect();
      EXPECT_TRUE(r.intersect(text).size.x <= 0.0f || r.intersect(text).size.y <= 0.0f)
          << "\"" << request.text << "\" runs into " << other;
      EXPECT_TRUE(r.min.x >= cardRect.min.x && r.max().x <= cardRect.max().x) << other << " leaves the card";
    }
    const Rect coins = RectTransform::of(*card.findChild("CoinBack")).screenRect();
    const Rect best = RectTransform::of(*card.findChild("BestContent")).screenRect();
    EXPECT_TRUE(coins.intersect(best).size.x <= 0.0f || coins.intersect(best).size.y <= 0.0f)
        << "the coin balance runs into the best prize";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenTextsFit, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace sky
