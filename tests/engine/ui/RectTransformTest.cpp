// Rectangles from anchors, pivot, size and position through the parent chain,
// with the canvas scale and the transform's own scale and moves.
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.h"
#include "engine/core/TweenManager.h"

namespace sky {
namespace {

using uitest::UiScene;

struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  Vec2 min, size;  // expected, screen pixels
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RectCases : public ::testing::TestWithParam<RectCase> {};

// On the 1000 x 2000 canvas at one pixel per unit.
TEST_P(RectCases, ScreenRectInTheCanvas) {
  const RectCase& c = GetParam();
  UiScene s;
  auto& rt = s.world.createObject("e", s.canvasObject).addComponent<RectTransform>();
  rt.setAnchors(c.anchorMin, c.anchorMax);
  rt.setPivot(c.pivot);
  rt.setSizeDelta(c.sizeDelta);
  rt.setAnchoredPosition(c.position);
  const Rect r = rt.screenRect();
  EXPECT_EQ(r.min, c.min);
  EXPECT_EQ(r.size, c.size);
  EXPECT_EQ(rt.anchoredPosition(), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RectCases,
    ::testing::Values(
        RectCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {450, 975}, {100, 50}},
        RectCase{"CentredMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {30, -40}, {480, 935}, {100, 50}},
        RectCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {10, 20}, {200, 100}},
        RectCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {890, 1890}, {100, 100}},
        RectCase{"OffCentrePivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 100}, {0, 0}, {475, 925}, {100, 100}},
        RectCase{"StretchWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {50, 100}, {900, 1800}},
        RectCase{"StretchMovedOff", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {100, 0}, {100, 0}, {1000, 2000}},
        RectCase{"BarAcrossTheMiddle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 80}, {0, 30}, {0, 1030}, {1000, 80}},
        RectCase{"TopBand", {0, 0.9f}, {1, 1}, {0.5f, 1}, {-20, 0}, {0, 0}, {10, 1800}, {980, 200}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return info.param.name; });

// A child is placed in its parent's rectangle, whose pivot and scale it follows;
// the canvas scale turns units into pixels.
TEST(RectTransform, NestedInAScaledCanvasAndAScaledParent) {
  UiScene s;
  s.canvas->scaler().setScaleFactor(0.5f);  // the canvas is 2000 x 4000 units
  GameObject& panel = s.box("panel", {200, 200}, {800, 800});
  GameObject& child = s.world.createObject("child", &panel);
  auto& rt = child.addComponent<RectTransform>();
  rt.setSizeDelta({20, 20});
  rt.setAnchoredPosition({100, 0});  // right of the panel's centre
  EXPECT_EQ(rt.screenRect(), (Rect{{345, 295}, {10, 10}}));
  EXPECT_EQ(rt.canvasRect(), (Rect{{690, 590}, {20, 20}}));
  EXPECT_EQ(rt.size(), Vec2(20, 20));

  // A pulse of the panel scales it about its pivot (lower left) and carries the child with it.
  panel.transform().setLocalScale({2, 2, 1});
  EXPECT_EQ(panel.getComponent<RectTransform>()->screenRect(), (Rect{{100, 100}, {800, 800}}));
  EXPECT_EQ(rt.screenRect(), (Rect{{590, 490}, {20, 20}}));
  // And the child's own scale about its centre.
  child.transform().setLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(rt.screenRect(), (Rect{{595, 495}, {10, 10}}));
}

// World positions below a canvas are screen pixels, so world-space moves and
// look-ups between elements agree with what is drawn.
TEST(RectTransform, WorldPositionIsTheScreenPivot) {
  UiScene s;
  s.canvas->scaler().setScaleFactor(0.5f);
  GameObject& counter = s.box("counter", {1700, 3800}, {100, 100});
  GameObject& box = s.box("box", {200, 200}, {600, 600});
  GameObject& coin = s.box("coin", {10, 10}, {50, 50}, &box);
  coin.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
  counter.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
  s.canvas->layout();

  const Vec3 target = counter.transform().position();
  EXPECT_NEAR(target.x, 850.0f, 1e-3f);
  EXPECT_NEAR(target.y, 1900.0f, 1e-3f);
  // A flying coin tweened in world space ends over the counter.
  s.world.tweens().move(coin.transform(), target, 0.5f);
  s.idle(40);
  const Rect coinRect = coin.getComponent<RectTransform>()->screenRect();
  EXPECT_NEAR(coinRect.center().x, 850.0f, 1e-2f);
  EXPECT_NEAR(coinRect.center().y, 1900.0f, 1e-2f);
}

// A local move of the transform (a tween, a script) moves the anchored position
// with it, and the layout keeps it across a screen change.
TEST(RectTransform, TransformMovesBecomeAnchoredPositionAndSurviveAResize) {
  UiScene s;
  auto& rt = s.world.createObject("badge", s.canvasObject).addComponent<RectTransform>();
  rt.setAnchors({1, 1}, {1, 1});
  rt.setPivot({1, 1});
  rt.setSizeDelta({100, 100});
  rt.setAnchoredPosition({-10, -10});
  s.canvas->layout();
  s.world.tweens().moveLocal(rt.transform(), rt.transform().localPosition() + Vec3(-40, 0, 0), 0.25f);
  s.idle(20);
  EXPECT_NEAR(rt.anchoredPosition().x, -50.0f, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, -10.0f, 1e-3f);

  s.world.events().setScreenSize(800, 1600);
  const Rect r = rt.screenRect();
  EXPECT_NEAR(r.max().x, 750.0f, 1e-3f);  // still 50 from the right edge
  EXPECT_NEAR(r.max().y, 1590.0f, 1e-3f);
}

// set() does what the four setters one after another do, to the bit: for a new element,
// and for one with children whose transform was moved from outside since its last layout.
TEST(RectTransform, SetAllAtOnceEqualsTheFourSettersInTurn) {
  struct Case {
    const char* name;
    bool withChild, movedFirst;
  };
  for (const Case c : {Case{"new", false, false}, Case{"with a child", true, false}, Case{"moved, with a child", true, true}}) {
    SCOPED_TRACE(c.name);
    UiScene s;
    s.canvas->scaler().setScaleFactor(0.37f);
    GameObject& panel = s.box("panel", {13.3f, 71.9f}, {640.7f, 910.1f});
    panel.transform().setLocalScale({1.3f, 0.7f, 1});
    RectTransform* made[2] = {};
    RectTransform* children[2] = {};
    for (int way = 0; way < 2; ++way) {
      GameObject& o = s.world.createObject("element", &panel);
      RectTransform& rt = RectTransform::of(o);
      if (c.withChild) {
        GameObject& child = s.world.createObject("child", &o);
        RectTransform& crt = RectTransform::of(child);
        crt.setAnchors({0.1f, 0.2f}, {0.7f, 0.9f});
        crt.setSizeDelta({-3.1f, 5.3f});
        children[way] = &crt;
      }
      if (c.movedFirst) o.transform().setLocalPosition({17.7f, -9.1f, 2});
      const Vec2 min{0.13f, 0.31f}, max{0.71f, 0.97f}, pivot{0.29f, 0.83f}, size{-24.3f, 51.7f}, at{-7.9f, 33.1f};
      if (way == 0) {
        rt.setAnchors(min, max);
        rt.setPivot(pivot);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(at);
      } else {
        rt.set(min, max, pivot, size, at);
      }
      made[way] = &rt;
    }
    EXPECT_EQ(made[0]->laidOutRect(), made[1]->laidOutRect());
    EXPECT_EQ(made[0]->transform().localPosition(), made[1]->transform().localPosition());
    EXPECT_EQ(made[0]->anchoredPosition(), made[1]->anchoredPosition());
    EXPECT_EQ(made[0]->screenRect(), made[1]->screenRect());
    if (c.withChild) {
      EXPECT_EQ(children[0]->laidOutRect(), children[1]->laidOutRect());
      EXPECT_EQ(children[0]->screenRect(), children[1]->screenRect());
    }
  }
}

// Moving an element below another parent keeps it where it is on the screen.
TEST(RectTransform, ReparentKeepsTheScreenRect) {
  UiScene s;
  GameObject& left = s.box("left", {0, 0}, {400, 400});
  GameObject& right = s.box("right", {500, 500}, {400, 400});
  GameObject& item = s.box("item", {50, 60}, {10, 10}, &left);
  auto& rt = *item.getComponent<RectTransform>();
  const Rect before = rt.screenRect();
  item.setParent(&right, true);
  const Rect after = rt.screenRect();
  EXPECT_NEAR(after.min.x, before.min.x, 1e-3f);
  EXPECT_NEAR(after.min.y, before.min.y, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().x, -450.0f, 1e-3f);
}

}  // namespace
}  // namespace sky
