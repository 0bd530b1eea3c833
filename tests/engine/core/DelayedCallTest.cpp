// Delayed calls count game time, keep running while their object is
// inactive, and end with their behaviour.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

// Queues calls on a small behaviour that notes the game time of each ring, then moves the world on
// by whole frames and looks at how many rings came and when. The fixture joins a world, a runner
// with 0.02 s frames and one alarm. Time passes only through the runner, so a test queues or
// cancels first and runs afterwards.
class Alarm : public Behaviour {
 public:
  void Ring() { rangAt.push_back(world().time().time()); }
  std::vector<double> rangAt;
};

// Members are built in the order written, and both run and alarm are made from world, so world has
// to stay first.
struct DelayedCalls : ::testing::Test {
  World world;
  HeadlessRunner run{world, 50};  // 0.02 s frames
  Alarm& alarm = world.createObject("alarm").addComponent<Alarm>();
};

TEST_F(DelayedCalls, RunAfterTheirGameSecondsNotBefore) {
  alarm.invoke(&Alarm::Ring, 1.0f, "Ring");
  // 49 frames of 0.02 s make 0.98 s, just short of the delay; the fiftieth reaches 1.0.
  run.runFrames(49);
  EXPECT_TRUE(alarm.rangAt.empty());
  EXPECT_TRUE(alarm.isInvoking("Ring"));
  run.runFrames(1);
  ASSERT_EQ(alarm.rangAt.size(), 1u);
  EXPECT_NEAR(alarm.rangAt[0], 1.0, 1e-6);
  EXPECT_FALSE(alarm.isInvoking("Ring"));
}

TEST_F(DelayedCalls, TimeScaleSlowsThem) {
  world.time().setTimeScale(0.2f);
  alarm.invoke(&Alarm::Ring, 2.0f, "Ring");
  // 9.9 real seconds at scale 0.2 are 1.98 game seconds, so the 2 second call still waits; the
  // last 0.1 brings it to 2.0.
  run.runSeconds(9.9);
  EXPECT_TRUE(alarm.rangAt.empty());
  run.runSeconds(0.1);
  EXPECT_EQ(alarm.rangAt.size(), 1u);
}

TEST_F(DelayedCalls, KeepRunningWhileTheObjectIsInactive) {
  alarm.invoke(&Alarm::Ring, 0.5f, "Ring");
  alarm.gameObject().setActive(false);
  run.runSeconds(1.0);
  EXPECT_EQ(alarm.rangAt.size(), 1u);
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthers) {
  alarm.invoke(&Alarm::Ring, 0.5f, "Ring");
  // The same method under a second name: cancelling has to go by the name given, not by the
  // method, which leaves one ring.
  alarm.invoke(&Alarm::Ring, 0.6f, "Other");
  alarm.cancelInvoke("Ring");
  run.runSeconds(1.0);
  EXPECT_EQ(alarm.rangAt.size(), 1u);
}

TEST_F(DelayedCalls, EndWithTheirBehaviour) {
  alarm.invoke(&Alarm::Ring, 0.5f, "Ring");
  world.destroy(alarm.gameObject());
  run.runSeconds(1.0);  // would crash or ring if the call survived
  // An empty queue shows that the entry itself is gone, not merely passed over when its time came.
  EXPECT_EQ(world.scheduler().count(), 0u);
}

TEST_F(DelayedCalls, ACallQueuedWhileRunningWaitsForALaterFrame) {
  class Chain : public Behaviour {
   public:
    // A zero delay is already due when queued. It must still wait for the next frame, or a method
    // that queued itself this way could hold one frame for ever.
    void First() { invoke(&Chain::Second, 0.0f, "Second"); firstFrame = world().time().frameCount(); }
    void Second() { secondFrame = world().time().frameCount(); }
    std::uint64_t firstFrame = 0, secondFrame = 0;
  };
  Chain& c = world.createObject("chain").addComponent<Chain>();
  c.invoke(&Chain::First, 0.1f, "First");
  run.runSeconds(0.5);
  EXPECT_GT(c.firstFrame, 0u);
  EXPECT_EQ(c.secondFrame, c.firstFrame + 1);
}

}  // namespace
}  // namespace sky
