// A group's opening and closing motion: fades and grows over its seconds of real time, a
// slowed game or not; a closed group stays drawn while it closes but takes no hits; a
// change of mind half-way goes on from where the motion stands.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/UiGroup.h"

namespace sky {
namespace {

// Puts a card inside a full-screen panel, opens and closes the panel, and reads the result from
// the card's entry in the canvas's draw list. The constructor leaves the panel inactive, so each
// test starts closed and calls setActive itself. The motion is watched by stepping frames at 60 a
// second, so 0.2 seconds is 12 frames and the expected alphas are twelfths.
class UiGroupMotion : public ::testing::Test {
 protected:
  UiGroupMotion() {
    panel = &ui.picture("Panel", {0, 0}, {1000, 2000});
    card = &ui.picture("Card", {300, 800}, {400, 400}, panel);
    panel->addComponent<UiGroup>().setMotion(0.2f, 1.0f);
    card->addComponent<UiGroup>().setMotion(0.2f, 0.9f, false);
    panel->setActive(false);
    ui.idle(1);
  }
  // The card's entry in the draw list, if it is drawn.
  const DrawItem* cardItem() {
    // The pointer handed back points into items, which the next call overwrites, so a test must
    // finish with one entry before it asks for another.
    items = ui.canvas->drawList();
    for (const DrawItem& item : items)
      if (&item.graphic->gameObject() == card) return &item;
    return nullptr;
  }
  // Rounds to the nearest frame, so a product just under a whole number loses none: 0.1 gives 6
  // frames, 0.05 gives 3.
  void advance(float seconds) { ui.idle(static_cast<int>(seconds * 60.0f + 0.5f)); }

  uitest::UiScene ui;
  GameObject* panel = nullptr;
  GameObject* card = nullptr;
  std::vector<DrawItem> items;
};

TEST_F(UiGroupMotion, OpensOverItsSecondsFadingInAndGrowing) {
  panel->setActive(true);
  ui.idle(1);
  const DrawItem* start = cardItem();
  ASSERT_NE(start, nullptr);
  EXPECT_LT(start->alpha, 0.15f);
  EXPECT_GT(start->zoom, 0.9f);
  EXPECT_LT(start->zoom, 0.97f);
  advance(0.1f);
  const DrawItem* half = cardItem();
  EXPECT_NEAR(half->alpha, 0.5f + 1.0f / 12.0f, 0.09f);  // a frame after the half
  advance(0.1f);
  const DrawItem* open = cardItem();
  EXPECT_FLOAT_EQ(open->alpha, 1.0f);
  EXPECT_NEAR(open->zoom, 1.0f, 1e-6f);
  EXPECT_NEAR(open->shown(open->rect).min.x, 300.0f, 1e-3f);
  EXPECT_NEAR(open->shown(open->rect).size.x, 400.0f, 1e-3f);
}

TEST_F(UiGroupMotion, ZoomsAboutTheCardsCentreAndLeavesLayoutAndHitsAlone) {
  panel->setActive(true);
  ui.idle(3);
  const DrawItem* item = cardItem();
  ASSERT_NE(item, nullptr);
  EXPECT_LT(item->zoom, 1.0f);
  EXPECT_NEAR(item->shown(item->rect).center().x, 500.0f, 0.01f);
  EXPECT_NEAR(item->shown(item->rect).center().y, 1000.0f, 0.01f);
  EXPECT_EQ(item->rect.size, Vec2(400, 400)) << "the layout keeps the full size";
  // The point lies 10 units inside the full card's corner. Drawn at a zoom under 0.95 the card
  // begins right of it, as 500 - 200 * 0.95 = 310.
  EXPECT_EQ(ui.world.events().raycastAll({310, 810}).front(), card) << "hits use the full size";
}

TEST_F(UiGroupMotion, ClosingStaysDrawnWithoutHitsThenGoes) {
  panel->setActive(true);
  advance(0.3f);
  panel->setActive(false);
  EXPECT_FALSE(panel->activeSelf()) << "hidden at once";
  ui.idle(1);
  const DrawItem* closing = cardItem();
  ASSERT_NE(closing, nullptr) << "still drawn while it closes";
  EXPECT_FALSE(closing->hits);
  EXPECT_GT(closing->alpha, 0.8f);
  EXPECT_TRUE(ui.world.events().raycastAll({500, 1000}).empty()) << "a closing panel takes no touches";
  advance(0.1f);
  // One frame and then six have closed 7 of the 12 parts, which leaves about 5/12.
  EXPECT_NEAR(cardItem()->alpha, 0.5f - 1.0f / 12.0f, 0.09f);
  advance(0.1f);
  EXPECT_EQ(cardItem(), nullptr) << "gone once closed";
}

TEST_F(UiGroupMotion, ReopenedWhileClosingGoesOnFromWhereItStands) {
  panel->setActive(true);
  advance(0.3f);
  panel->setActive(false);
  advance(0.05f);
  const float before = cardItem()->alpha;
  panel->setActive(true);
  ui.idle(1);
  const DrawItem* again = cardItem();
  EXPECT_TRUE(again->hits);
  EXPECT_GE(again->alpha, before) << "no jump back to closed";
  // Three frames of closing leave about 9/12, so these seven frames reach full; a restart from
  // closed would stand near 7/12.
  advance(0.1f);
  EXPECT_FLOAT_EQ(cardItem()->alpha, 1.0f) << "open again after the part it had closed";
}

TEST_F(UiGroupMotion, RunsOnRealTimeWhenTheGameIsSlowed) {
  ui.world.time().setTimeScale(0.2f);
  panel->setActive(true);
  // Fifteen frames cover the 12 needed. Counted in game time at scale 0.2 they would be 0.05
  // seconds, a quarter of the motion.
  advance(0.25f);
  EXPECT_FLOAT_EQ(cardItem()->alpha, 1.0f);
}

}  // namespace
}  // namespace sky
