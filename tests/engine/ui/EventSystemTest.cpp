// The finger on the interface: hits topmost first, clicks that need press and
// release on the same control, blocking controls, selection and clean-up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace sky {
namespace {

using uitest::UiScene;

// Two buttons side by side, A at x 100..300 and B at x 400..600, y 100..200,
// each counting its clicks.
struct TwoButtons : UiScene {
  Button* a = nullptr;
  Button* b = nullptr;
  int clicksA = 0;
  int clicksB = 0;
  TwoButtons() {
    a = &picture("A", {100, 100}, {200, 100}).addComponent<Button>();
    b = &picture("B", {400, 100}, {200, 100}).addComponent<Button>();
    a->onClick([this] { ++clicksA; });
    b->onClick([this] { ++clicksB; });
  }
};

TEST(EventSystem, TapOnAButtonClicksItOnce) {
  TwoButtons s;
  s.down({150, 150});
  EXPECT_EQ(s.clicksA, 0);  // nothing on the press
  s.up({150, 150});
  EXPECT_EQ(s.clicksA, 1);
  EXPECT_EQ(s.clicksB, 0);
}

TEST(EventSystem, ClickNeedsPressAndReleaseOnTheSameControl) {
  TwoButtons s;
  s.down({150, 150});  // press on A, release on B
  s.up({450, 150});
  s.down({700, 150});  // press on nothing, release on A
  s.up({150, 150});
  EXPECT_EQ(s.clicksA, 0);
  EXPECT_EQ(s.clicksB, 0);

  s.down({150, 150});  // press on A, out over B, back, release on A
  s.down({450, 150});
  s.down({800, 900});
  s.down({250, 180});
  s.up({250, 180});
  EXPECT_EQ(s.clicksA, 1);
  EXPECT_EQ(s.clicksB, 0);
}

// The control that clicks is the nearest one above the topmost hit: a label
// on a button clicks the button.
TEST(EventSystem, LabelOnAButtonClicksTheButton) {
  TwoButtons s;
  GameObject& label = s.box("Text", {10, 10}, {50, 50}, &s.a->gameObject());
  label.addComponent<Text>().setText("Go");
  EXPECT_EQ(s.world.events().raycastAll({120, 120}).front(), &label);
  s.tap({120, 120});
  EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, NonInteractableButtonBlocksButNeverClicks) {
  TwoButtons s;
  // A disabled button over B, as the shop button during a flight.
  GameObject& cover = s.picture("Cover", {400, 100}, {200, 100});
  Button& blocked = cover.addComponent<Button>();
  int blockedClicks = 0;
  blocked.onClick([&] { ++blockedClicks; });
  blocked.setInteractable(false);

  s.down({450, 150});
  EXPECT_TRUE(s.world.events().isPointerOverInterface());
  EXPECT_EQ(s.world.events().selected(), nullptr);
  s.up({450, 150});
  EXPECT_EQ(blockedClicks, 0);
  EXPECT_EQ(s.clicksB, 0);  // the button below gets nothing either

  blocked.setInteractable(true);
  s.tap({450, 150});
  EXPECT_EQ(blockedClicks, 1);
}

// A button switched off between press and release does not click.
TEST(EventSystem, InteractableIsCheckedAtTheRelease) {
  TwoButtons s;
  s.down({150, 150});
  s.a->setInteractable(false);
  s.up({150, 150});
  EXPECT_EQ(s.clicksA, 0);
}

struct HiddenCase {
  const char* name;
  void (*hide)(GameObject& element, GameObject& parent);
};

void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

class HitTestPassesOver : public ::testing::TestWithParam<HiddenCase> {};

// A panel with one picture on it, hidden in different ways; a picture below stays hit.
TEST_P(HitTestPassesOver, HiddenElements) {
  UiScene s;
  GameObject& below = s.picture("Below", {0, 0}, {500, 500});
  GameObject& panel = s.box("Panel", {0, 0}, {500, 500});
  GameObject& element = s.picture("Element", {100, 100}, {100, 100}, &panel);
  ASSERT_EQ(s.world.events().raycastAll({150, 150}), (std::vector<GameObject*>{&element, &below}));
  GetParam().hide(element, panel);
  EXPECT_EQ(s.world.events().raycastAll({150, 150}), (std::vector<GameObject*>{&below}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HitTestPassesOver,
    ::testing::Values(
        HiddenCase{"Inactive", [](GameObject& e, GameObject&) { e.setActive(false); }},
        HiddenCase{"UnderAnInactiveParent", [](GameObject&, GameObject& p) { p.setActive(false); }},
        HiddenCase{"NotARaycastTarget", [](GameObject& e, GameObject&) { e.getComponent<Image>()->setRaycastTarget(false); }},
        HiddenCase{"ImageSwitchedOff", [](GameObject& e, GameObject&) { e.getComponent<Image>()->setEnabled(false); }},
        HiddenCase{"MovedAway", [](GameObject& e, GameObject&) { e.getComponent<RectTransform>()->setAnchoredPosition({300, 300}); }},
        HiddenCase{"ScaledToNothing", [](GameObject& e, GameObject&) { e.transform().setLocalScale(Vec3(0.0f)); }}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

TEST(EventSystem, HitsComeTopmostFirst) {
  UiScene s;
  GameObject& back = s.picture("Back", {0, 0}, {1000, 1000});
  GameObject& card = s.picture("Card", {100, 100}, {300, 300}, &back);
  GameObject& icon = s.picture("Icon", {50, 50}, {100, 100}, &card);
  GameObject& later = s.picture("LaterSibling", {0, 0}, {200, 200}, &back);
  EXPECT_EQ(s.world.events().raycastAll({180, 180}), (std::vector<GameObject*>{&later, &icon, &card, &back}));
  // Moving a sibling changes the order.
  later.setAsFirstSibling();
  EXPECT_EQ(s.world.events().raycastAll({180, 180}), (std::vector<GameObject*>{&icon, &card, &later, &back}));
  EXPECT_TRUE(s.world.events().raycastAll({700, 1500}).empty());
}

TEST(EventSystem, LaterCanvasesAndHigherSortOrdersAreOnTop) {
  UiScene s;
  GameObject& hud = s.picture("Hud", {0, 0}, {500, 500});
  GameObject& popupRoot = s.world.createObject("Popup");
  UiCanvas& popup = popupRoot.addComponent<UiCanvas>();
  popup.scaler().setMode(CanvasScaler::Mode::ConstantPixelSize);
  GameObject& dialog = s.picture("Dialog", {0, 0}, {500, 500}, &popupRoot);
  EXPECT_EQ(s.world.events().raycastAll({10, 10}), (std::vector<GameObject*>{&dialog, &hud}));
  s.canvas->setSortOrder(5);
  EXPECT_EQ(s.world.events().raycastAll({10, 10}), (std::vector<GameObject*>{&hud, &dialog}));
  EXPECT_EQ(s.world.events().canvases(), (std::vector<UiCanvas*>{&popup, s.canvas}));
  popupRoot.setActive(false);
  EXPECT_EQ(s.world.events().raycastAll({10, 10}), (std::vector<GameObject*>{&hud}));
}

// The viewport of a list hides and shields the items scrolled out of it.
TEST(EventSystem, MaskedElementsTakeNoHitsOutsideTheMask) {
  UiScene s;
  GameObject& view = s.box("Viewport", {0, 0}, {400, 400});
  view.addComponent<RectMask>();
  GameObject& inside = s.picture("Inside", {0, 0}, {300, 300}, &view);
  GameObject& outside = s.picture("Outside", {500, 0}, {300, 300}, &view);
  EXPECT_EQ(s.world.events().raycastAll({100, 100}), (std::vector<GameObject*>{&inside}));
  EXPECT_TRUE(s.world.events().raycastAll({600, 100}).empty());
  view.getComponent<RectMask>()->setEnabled(false);
  EXPECT_EQ(s.world.events().raycastAll({600, 100}), (std::vector<GameObject*>{&outside}));
}

TEST(EventSystem, PointerOverInterfaceFollowsTheFinger) {
  TwoButtons s;
  s.down({700, 1500});
  EXPECT_FALSE(s.world.events().isPointerOverInterface());
  s.down({150, 150});
  EXPECT_TRUE(s.world.events().isPointerOverInterface());
}

// The selected object is the pressed control, already when its click runs;
// pressing where there is no control clears it.
TEST(EventSystem, PressSelectsTheControlBeforeItsChangeReport) {
  UiScene s;
  GameObject& slot = s.box("Slot", {0, 0}, {200, 200});
  GameObject& unlock = s.picture("UnLock", {0, 0}, {200, 200}, &slot);
  Toggle& toggle = unlock.addComponent<Toggle>();
  GameObject* selectedAtChange = nullptr;
  toggle.onValueChanged([&](bool) { selectedAtChange = s.world.events().selected(); });

  s.tap({50, 50});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(selectedAtChange, &unlock);
  EXPECT_EQ(s.world.events().selected(), &unlock);
  s.tap({900, 1900});
  EXPECT_EQ(s.world.events().selected(), nullptr);
}

TEST(EventSystem, ControlDestroyedDuringThePressDoesNotClick) {
  TwoButtons s;
  s.down({150, 150});
  s.world.destroy(s.a->gameObject());
  s.up({150, 150});
  EXPECT_EQ(s.clicksA, 0);
  // A listener that destroys its own button (closing a panel) is safe.
  s.b->onClick([&] { s.world.destroy(s.b->gameObject()); });
  s.tap({450, 150});
  EXPECT_EQ(s.clicksB, 1);
  s.tap({450, 150});
  EXPECT_EQ(s.clicksB, 1);
  EXPECT_TRUE(s.world.events().raycastAll({450, 150}).empty());
}

}  // namespace
}  // namespace sky
