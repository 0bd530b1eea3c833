// Frame routines: waits in game time and frames, nesting, and ending with
// their object on destroy or deactivation.
#include <gtest/gtest.h>

#include <stdexcept>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

// Routines here leave their traces in marks and seen, so a test reads off the order and the frame
// of each resumption from plain vectors.
class Walker : public Behaviour {
 public:
  Routine waitThenMark(float seconds) {
    marks.push_back("begin");
    co_await WaitSeconds{seconds};
    // The frame number goes into the text to show which frame resumed the wait: 0.25 s at 0.1 s
    // frames gives "after 3".
    marks.push_back("after " + std::to_string(world().time().frameCount()));
  }
  Routine frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      // Recorded after the wait, so the frame the routine was started in is not listed.
      seen.push_back(world().time().frameCount());
    }
  }
  Routine inner() {
    marks.push_back("inner begin");
    co_await WaitSeconds{0.1f};
    marks.push_back("inner end");
  }
  Routine outer() {
    marks.push_back("outer begin");
    co_await inner();
    marks.push_back("outer end");
  }
  Routine failing() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  // Lives inside a coroutine frame and counts when that frame is destroyed, finished or still
  // suspended. The counter must outlive the frame.
  struct Guard {
    int* count;
    ~Guard() { ++*count; }
  };
  Routine holding(int* destroyed) {
    Guard g{destroyed};
    // Far longer than the test runs, so the guard can go only by the frame being freed early.
    co_await WaitSeconds{100.0f};
  }
  std::vector<std::string> marks;
  std::vector<std::uint64_t> seen;
};

struct Routines : ::testing::Test {
  World world;
  // Members initialise in declaration order: run and walker both need world built before them.
  HeadlessRunner run{world, 10};  // 0.1 s frames
  Walker& walker = world.createObject("walker").addComponent<Walker>();
};

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
  walker.startRoutine(walker.waitThenMark(0.25f));
  EXPECT_EQ(walker.marks, (std::vector<std::string>{"begin"}));
  run.runFrames(2);  // 0.2 s
  EXPECT_EQ(walker.marks.size(), 1u);
  run.runFrames(1);  // 0.3 s >= 0.25 s
  EXPECT_EQ(walker.marks.back(), "after 3");
}

TEST_F(Routines, WaitSecondsCountsGameTime) {
  // A frame is now 0.1 * 0.2 = 0.02 game seconds, so a wait of 0.2 s takes ten frames.
  world.time().setTimeScale(0.2f);
  walker.startRoutine(walker.waitThenMark(0.2f));
  run.runFrames(9);  // 0.18 game seconds
  EXPECT_EQ(walker.marks.size(), 1u);
  run.runFrames(1);
  EXPECT_EQ(walker.marks.size(), 2u);
}

// Waits in a row count from the instant the previous one ended, not from the frame that
// noticed it: at 0.1 s frames, ten waits of 0.15 s end at 1.5 s, not a frame late each.
TEST_F(Routines, WaitsInARowLoseNoTimeToFrameBoundaries) {
  struct Chain : Behaviour {
    double endedAt = -1.0;
    Routine run() {
      for (int i = 0; i < 10; ++i) co_await WaitSeconds{0.15f};
      endedAt = world().time().time();
    }
  };
  Chain& chain = world.createObject("chain").addComponent<Chain>();
  chain.startRoutine(chain.run());
  run.runFrames(14);
  EXPECT_LT(chain.endedAt, 0.0);
  // The second frame is slack. The tolerance still asks for frame 15, as frame 16 would give 1.6.
  run.runFrames(2);
  EXPECT_NEAR(chain.endedAt, 1.5, 1e-3);  // the first frame at or after 1.5 s
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  run.runFrames(1);
  walker.startRoutine(walker.frames(3));
  run.runFrames(4);
  EXPECT_EQ(walker.seen, (std::vector<std::uint64_t>{2, 3, 4}));
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
  walker.startRoutine(walker.outer());
  EXPECT_EQ(walker.marks, (std::vector<std::string>{"outer begin", "inner begin"}));
  // One 0.1 s frame ends the inner wait, and outer goes on in that same frame instead of a frame
  // later.
  run.runFrames(1);
  EXPECT_EQ(walker.marks, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(Routines, EndWhenTheirObjectIsDeactivatedOrDestroyed) {
  int destroyedFrames = 0;
  walker.startRoutine(walker.holding(&destroyedFrames));
  walker.startRoutine(walker.holding(&destroyedFrames));
  // Takes effect at once: the count is checked before another frame runs.
  walker.gameObject().setActive(false);
  EXPECT_EQ(destroyedFrames, 2);  // the suspended frames were freed
  walker.gameObject().setActive(true);
  walker.startRoutine(walker.holding(&destroyedFrames));
  world.destroy(walker.gameObject());
  EXPECT_EQ(destroyedFrames, 3);
  run.runFrames(2);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(Routines, StopEndsOneRoutine) {
  auto a = walker.startRoutine(walker.frames(100));
  walker.startRoutine(walker.waitThenMark(0.1f));
  // Stopped before its first resumption, so seen stays empty, while the two marks show the other
  // routine ran on.
  walker.stopRoutine(a);
  run.runFrames(2);
  EXPECT_TRUE(walker.seen.empty());
  EXPECT_EQ(walker.marks.size(), 2u);
}

TEST_F(Routines, AnErrorEndsTheRoutineAndIsReported) {
  std::vector<std::string> errors;
  world.onError([&](const std::string& m) { errors.push_back(m); });
  // The throw comes after a wait, so it arises while a frame resumes the routine, not inside
  // startRoutine.
  walker.startRoutine(walker.failing());
  run.runFrames(2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_EQ(world.routines().count(), 0u);
}

}  // namespace
}  // namespace sky
