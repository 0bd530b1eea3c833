// The interface report lists what the canvases put on screen, in window pixels from the top
// left, so that a touch script can tap an item by the rectangle it reads there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceReport.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace sky {
namespace {

using nlohmann::ordered_json;

// A 1000 x 2000 window at one pixel per canvas unit.
struct Screen : uitest::UiScene {
  Button* play = nullptr;
  int clicks = 0;

  Screen() {
    canvas->setLocaliser([](std::string_view key) { return key == "play" ? "Play!" : std::string(key); });
    GameObject& menu = box("Menu", {0, 0}, {1000, 2000});  // holds the button; draws nothing itself
    GameObject& button = picture("Play", {100, 100}, {200, 100}, &menu);
    play = &button.addComponent<Button>();
    play->onClick([this] { ++clicks; });
    box("Label", {0, 0}, {200, 100}, &button).addComponent<Text>().setLocalisationKey("play");
    picture("Locked", {400, 100}, {200, 100}).addComponent<Button>().setInteractable(false);
    GameObject& badge = picture("Badge", {700, 100}, {100, 100});
    badge.addComponent<Text>().setText("3");  // a picture and a label on one object: one item
    picture("Off", {0, 300}, {50, 50}).setActive(false);
    picture("Flat", {0, 400}, {0, 50});
    picture("Away", {1200, 100}, {100, 100});    // right of the window
    picture("Corner", {-50, 1950}, {100, 100});  // half out at the top left
    GameObject& clear = picture("Clear", {0, 500}, {300, 300});
    clear.getComponent<Image>()->setAlpha(0.0f);
    picture("Inside", {10, 10}, {50, 50}, &clear);  // shown, though its parent is see-through
    GameObject& view = box("View", {0, 900}, {200, 200});
    view.addComponent<RectMask>();
    picture("Seen", {0, 0}, {100, 100}, &view);
    picture("Hidden", {250, 0}, {100, 100}, &view);  // in the window, outside the mask
    // A canvas drawn below the first one comes first.
    GameObject& under = world.createObject("Under");
    UiCanvas& c = under.addComponent<UiCanvas>();
    c.scaler().setMode(CanvasScaler::Mode::ConstantPixelSize);
    c.setSortOrder(-1);
    picture("Sky", {0, 0}, {1000, 2000}, &under);
  }

  const ordered_json* item(const ordered_json& report, const std::string& path) {
    for (const auto& i : report.at("items"))
      if (i.at("path") == path) return &i;
    return nullptr;
  }
};

TEST(InterfaceReport, ListsWhatIsOnScreenInDrawingOrderWithWindowRectanglesLabelsAndControls) {
  Screen s;
  const ordered_json report = reportInterface(s.world);

  EXPECT_EQ(report.at("window"), (ordered_json{{"width", 1000}, {"height", 2000}}));
  std::vector<std::string> paths;
  for (const auto& i : report.at("items")) paths.push_back(i.at("path"));
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Under/Sky", "Canvas/Menu/Play", "Canvas/Menu/Play/Label", "Canvas/Locked",
                                      "Canvas/Badge", "Canvas/Corner", "Canvas/Clear/Inside", "Canvas/View/Seen"}));

  const ordered_json* play = s.item(report, "Canvas/Menu/Play");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->at("name"), "Play");
  // Bottom-left 100, 100 in screen pixels is 2000 - 200 from the window's top.
  EXPECT_EQ(play->at("rect"), (ordered_json{{"x", 100.0}, {"y", 1800.0}, {"width", 200.0}, {"height", 100.0}}));
  EXPECT_EQ(play->at("interactable"), true);
  EXPECT_FALSE(play->contains("text"));
  EXPECT_EQ(s.item(report, "Canvas/Menu/Play/Label")->at("text"), "Play!");  // the localised text
  EXPECT_FALSE(s.item(report, "Canvas/Menu/Play/Label")->contains("interactable"));
  EXPECT_EQ(s.item(report, "Canvas/Locked")->at("interactable"), false);
  EXPECT_EQ(s.item(report, "Canvas/Badge")->at("text"), "3");
  EXPECT_EQ(s.item(report, "Canvas/Corner")->at("rect"),
            (ordered_json{{"x", -50.0}, {"y", -50.0}, {"width", 100.0}, {"height", 100.0}}));

  // Disabling a control leaves it on screen but not interactable.
  s.play->setEnabled(false);
  EXPECT_EQ(s.item(reportInterface(s.world), "Canvas/Menu/Play")->at("interactable"), false);
}

TEST(InterfaceReport, ATouchScriptTapAtAnItemsCentrePressesIt) {
  Screen s;
  const ordered_json report = reportInterface(s.world);
  const ordered_json& rect = s.item(report, "Canvas/Menu/Play")->at("rect");
  const double x = rect.at("x").get<double>() + rect.at("width").get<double>() / 2;
  const double y = rect.at("y").get<double>() + rect.at("height").get<double>() / 2;
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  const TouchScript script = TouchScript::parse("0.1 down " + at + "\n0.2 up " + at + "\n", 2000.0f);
  ASSERT_TRUE(script.ok()) << script.error();
  ScriptedPointer finger;
  script.feed(finger);
  s.world.pointer().setSource(&finger);
  s.idle(20);
  EXPECT_EQ(s.clicks, 1);
}

}  // namespace
}  // namespace sky
