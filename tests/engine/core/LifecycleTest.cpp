// The lifecycle promises the game relies on: wake order, start order,
// inactive objects, destroy, and deferred scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

namespace sky {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives into a shared journal.
class Recorder : public Behaviour {
 public:
  // The journal is shared by reference, so the order of lines across several objects can be
  // compared; it has to outlive each recorder.
  Recorder(Journal& j, std::string id) : j_(j), id_(std::move(id)) {}
  // The line is written before the callback runs, so whatever the callback creates is logged
  // between this object's wake and its enable.
  void awake() override { j_.push_back(id_ + ".wake"); if (onWake) onWake(); }
  void onEnable() override { j_.push_back(id_ + ".enable"); }
  void start() override { j_.push_back(id_ + ".start"); }
  // Off unless a test asks for it, so that stepping the world does not fill the other journals
  // with update lines.
  void update() override { if (logUpdates) j_.push_back(id_ + ".update"); }
  void onDisable() override { j_.push_back(id_ + ".disable"); }
  void onDestroy() override { j_.push_back(id_ + ".destroy"); }
  std::function<void()> onWake;
  bool logUpdates = false;

 private:
  Journal& j_;
  std::string id_;
};

// Returns the component so the caller can still set onWake or logUpdates. For onWake this works
// only in a scene build, where wakes are held back until the build function has returned;
// elsewhere an active object wakes as the component is added.
Recorder& recorded(World& w, Journal& j, const std::string& id, GameObject* parent = nullptr) {
  return w.createObject(id, parent).addComponent<Recorder>(j, id);
}

TEST(Lifecycle, SceneBuildCreatesEverythingThenWakesInTreeOrder) {
  World w;
  Journal j;
  // The build function is only kept here and runs at the load, so the locals it captures by
  // reference must still be alive then.
  w.scenes().add("Field", [&](World& world) {
    GameObject& a = world.createObject("a");
    j.push_back("built a");
    a.addComponent<Recorder>(j, "a");
    recorded(world, j, "a1", &a);
    recorded(world, j, "b");
    recorded(world, j, "a2", &a);  // made last, but it is a's child: wakes before b
    j.push_back("built all");
  });
  w.loadSceneNow(0);
  // No wake stands between the two "built" lines: waking waits for the whole tree, then goes
  // parent first, each object's enable directly after its wake.
  EXPECT_EQ(j, (Journal{"built a", "built all", "a.wake", "a.enable", "a1.wake", "a1.enable", "a2.wake",
                        "a2.enable", "b.wake", "b.enable"}));
}

TEST(Lifecycle, TemplatePlacedDuringAWakeWakesInsideThatCall) {
  World w;
  Journal j;
  // The template's function fills in a root object that is made for it, and runs again for each
  // placing.
  Template level{"Level/1", [&](GameObject& root) {
                   root.addComponent<Recorder>(j, "level");
                   recorded(root.world(), j, "plane", &root);
                 }};
  w.scenes().add("Game", [&](World& world) {
    Recorder& canvas = recorded(world, j, "canvas");
    // Set after the component was added, yet in time, because no wake runs until this build
    // function is done.
    canvas.onWake = [&] {
      // The call returns only when the copy and its child have woken and been enabled, so the
      // "placed" line follows theirs. The canvas is still inside its own wake, and its enable
      // comes last of all.
      GameObject& placed = world.instantiate(level);
      j.push_back("placed " + placed.name());
    };
    recorded(world, j, "line");
  });
  w.loadSceneNow(0);
  EXPECT_EQ(j, (Journal{"canvas.wake", "level.wake", "level.enable", "plane.wake", "plane.enable",
                        "placed Level/1(Clone)", "canvas.enable", "line.wake", "line.enable"}));
  // Starts come after every wake of the scene, in the order the wakes began.
  j.clear();
  w.step(1.0f / 60);
  EXPECT_EQ(j, (Journal{"canvas.start", "level.start", "plane.start", "line.start"}));
}

TEST(Lifecycle, AllWakesOfASceneComeBeforeAnyStartAndStartsBeforeFirstFrameStep) {
  World w;
  Journal j;
  w.scenes().add("Game", [&](World& world) {
    recorded(world, j, "a").logUpdates = true;
    recorded(world, j, "b").logUpdates = true;
  });
  w.loadSceneNow(0);
  w.step(0.1f);
  w.step(0.1f);
  // Both starts stand between the last enable and the first update, and the second step adds
  // updates alone, since a start runs once.
  EXPECT_EQ(j, (Journal{"a.wake", "a.enable", "b.wake", "b.enable", "a.start", "b.start", "a.update",
                        "b.update", "a.update", "b.update"}));
}

TEST(Lifecycle, ObjectMadeDuringAFrameStepStartsBeforeItsOwnFirstFrameStep) {
  World w;
  Journal j;
  class Spawner : public Behaviour {
   public:
    Spawner(Journal& j) : j_(j) {}
    void update() override {
      // Without this the second step would make another "late" object and add its wake lines to
      // the journal.
      if (done_) return;
      done_ = true;
      recorded(world(), j_, "late").logUpdates = true;
    }
    Journal& j_;
    bool done_ = false;
  };
  w.createObject("spawner").addComponent<Spawner>(j);
  w.step(0.1f);  // spawner starts and updates; "late" wakes at once
  // Made in the middle of the frame steps, the object wakes at once but gets neither its start nor
  // an update in that frame.
  EXPECT_EQ(j, (Journal{"late.wake", "late.enable"}));
  w.step(0.1f);
  EXPECT_EQ(j, (Journal{"late.wake", "late.enable", "late.start", "late.update"}));
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
  World w;
  Journal j;
  GameObject* panel = nullptr;
  w.scenes().add("Game", [&](World& world) {
    panel = &world.createObject("panel");
    // Switched off before the button is added below it, so the button is never active during the
    // load and misses the scene's round of wakes.
    panel->setActive(false);
    recorded(world, j, "button", panel);
  });
  w.loadSceneNow(0);
  w.step(0.1f);
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(panel->child(0)->activeInHierarchy());
  // The wake comes from this call itself, with no step needed.
  panel->setActive(true);
  EXPECT_EQ(j, (Journal{"button.wake", "button.enable"}));
  // Off and on again before any step: the disable and enable repeat, the wake does not, and the
  // start, still owed, comes once at the next step.
  panel->setActive(false);
  panel->setActive(true);
  w.step(0.1f);
  EXPECT_EQ(j, (Journal{"button.wake", "button.enable", "button.disable", "button.enable", "button.start"}));
}

TEST(Lifecycle, DestroyIsImmediateAndEndsDelayedCallsRoutinesAndTweens) {
  World w;
  Journal j;
  class Busy : public Behaviour {
   public:
    explicit Busy(Journal& j) : j_(j) {}
    void start() override {
      invoke(&Busy::Ring, 0.5f, "Ring");
      startRoutine(loop());
      world().tweens().moveLocal(transform(), {5, 0, 0}, 1.0f).onComplete([this] { j_.push_back("tween done"); });
    }
    void Ring() { j_.push_back("ring"); }
    Routine loop() {
      // Never ends by itself, so a routine count of zero can only come from the destroy.
      for (;;) {
        co_await NextFrame{};
        ++ticks;
      }
    }
    Journal& j_;
    int ticks = 0;
  };
  GameObject& o = w.createObject("busy");
  Busy& b = o.addComponent<Busy>(j);
  Handle<GameObject> handle(&o);
  HeadlessRunner run(w, 60);
  // Three frames at 60 fps are 0.05 s: the routine has ticked, but the 0.5 s call and the 1 s
  // tween are both still pending.
  run.runFrames(3);
  EXPECT_GT(b.ticks, 0);
  // The checks that follow run with no step in between, so the handle, the look-up and all three
  // queues must be settled when this call returns. From here on, o and b are no longer valid to
  // use.
  w.destroy(o);
  EXPECT_FALSE(handle);
  EXPECT_EQ(w.find("busy"), nullptr);
  EXPECT_EQ(w.routines().count(), 0u);
  EXPECT_EQ(w.tweens().count(), 0u);
  EXPECT_FALSE(w.scheduler().count());
  // Two seconds pass both the call's and the tween's end, so an empty journal shows that neither
  // outlived the object.
  run.runSeconds(2.0);
  EXPECT_TRUE(j.empty());
}

TEST(Lifecycle, DelayedDestroyHappensAfterItsGameSecondsAtTheEndOfAFrame) {
  World w;
  Journal j;
  Recorder& r = recorded(w, j, "debris");
  Handle<GameObject> h(&r.gameObject());
  w.destroy(r.gameObject(), 0.5f);
  HeadlessRunner run(w, 10);  // 0.1 s frames
  // Four frames reach 0.4 s, short of the 0.5 s delay; the fifth reaches it and the object goes
  // within that frame.
  run.runFrames(4);
  EXPECT_TRUE(h);
  run.runFrames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(j.back(), "debris.destroy");
}

TEST(Lifecycle, SceneLoadHappensAtTheEndOfTheFrameAndCancelsOldDelayedCalls) {
  World w;
  Journal j;
  class Caller : public Behaviour {
   public:
    explicit Caller(Journal& j) : j_(j) {}
    void start() override {
      // This call and the routine wait 0.05 s and the tween lasts 5 s, so after the single 0.01 s
      // step all three are unfinished when the scene changes.
      invoke(&Caller::Late, 0.05f, "Late");
      startRoutine(later());
      // A value tween names no object of its own; the lifetime passed at the end ties it to the
      // caller, so it goes when the caller does.
      world().tweens().value([] { return 0.0f; }, [this](float) { j_.push_back("old tween"); }, 1.0f, 5.0f,
                             gameObject().lifetime());
    }
    Routine later() {
      co_await WaitSeconds{0.05f};
      j_.push_back("old routine ran");
    }
    void update() override {
      if (!asked_) {
        asked_ = true;
        world().loadScene("Next");
        // Written after the request has returned and logged ahead of "next.wake", which shows that
        // the request alone loads nothing.
        j_.push_back("asked");
      }
    }
    void Late() { j_.push_back("late call ran"); }
    Journal& j_;
    bool asked_ = false;
  };
  w.scenes().add("First", [&](World& world) { world.createObject("caller").addComponent<Caller>(j); });
  w.scenes().add("Next", [&](World& world) { recorded(world, j, "next"); });
  w.loadSceneNow(0);
  EXPECT_EQ(w.activeSceneName(), "First");
  w.step(0.01f);  // update asks; the load waits for the frame's end
  EXPECT_EQ(j, (Journal{"asked", "next.wake", "next.enable"}));
  EXPECT_EQ(w.routines().count(), 0u);
  EXPECT_EQ(w.tweens().count(), 0u);
  EXPECT_EQ(w.activeSceneIndex(), 1);
  EXPECT_EQ(w.find("caller"), nullptr);
  // Runs well past the 0.05 s waits, so anything left from the old scene would have had time to
  // write its line.
  HeadlessRunner(w).runSeconds(1.0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "late call ran"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "old routine ran"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "old tween"), 0);
}

TEST(Lifecycle, KeptObjectsLiveAcrossLoads) {
  World w;
  Journal j;
  w.scenes().add("A", [&](World& world) {
    Recorder& ads = recorded(world, j, "ads");
    // Marked during the build, so the mark is in place before a later load clears the scene.
    world.keepAcrossLoads(ads.gameObject());
    recorded(world, j, "level");
  });
  w.scenes().add("B", [](World&) {});
  w.loadSceneNow(0);
  w.loadScene(1);
  // The load by index is deferred like one by name, so a step is needed before the change can be
  // seen.
  w.step(0.1f);
  EXPECT_NE(w.find("ads"), nullptr);
  EXPECT_EQ(w.find("level"), nullptr);
  // The kept object must not be destroyed and remade: finding it by name would not show that, but
  // a destroy line would.
  EXPECT_EQ(std::count(j.begin(), j.end(), "ads.destroy"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "level.destroy"), 1);
}

TEST(Lifecycle, UnknownSceneIsReportedAndNothingChanges) {
  World w;
  std::vector<std::string> errors;
  w.onError([&](const std::string& m) { errors.push_back(m); });
  w.scenes().add("Only", [](World& world) { world.createObject("thing"); });
  w.loadSceneNow(0);
  // An unknown name and an index past the only scene, asked in the same frame, are reported
  // separately, and the step afterwards has nothing to load.
  w.loadScene("Missing");
  w.loadScene(7);
  w.step(0.1f);
  EXPECT_EQ(w.activeSceneName(), "Only");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Missing"), std::string::npos);
}

}  // namespace
}  // namespace sky
