// Objects: hierarchy, world and local poses, look-ups, handles, components.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace sky {
namespace {

// Builds small trees of objects, each test in a world of its own, and checks poses, look-ups,
// sibling order, activity, handles and components. Objects are made through the world, which owns
// them; the tests hold plain references, and handles where an object may go away. Most changes are
// checked straight after the call, and the world is stepped only where freed memory or frame steps
// matter. Positions are compared within a small tolerance, since they pass through rotations.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPoseFollowsTheParentChain) {
  World w;
  GameObject& parent = w.createObject("parent");
  GameObject& child = w.createObject("child", &parent);
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale(Vec3(2.0f));
  child.transform().setLocalPosition({0, 0, 1});
  // +z turned 90 degrees about y is +x; scaled by 2.
  expectNear(child.transform().position(), {12, 0, 0});
  // Setting a world position works back through the parent: the offset from it is (0, 3, 0), the
  // turn about y leaves that alone, and halving for the scale gives 1.5.
  child.transform().setPosition({10, 3, 0});
  expectNear(child.transform().localPosition(), {0, 1.5f, 0});
  expectNear(parent.transform().forward(), {1, 0, 0});
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
  const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 135, 0}, {0, 0, 270}, {20, 200, 10}, {0, 359, 0}};
  for (const Vec3& e : cases) {
    const Vec3 back = quatToEuler(eulerToQuat(e));
    // Different angle triples can describe one rotation, so the rotations are compared and not the
    // numbers.
    EXPECT_LT(angleBetween(eulerToQuat(back), eulerToQuat(e)), 0.01f) << e.x << " " << e.y << " " << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The upper end is excluded: a full turn has to come back as 0, not 360.
      EXPECT_LT(back[i], 360.0f);
    }
  }
}

TEST(Transform, LookAtRotateAndDetachKeepingWorldPose) {
  World w;
  GameObject& turret = w.createObject("Turret");
  turret.transform().setPosition({0, 1, 0});
  // The target is at the turret's own height, so the direction is purely +x with no tilt.
  turret.transform().lookAt({5, 1, 0});
  expectNear(turret.transform().forward(), {1, 0, 0});
  turret.transform().rotate(kUp, 90.0f);  // about its own up axis
  // The same turn that takes +z to +x takes +x on to -z.
  expectNear(turret.transform().forward(), {0, 0, -1});

  GameObject& carrier = w.createObject("carrier");
  carrier.transform().setPosition({3, 0, 3});
  carrier.transform().setEulerAngles({0, 45, 0});
  GameObject& piece = w.createObject("piece", &carrier);
  piece.transform().setLocalPosition({0, 0, 2});
  // Taken before the detach for comparison. The carrier is moved and turned 45 degrees, so the
  // piece stands near (4.41, 0, 4.41); keeping its local values on losing the parent would put it
  // at (0, 0, 2).
  const Vec3 before = piece.transform().position();
  const Quat rotBefore = piece.transform().rotation();
  piece.setParent(nullptr);
  expectNear(piece.transform().position(), before);
  EXPECT_LT(angleBetween(piece.transform().rotation(), rotBefore), 0.01f);
  EXPECT_EQ(carrier.childCount(), 0);
}

TEST(GameObject, LookUpsByNameTagPathAndIndex) {
  World w;
  GameObject& canvas = w.createObject("Canvas");
  GameObject& panel = w.createObject("WinPanel", &canvas);
  GameObject& button = w.createObject("Next", &panel);
  GameObject& red1 = w.createObject("plane a");
  red1.setTag("Red");
  GameObject& red2 = w.createObject("plane b");
  red2.setTag("Red");
  // Hides the button from the world's search as well, since it is inactive through its parent.
  panel.setActive(false);

  EXPECT_EQ(canvas.findChild("WinPanel/Next"), &button);  // inactive ones too
  EXPECT_EQ(canvas.findChild("WinPanel/Missing"), nullptr);
  EXPECT_EQ(w.find("Next"), nullptr);                     // the world's find sees active objects only
  EXPECT_EQ(w.find("Canvas"), &canvas);
  EXPECT_EQ(canvas.child(0), &panel);
  // An index past the last child gives null rather than an error.
  EXPECT_EQ(canvas.child(1), nullptr);
  // Both carry the tag; the one made first is returned, until it is switched off and the search
  // moves on to the second.
  EXPECT_EQ(w.findWithTag("Red"), &red1);
  red1.setActive(false);
  EXPECT_EQ(w.findWithTag("Red"), &red2);
  EXPECT_EQ(w.findAllWithTag("Red"), std::vector<GameObject*>{&red2});
  panel.setActive(true);
  EXPECT_EQ(w.find("Canvas/WinPanel/Next"), &button);
}

TEST(GameObject, SiblingOrderCanBeChanged) {
  World w;
  GameObject& root = w.createObject("root");
  GameObject& a = w.createObject("a", &root);
  GameObject& b = w.createObject("b", &root);
  GameObject& c = w.createObject("c", &root);
  EXPECT_EQ(c.siblingIndex(), 2);
  c.setAsFirstSibling();
  EXPECT_EQ(root.children(), (std::vector<GameObject*>{&c, &a, &b}));
  a.setAsLastSibling();
  EXPECT_EQ(root.children(), (std::vector<GameObject*>{&c, &b, &a}));
  // Too large an index is brought down to the last place, which is 2 among three children.
  b.setSiblingIndex(99);
  EXPECT_EQ(b.siblingIndex(), 2);
}

TEST(GameObject, ActiveInHierarchyFollowsParents) {
  World w;
  GameObject& a = w.createObject("a");
  GameObject& b = w.createObject("b", &a);
  GameObject& c = w.createObject("c", &b);
  b.setActive(false);
  // The object's own flag is untouched by its parent; only the combined state changes.
  EXPECT_TRUE(c.activeSelf());
  EXPECT_FALSE(c.activeInHierarchy());
  // Moving the object out from under the inactive parent makes it active again with no call on the
  // object itself.
  c.setParent(&a);
  EXPECT_TRUE(c.activeInHierarchy());
}

TEST(GameObject, CannotBecomeItsOwnDescendant) {
  World w;
  std::vector<std::string> errors;
  w.onError([&](const std::string& m) { errors.push_back(m); });
  GameObject& a = w.createObject("a");
  GameObject& b = w.createObject("b", &a);
  // The parent is refused because it lies below the object: both links stay as they were and one
  // error is reported, so the tree never holds a loop.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(errors.size(), 1u);
}

TEST(Handles, ReportADestroyedObjectAsGone) {
  World w;
  struct Part : Behaviour {};
  GameObject& plane = w.createObject("plane");
  GameObject& wing = w.createObject("wing", &plane);
  Part& part = wing.addComponent<Part>();
  Handle<GameObject> hp(&plane), hw(&wing);
  Handle<Part> hpart(&part);
  // A handle to a derived type converts to one of its base, and has to follow the same object's
  // end.
  Handle<Behaviour> base = hpart;
  // Only the root is destroyed, but the child and its component go with it, and all four handles
  // read empty before any step.
  w.destroy(plane);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hw);
  EXPECT_FALSE(hpart);
  EXPECT_FALSE(base);
  EXPECT_EQ(hw.get(), nullptr);
  w.step(0.1f);  // memory freed; the handles still answer
  EXPECT_FALSE(hw);
}

TEST(Components, FoundByTypeOnTheObjectAndBelow) {
  World w;
  struct Engine : Behaviour {};
  struct Wheel : Behaviour {};
  GameObject& car = w.createObject("car");
  Engine& engine = car.addComponent<Engine>();
  GameObject& front = w.createObject("front", &car);
  Wheel& w1 = front.addComponent<Wheel>();
  GameObject& back = w.createObject("back", &car);
  Wheel& w2 = back.addComponent<Wheel>();
  back.setActive(false);
  EXPECT_EQ(car.getComponent<Engine>(), &engine);
  // This look-up covers the object alone; the wheels sit on its children and need the searches
  // below.
  EXPECT_EQ(car.getComponent<Wheel>(), nullptr);
  EXPECT_EQ(car.getComponentInChildren<Wheel>(), &w1);
  // The inactive child is left out unless the argument asks for it; with true, both come in child
  // order.
  EXPECT_EQ(car.getComponentsInChildren<Wheel>(), std::vector<Wheel*>{&w1});
  EXPECT_EQ(car.getComponentsInChildren<Wheel>(true), (std::vector<Wheel*>{&w1, &w2}));
}

TEST(Components, DisablingRunsDisableAndStopsFrameSteps) {
  World w;
  struct Spinner : Behaviour {
    void update() override { ++frames; }
    void onDisable() override { ++disables; }
    void onEnable() override { ++enables; }
    int frames = 0, disables = 0, enables = 0;
  };
  Spinner& s = w.createObject("s").addComponent<Spinner>();
  w.step(0.1f);
  s.setEnabled(false);
  w.step(0.1f);
  s.setEnabled(true);
  w.step(0.1f);
  // Updates come from the first and third steps only. The two enables are the one on being added
  // and the one on being switched back on.
  EXPECT_EQ(s.frames, 2);
  EXPECT_EQ(s.disables, 1);
  EXPECT_EQ(s.enables, 2);
}

}  // namespace
}  // namespace sky
