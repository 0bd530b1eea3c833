// The stages of one frame and the fixed physics step.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"
#include "engine/time/FrameSystem.h"

namespace sky {
namespace {

using Journal = std::vector<std::string>;

// Sets one of each kind of deferred work going from start, so a single behaviour marks most stages
// of a frame. The journal is held by reference and must outlive the object.
class Stages : public Behaviour {
 public:
  explicit Stages(Journal& j) : j_(j) {}
  void start() override {
    j_.push_back("start");
    invoke(&Stages::Delayed, 0.0f, "Delayed");
    startRoutine(routine());
    // Ten seconds is far longer than the two steps of the test, so the tween is still running in
    // the second one and writes its line there.
    world().tweens().value([] { return 0.0f; }, [this](float) { j_.push_back("tween"); }, 1.0f, 10.0f);
  }
  void fixedUpdate() override { j_.push_back("physics step"); }
  void update() override { j_.push_back("frame step"); }
  void Delayed() { j_.push_back("delayed call"); }
  Routine routine() {
    // The wait comes before the line is written, so the line belongs to the frame after start.
    co_await NextFrame{};
    j_.push_back("routine");
  }

 private:
  Journal& j_;
};

// Marks the stages that a frame offers to its systems, which no behaviour hook would show: before
// the starts, beside the physics step, after the frame step and at the very end.
class Probe : public FrameSystem {
 public:
  explicit Probe(Journal& j) : j_(j) {}
  void beginFrame(const FrameStep&) override { j_.push_back("sample pointer"); }
  void physicsStep(const FrameStep&) override { j_.push_back("physics world"); }
  void interfaceEvents(const FrameStep&) override { j_.push_back("interface events"); }
  void endFrame(const FrameStep&) override { j_.push_back("draw"); }

 private:
  Journal& j_;
};

TEST(FrameOrder, StagesRunInTheirFixedOrder) {
  World world;
  Journal j;
  Probe probe(j);
  world.addSystem(probe);
  world.createObject("o").addComponent<Stages>(j);
  world.step(0.02f);
  // The delayed call queued in start with no delay runs in this same frame, after the interface
  // events, while the routine and the tween begun there first show in the next.
  EXPECT_EQ(j, (Journal{"sample pointer", "start", "physics step", "physics world", "frame step",
                        "interface events", "delayed call", "draw"}));
  j.clear();
  world.step(0.02f);
  EXPECT_EQ(j, (Journal{"sample pointer", "physics step", "physics world", "frame step", "interface events",
                        "routine", "tween", "draw"}));
}

TEST(FrameOrder, PhysicsStepsEveryFiftiethOfAGameSecond) {
  struct Counter : Behaviour {
    void fixedUpdate() override {
      ++steps;
      // Inside a physics step the clock gives the fixed step, whatever the length of the frame
      // around it.
      EXPECT_FLOAT_EQ(world().time().deltaTime(), 0.02f);
    }
    int steps = 0;
  };
  // Steps follow game time, not frames: 1 s at scale 0.2 is 0.2 game seconds, and 0.2 / 0.02 gives
  // 10 steps, while 0.5 s at 144 fps gives 25.
  const struct {
    float fps;
    float scale;
    double seconds;
    int steps;
  } cases[] = {{60, 1.0f, 1.0, 50}, {50, 1.0f, 2.0, 100}, {30, 1.0f, 1.0, 50}, {60, 0.2f, 1.0, 10}, {144, 1.0f, 0.5, 25}};
  for (const auto& c : cases) {
    World world;
    Counter& counter = world.createObject("c").addComponent<Counter>();
    world.time().setTimeScale(c.scale);
    // The counter is not reset after this, so any physics step taken here would count towards the
    // total.
    world.step(0.0f);  // the start step
    HeadlessRunner(world, c.fps).runSeconds(c.seconds);
    EXPECT_EQ(counter.steps, c.steps) << c.fps << " fps, scale " << c.scale;
  }
}

TEST(FrameOrder, GameTimeIsRealTimeTimesTheScale) {
  World world;
  HeadlessRunner run(world, 60);
  run.runSeconds(1.0);
  world.time().setTimeScale(0.2f);
  run.runSeconds(2.0);
  // One second at full scale and two at 0.2 make 1.0 + 0.4 = 1.4 game seconds; the unscaled clock
  // counts all 3.
  EXPECT_NEAR(world.time().time(), 1.4, 1e-4);
  EXPECT_NEAR(world.time().unscaledTime(), 3.0, 1e-4);
}

// Calls its frame step only while awake: it rests after each one until woken.
class Sleeper : public Behaviour {
 public:
  explicit Sleeper(Journal& j) : j_(j) {}
  void update() override {
    j_.push_back("sleeper " + std::to_string(world().time().frameCount()));
    restUpdates();
  }
  void wake() { wakeUpdates(); }

 private:
  Journal& j_;
};

class Waker : public Behaviour {
 public:
  // Takes a reference to the test's pointer, not its value: the sleeper is made after the waker,
  // so the pointer is still null here and is filled in before the first step.
  Waker(Journal& j, Sleeper*& sleeper) : j_(j), sleeper_(sleeper) {}
  void update() override {
    const auto frame = world().time().frameCount();
    j_.push_back("waker " + std::to_string(frame));
    if (frame == 3) sleeper_->wake();
  }

 private:
  Journal& j_;
  Sleeper*& sleeper_;
};

TEST(FrameOrder, ARestingBehaviourIsPassedByUntilWokenAndAWakeEarlierInTheFrameCountsAtOnce) {
  World world;
  Journal j;
  Sleeper* sleeper = nullptr;
  // The waker is made first and so updates first. That order lets its wake in frame 3 reach the
  // sleeper within the same frame.
  world.createObject("waker").addComponent<Waker>(j, sleeper);
  sleeper = &world.createObject("sleeper").addComponent<Sleeper>(j);
  for (int i = 0; i < 5; ++i) world.step(0.02f);
  // The sleeper runs in frame 1 and rests through 2. Woken in 3, it runs once and rests again, so
  // one wake buys one frame step.
  EXPECT_EQ(j, (Journal{"waker 1", "sleeper 1", "waker 2", "waker 3", "sleeper 3", "waker 4", "waker 5"}));
}

}  // namespace
}  // namespace sky
