// The paged list: a scripted finger drags it, drag begin and end reach the
// behaviours on the scroll view, and past the ends it stretches and springs back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace sky {
namespace {

using uitest::UiScene;

// Sits on the scroll view like a page slider, noting each drag report and the
// list position it found.
class DragNotes : public Behaviour {
 public:
  struct Note {
    bool begin;
    PointerEvent event;
    float position;
  };
  explicit DragNotes(ScrollRect& list) : list_(list) {}
  void onBeginDrag(const PointerEvent& e) override { notes.push_back({true, e, list_.normalizedPosition()}); }
  void onEndDrag(const PointerEvent& e) override { notes.push_back({false, e, list_.normalizedPosition()}); }
  std::vector<Note> notes;

 private:
  ScrollRect& list_;
};

// A 1000-pixel-wide viewport at y 500..1300 over two pages of 1000 pixels; a
// page toggle on page 0.
struct PagedList : UiScene {
  ScrollRect* list = nullptr;
  RectTransform* content = nullptr;
  DragNotes* notes = nullptr;
  Toggle* slot = nullptr;
  PagedList() {
    GameObject& view = picture("SkinScrollView", {0, 500}, {1000, 800});
    view.addComponent<RectMask>();
    GameObject& c = box("Content", {0, 0}, {2000, 800}, &view);
    content = c.getComponent<RectTransform>();
    picture("RandomPick", {0, 0}, {1000, 800}, &c);
    picture("Keys", {1000, 0}, {1000, 800}, &c);
    slot = &picture("UnLock", {100, 100}, {200, 200}, c.child(0)).addComponent<Toggle>();
    list = &view.addComponent<ScrollRect>();
    list->setContent(content);
    notes = &view.addComponent<DragNotes>(*list);
  }
  // Holds the finger at each x in turn, at the height of the list.
  void holdAt(std::initializer_list<float> xs) {
    for (float x : xs) down({x, 900});
  }
};

TEST(ScrollRect, NormalisedPositionMovesTheContent) {
  PagedList s;
  EXPECT_FLOAT_EQ(s.list->normalizedPosition(), 0.0f);
  s.list->setNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(s.content->screenRect().min.x, -1000.0f);
  s.list->setNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(s.content->screenRect().min.x, -250.0f);
  EXPECT_FLOAT_EQ(s.list->normalizedPosition(), 0.25f);
  EXPECT_EQ(s.content->gameObject().childCount(), 2);
}

TEST(ScrollRect, FingerDragReportsBeginAndEndAndMovesByTheDraggedAmount) {
  PagedList s;
  s.down({800, 900});
  s.holdAt({795, 792});  // within 10 pixels of the press: no drag yet
  EXPECT_TRUE(s.notes->notes.empty());
  EXPECT_FLOAT_EQ(s.list->normalizedPosition(), 0.0f);

  s.holdAt({780});
  ASSERT_EQ(s.notes->notes.size(), 1u);
  const auto& begin = s.notes->notes[0];
  EXPECT_TRUE(begin.begin);
  EXPECT_EQ(begin.event.position, Vec2(780, 900));
  EXPECT_EQ(begin.event.pressPosition, Vec2(800, 900));
  EXPECT_EQ(begin.event.dragged, &s.list->gameObject());
  EXPECT_FLOAT_EQ(begin.position, 0.0f);  // reported before the list moves
  EXPECT_TRUE(s.world.events().dragging());

  s.holdAt({600, 400});
  EXPECT_NEAR(s.list->normalizedPosition(), 0.4f, 1e-5f);  // 400 of the 1000 hidden pixels
  s.up({400, 900});
  ASSERT_EQ(s.notes->notes.size(), 2u);
  const auto& end = s.notes->notes[1];
  EXPECT_FALSE(end.begin);
  EXPECT_EQ(end.event.position, Vec2(400, 900));
  EXPECT_EQ(end.event.pressPosition, Vec2(800, 900));
  EXPECT_NEAR(end.position, 0.4f, 1e-5f);
  EXPECT_FALSE(s.world.events().dragging());

  s.idle(30);  // no inertia: it stays where it was let go
  EXPECT_NEAR(s.list->normalizedPosition(), 0.4f, 1e-5f);
}

TEST(ScrollRect, ASecondDragCarriesOnFromWhereTheFirstLeftOff) {
  PagedList s;
  s.list->setNormalizedPosition(0.5f);
  s.down({300, 900});
  s.holdAt({400, 500});
  s.up({500, 900});
  EXPECT_NEAR(s.list->normalizedPosition(), 0.3f, 1e-5f);
}

TEST(ScrollRect, PastTheEndItStretchesLessThanTheFingerAndSpringsBack) {
  PagedList s;
  s.down({200, 900});
  s.holdAt({300, 400, 500});  // 300 pixels to the right, beyond page 0
  const float stretched = s.list->normalizedPosition();
  EXPECT_LT(stretched, -0.05f);
  EXPECT_GT(stretched, -0.3f);
  s.up({500, 900});
  EXPECT_FLOAT_EQ(s.notes->notes.back().position, stretched);  // the end report sees the overshoot

  s.idle(1);  // a spring, not a jump
  const float first = s.list->normalizedPosition();
  EXPECT_GT(first, stretched);
  EXPECT_LT(first, 0.0f);
  s.idle(5);  // 0.1 s after the lift
  const float after = s.list->normalizedPosition();
  EXPECT_LT(std::abs(after), std::abs(stretched) * 0.5f);
  float highest = after;
  for (int i = 0; i < 24; ++i) {
    s.idle(1);
    highest = std::max(highest, s.list->normalizedPosition());
  }
  EXPECT_LE(highest, 0.0f);  // it never swings past page 0
  EXPECT_NEAR(s.list->normalizedPosition(), 0.0f, 1e-4f);
}

TEST(ScrollRect, ClampedListStopsAtTheEnds) {
  PagedList s;
  s.list->setMovementType(ScrollRect::Movement::Clamped);
  s.down({800, 900});
  s.holdAt({400, 0, -500});
  EXPECT_FLOAT_EQ(s.list->normalizedPosition(), 1.0f);
  s.up({-500, 900});
}

// A drag that starts on a toggle in the list moves the list and takes the click away.
TEST(ScrollRect, DragFromAControlInTheContentCancelsItsClick) {
  PagedList s;
  s.down({200, 700});
  s.down({150, 700});
  s.up({150, 700});
  EXPECT_FALSE(s.slot->isOn());
  EXPECT_EQ(s.notes->notes.size(), 2u);
  EXPECT_NEAR(s.list->normalizedPosition(), 0.05f, 1e-5f);

  s.list->setNormalizedPosition(0.0f);
  s.tap({200, 700});  // a tap still clicks
  EXPECT_TRUE(s.slot->isOn());
}

TEST(ScrollRect, PressOutsideTheListNeverDragsIt) {
  PagedList s;
  s.down({500, 1600});
  s.down({500, 1000});  // slides onto the list
  s.down({100, 1000});
  s.up({100, 1000});
  EXPECT_TRUE(s.notes->notes.empty());
  EXPECT_FLOAT_EQ(s.list->normalizedPosition(), 0.0f);
}

TEST(ScrollRect, WithInertiaItGlidesOnAndSlowsDown) {
  PagedList s;
  s.list->setInertia(true);
  s.down({800, 900});
  s.holdAt({780, 760, 740, 720, 700});
  s.up({700, 900});
  const float letGo = s.list->normalizedPosition();
  s.idle(10);
  const float gliding = s.list->normalizedPosition();
  EXPECT_GT(gliding, letGo);
  const float speed = s.list->velocity();
  s.idle(10);
  EXPECT_LT(std::abs(s.list->velocity()), std::abs(speed));
  s.idle(600);
  EXPECT_FLOAT_EQ(s.list->velocity(), 0.0f);
  EXPECT_LE(s.list->normalizedPosition(), 1.0f);
}

TEST(ScrollRect, DestroyingTheListMidDragEndsTheDragQuietly) {
  PagedList s;
  s.down({800, 900});
  s.holdAt({700});
  ASSERT_TRUE(s.world.events().dragging());
  s.world.destroy(s.list->gameObject());
  EXPECT_FALSE(s.world.events().dragging());
  s.holdAt({600});
  s.up({600, 900});
}

}  // namespace
}  // namespace sky
