// Toggles and exclusive groups: change reports only on real changes, the
// others switched off, and the strict group's last toggle kept on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace sky {
namespace {

using Journal = std::vector<std::string>;

// Three toggles "a", "b", "c" in one group, "a" on; every change is journalled.
struct Pages {
  World world;
  Journal journal;
  ToggleGroup* group = nullptr;
  Toggle* t[3] = {};

  explicit Pages(bool allowSwitchOff = false) {
    GameObject& row = world.createObject("currentIndex");
    group = &row.addComponent<ToggleGroup>();
    group->setAllowSwitchOff(allowSwitchOff);
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
      Toggle& toggle = world.createObject(names[i], &row).addComponent<Toggle>();
      toggle.setIsOnWithoutNotify(i == 0);
      toggle.setGroup(group);
      toggle.onValueChanged([this, name = std::string(names[i])](bool on) {
        journal.push_back(name + (on ? ".on" : ".off"));
      });
      t[i] = &toggle;
    }
  }
  std::vector<bool> states() const { return {t[0]->isOn(), t[1]->isOn(), t[2]->isOn()}; }
};

TEST(Toggle, SwitchingOneOnSwitchesTheOthersOffEachReporting) {
  Pages p;
  p.t[1]->setIsOn(true);
  EXPECT_EQ(p.states(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(p.journal, (Journal{"a.off", "b.on"}));
  EXPECT_EQ(p.group->togglesOn(), (std::vector<Toggle*>{p.t[1]}));
}

// "Switch the toggle on; if it was off, that reports the change at once."
TEST(Toggle, SwitchingOnReportsOnlyWhenItWasOff) {
  Pages p;
  p.t[0]->setIsOn(true);  // already on
  EXPECT_TRUE(p.journal.empty());
  p.t[2]->setIsOn(true);
  EXPECT_EQ(p.journal, (Journal{"a.off", "c.on"}));
  p.t[2]->setIsOn(true);
  EXPECT_EQ(p.journal.size(), 2u);
}

TEST(Toggle, StrictGroupKeepsItsLastToggleOn) {
  Pages p;
  p.t[0]->setIsOn(false);
  p.t[0]->click();
  EXPECT_EQ(p.states(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(p.journal.empty());
  p.t[1]->click();  // a click on an off toggle switches it on
  EXPECT_EQ(p.journal, (Journal{"a.off", "b.on"}));
}

struct ClickCase {
  const char* name;
  bool grouped;
  bool allowSwitchOff;
  bool stillOn;
  Journal journal;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickOnAnOnToggle : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickOnAnOnToggle, SwitchesOffWhenAllowed) {
  const ClickCase& c = GetParam();
  Pages p(c.allowSwitchOff);
  if (!c.grouped) p.t[0]->setGroup(nullptr);
  p.t[0]->click();
  EXPECT_EQ(p.t[0]->isOn(), c.stillOn);
  EXPECT_EQ(p.journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(Groups, ClickOnAnOnToggle,
                         ::testing::Values(ClickCase{"StrictGroup", true, false, true, {}},
                                           ClickCase{"GroupAllowingAllOff", true, true, false, {"a.off"}},
                                           ClickCase{"NoGroup", false, false, false, {"a.off"}}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST(Toggle, WithoutNotifySwitchesTheGroupSilently) {
  Pages p;
  p.t[2]->setIsOnWithoutNotify(true);
  EXPECT_EQ(p.states(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(p.journal.empty());
}

TEST(Toggle, AllOffReportsEveryToggleThatWasOnEvenInAStrictGroup) {
  Pages p;
  p.group->setAllTogglesOff();
  EXPECT_EQ(p.states(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(p.journal, (Journal{"a.off"}));
  EXPECT_FALSE(p.group->anyTogglesOn());
}

TEST(Toggle, JoiningAGroupWhileOnSwitchesTheOthersOffSilently) {
  Pages p;
  Toggle& late = p.world.createObject("d").addComponent<Toggle>();
  late.setIsOnWithoutNotify(true);
  late.setGroup(p.group);
  EXPECT_EQ(p.states(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(late.isOn());
  EXPECT_TRUE(p.journal.empty());
  EXPECT_EQ(p.group->toggles().size(), 4u);
}

TEST(Toggle, DestroyedToggleLeavesItsGroup) {
  Pages p;
  p.world.destroy(p.t[0]->gameObject());
  EXPECT_EQ(p.group->toggles(), (std::vector<Toggle*>{p.t[1], p.t[2]}));
  // With the one that was on gone, the group may be left with none on; the next one on still works.
  p.t[1]->setIsOn(true);
  EXPECT_EQ(p.journal, (Journal{"b.on"}));
}

TEST(Toggle, NonInteractableIgnoresClicksButNotCode) {
  Pages p;
  p.t[1]->setInteractable(false);
  p.t[1]->click();
  EXPECT_FALSE(p.t[1]->isOn());
  p.t[1]->setIsOn(true);
  EXPECT_TRUE(p.t[1]->isOn());
}

TEST(Toggle, CheckMarkIsShownExactlyWhileOn) {
  Pages p;
  GameObject& mark = p.world.createObject("Checkmark", &p.t[1]->gameObject());
  Image& image = mark.addComponent<Image>();
  p.t[1]->setGraphic(&image);
  EXPECT_FALSE(image.enabled());
  p.t[1]->setIsOn(true);
  EXPECT_TRUE(image.enabled());
  p.t[0]->setIsOn(true);
  EXPECT_FALSE(image.enabled());
}

// A listener that switches another toggle on runs inside the first change;
// the group ends with exactly the last one on.
TEST(Toggle, ListenerSwitchingAnotherToggleLeavesOneOn) {
  Pages p;
  p.t[1]->onValueChanged([&](bool on) {
    if (on) p.t[2]->setIsOn(true);
  });
  p.t[1]->setIsOn(true);
  EXPECT_EQ(p.states(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(p.journal, (Journal{"a.off", "b.on", "b.off", "c.on"}));
}

}  // namespace
}  // namespace sky
