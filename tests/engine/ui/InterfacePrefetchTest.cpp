// Before the first frame the windowed program asks the picture and text services for what
// the canvases show, exactly as the renderer will, so the frame finds it all made.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/PictureSource.h"
#include "engine/render/TextSource.h"
#include "engine/ui/InterfacePrefetch.h"
#include "engine/ui/LabelRequest.h"
#include "engine/ui/Text.h"

namespace sky {
namespace {

struct Pictures : PictureSource {
  std::vector<std::string> asked;
  Bitmap bitmap{1, 1, {255, 255, 255, 255}, 1};
  const Bitmap* picture(std::string_view name) override {
    asked.emplace_back(name);
    return &bitmap;
  }
};

struct Texts : TextSource {
  std::vector<TextRequest> asked;
  Bitmap bitmap{1, 1, {255, 255, 255, 255}, 1};
  const Bitmap* text(const TextRequest& request) override {
    asked.push_back(request);
    return &bitmap;
  }
};

TEST(InterfacePrefetch, AsksForWhatIsShownAtTheCanvasScaleAndNothingHidden) {
  uitest::UiScene scene;
  scene.canvas->scaler().setScaleFactor(2.0f);
  scene.picture("Spinner", {10, 10}, {80, 80}).getComponent<Image>()->setSprite("icon/loading");
  scene.picture("Plain", {10, 100}, {80, 80});  // a coloured rectangle, no picture
  Text& title = scene.box("Title", {0, 200}, {300, 60}).addComponent<Text>();
  title.setText("Skylanes");
  title.setFontSize(30);
  title.setAlignment(TextAlignment::MiddleLeft);
  Text& keyed = scene.box("Keyed", {0, 300}, {300, 60}).addComponent<Text>();
  keyed.setLocalisationKey("loading");
  scene.canvas->setLocaliser([](std::string_view key) { return key == "loading" ? "Loading..." : std::string(key); });
  // Hidden three ways: inactive, see-through, no size.
  GameObject& off = scene.picture("Off", {0, 400}, {50, 50});
  off.getComponent<Image>()->setSprite("icon/off");
  off.setActive(false);
  Image& clear = *scene.picture("Clear", {0, 500}, {50, 50}).getComponent<Image>();
  clear.setSprite("icon/clear");
  clear.setColor({1, 1, 1, 0});
  scene.picture("Flat", {0, 600}, {0, 50}).getComponent<Image>()->setSprite("icon/flat");

  Pictures pictures;
  Texts texts;
  prefetchInterface(scene.world, &pictures, &texts);

  EXPECT_EQ(pictures.asked, std::vector<std::string>{"icon/loading"});
  ASSERT_EQ(texts.asked.size(), 2u);
  EXPECT_EQ(texts.asked[0].text, "Skylanes");
  EXPECT_FLOAT_EQ(texts.asked[0].pixelSize, 60.0f);  // 30 at twice the size
  EXPECT_EQ(texts.asked[0].maxWidth, 600);
  EXPECT_EQ(texts.asked[0].align, TextRequest::Align::Left);
  EXPECT_EQ(texts.asked[1].text, "Loading...");
  // What the renderer asks for when it draws the same label in the same place.
  for (const DrawItem& item : scene.canvas->drawList()) {
    if (item.graphic != &title) continue;
    EXPECT_EQ(labelRequest(title, item.rect), texts.asked[0]);
  }
}

}  // namespace
}  // namespace sky
