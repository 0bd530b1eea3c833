// Pictures and labels: native size from the picture sizes, the override
// picture, fill amounts, fades, and labels localised through their canvas.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiFixture.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Text.h"

namespace sky {
namespace {

using uitest::UiScene;

TEST(Image, NativeSizeComesFromThePictureSizes) {
  UiScene s;
  GameObject& o = s.world.createObject("Skin1", s.canvasObject);
  Image& image = o.addComponent<Image>();
  RectTransform& rt = *o.getComponent<RectTransform>();  // every picture has a rectangle
  rt.setAnchors({0.2f, 0.2f}, {0.8f, 0.8f});               // stretched over the canvas

  image.setNativeSize();  // no picture: nothing changes
  EXPECT_EQ(rt.anchorMax(), Vec2(0.8f, 0.8f));

  image.setSprite("planeImage/skin_3");
  image.setNativeSize();  // not loaded yet: the default size
  EXPECT_EQ(rt.sizeDelta(), PictureSizes::kDefaultSize);
  EXPECT_EQ(rt.anchorMax(), rt.anchorMin());
  EXPECT_EQ(rt.screenRect().size, PictureSizes::kDefaultSize);

  s.world.events().pictureSizes().set("planeImage/skin_3", {64, 48});
  s.world.events().pictureSizes().set("keyUnlock", {30, 40});
  image.setNativeSize();
  EXPECT_EQ(rt.sizeDelta(), Vec2(64, 48));
  image.setOverrideSprite("keyUnlock");  // the override is what is shown, and sized
  EXPECT_EQ(image.activeSprite(), "keyUnlock");
  image.setNativeSize();
  EXPECT_EQ(rt.sizeDelta(), Vec2(30, 40));
  image.setOverrideSprite("");
  EXPECT_EQ(image.activeSprite(), "planeImage/skin_3");
}

TEST(Image, FillAmountIsClampedToZeroOne) {
  UiScene s;
  Image& gauge = s.box("winGiftVolume", {0, 0}, {100, 20}).addComponent<Image>();
  gauge.setType(Image::Type::Filled);
  for (auto [given, kept] : std::map<float, float>{{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {1.7f, 1.0f}}) {
    gauge.setFillAmount(given);
    EXPECT_FLOAT_EQ(gauge.fillAmount(), kept) << "given " << given;
  }
}

TEST(Image, FadeTweenDrivesItsAlpha) {
  UiScene s;
  Image& background = *s.picture("WinPanel", {0, 0}, {1000, 2000}).getComponent<Image>();
  background.setColor({0.2f, 0.4f, 0.6f, 0.0f});
  s.world.tweens().fade(background, 0.8f, 0.5f);
  s.idle(15);
  EXPECT_GT(background.alpha(), 0.0f);
  EXPECT_LT(background.alpha(), 0.8f);
  s.idle(30);
  EXPECT_FLOAT_EQ(background.alpha(), 0.8f);
  EXPECT_EQ(background.color(), Vec4(0.2f, 0.4f, 0.6f, 0.8f));  // the tint is untouched
}

TEST(Text, ShowsTheLocalisedKeyOrTheTextSetLast) {
  UiScene s;
  Text& label = s.box("levelShow", {0, 0}, {300, 80}).addComponent<Text>();
  label.setText("12");
  EXPECT_EQ(label.shownText(), "12");

  label.setLocalisationKey("Level");
  EXPECT_EQ(label.shownText(), "Level");  // no localiser yet: the key itself
  std::string language = "English";
  s.canvas->setLocaliser([&](std::string_view key) {
    return language == "English" ? "EN:" + std::string(key) : "ZH:" + std::string(key);
  });
  EXPECT_EQ(label.shownText(), "EN:Level");
  language = "Chinese";  // a language change shows at once, with no refresh
  EXPECT_EQ(label.shownText(), "ZH:Level");

  label.setText("Level 13");  // code wins over the key
  EXPECT_EQ(label.localisationKey(), "");
  EXPECT_EQ(label.shownText(), "Level 13");
}

// A label below a nested panel still finds the canvas that localises it.
TEST(Text, FindsItsCanvasThroughThePanels) {
  UiScene s;
  GameObject& panel = s.box("SetUp", {0, 0}, {500, 500});
  GameObject& row = s.box("Row", {0, 0}, {500, 100}, &panel);
  Text& label = s.box("Label", {0, 0}, {500, 100}, &row).addComponent<Text>();
  s.canvas->setLocaliser([](std::string_view key) { return std::string(key) + "!"; });
  label.setLocalisationKey("Music");
  EXPECT_EQ(label.canvas(), s.canvas);
  EXPECT_EQ(label.shownText(), "Music!");
}

}  // namespace
}  // namespace sky
