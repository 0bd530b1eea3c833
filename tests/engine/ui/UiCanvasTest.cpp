// What the renderer walks: every shown picture and label in tree order, with
// its rectangle and the clip of the masks above it.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace sky {
namespace {

using uitest::UiScene;

std::vector<GameObject*> objectsOf(const std::vector<DrawItem>& items) {
  std::vector<GameObject*> out;
  for (const DrawItem& i : items) out.push_back(&i.graphic->gameObject());
  return out;
}

TEST(UiCanvas, DrawListIsTreeOrderWithRectsAndMaskClips) {
  UiScene s;
  GameObject& back = s.picture("Back", {0, 0}, {1000, 2000});
  GameObject& view = s.picture("View", {100, 100}, {400, 400});
  view.addComponent<RectMask>();
  GameObject& page = s.picture("Page", {0, 0}, {800, 400}, &view);
  GameObject& label = s.box("Label", {10, 10}, {100, 30}, &page);
  label.addComponent<Text>();
  GameObject& hidden = s.picture("Hidden", {0, 0}, {10, 10}, &page);
  hidden.setActive(false);
  GameObject& top = s.picture("Top", {0, 1900}, {1000, 100});

  const std::vector<DrawItem> items = s.canvas->drawList();
  ASSERT_EQ(objectsOf(items), (std::vector<GameObject*>{&back, &view, &page, &label, &top}));
  const Rect screen{{0, 0}, {1000, 2000}};
  const Rect viewRect{{100, 100}, {400, 400}};
  EXPECT_EQ(items[1].rect, viewRect);
  EXPECT_EQ(items[1].clip, screen);  // a mask does not clip itself
  EXPECT_EQ(items[2].rect, (Rect{{100, 100}, {800, 400}}));
  EXPECT_EQ(items[2].clip, viewRect);
  EXPECT_EQ(items[3].rect, (Rect{{110, 110}, {100, 30}}));
  EXPECT_EQ(items[3].clip, viewRect);
  EXPECT_EQ(items[4].clip, screen);
}

TEST(UiCanvas, DisabledOrInactiveCanvasDrawsNothingAndTakesNoHits) {
  UiScene s;
  s.picture("Button", {0, 0}, {100, 100});
  ASSERT_EQ(s.world.events().canvases().size(), 1u);
  s.canvas->setEnabled(false);
  EXPECT_TRUE(s.canvas->drawList().empty());
  EXPECT_TRUE(s.world.events().canvases().empty());
  EXPECT_TRUE(s.world.events().raycastAll({50, 50}).empty());
  s.canvas->setEnabled(true);
  EXPECT_EQ(s.world.events().raycastAll({50, 50}).size(), 1u);
}

// Destroying a canvas (a scene load) removes it from the event system.
TEST(UiCanvas, DestroyedCanvasLeavesTheEventSystem) {
  UiScene s;
  s.picture("Button", {0, 0}, {100, 100});
  s.world.destroy(*s.canvasObject);
  EXPECT_TRUE(s.world.events().canvases().empty());
  EXPECT_TRUE(s.world.events().raycastAll({50, 50}).empty());
  s.idle(2);
}

}  // namespace
}  // namespace sky
