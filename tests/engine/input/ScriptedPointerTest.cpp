// The scripted finger: its timeline sampled at any time, and the world's pointer
// reading it frame by frame as a press, a hold and a release.
#include <gtest/gtest.h>

#include <vector>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"

namespace sky {
namespace {

// Checks a scripted finger at two levels: sampled directly at chosen times, and played through a
// World's pointer. In the world tests the finger is set as the pointer's source before
// HeadlessRunner starts, and the pointer is read after each single frame, because a press or
// release shows for one frame only. The tables hold the expected state for each time or frame.
struct SampleCase {
  double at;
  bool down;
  Vec2 position;
};

TEST(ScriptedPointer, SamplesTheStateAfterTheLastEventAtOrBeforeTheTime) {
  ScriptedPointer finger;
  // Added out of order on purpose: the timeline sorts them.
  finger.up(1.0).down(0.2, {100, 200}).moveTo(0.5, {150, 200}).glideTo(0.9, {150, 600});
  // A move jumps and a glide interpolates: 0.49 still reads x = 100, while 0.7 is halfway from 0.5
  // to 0.9, so y = 200 + 400 / 2 = 400. Before the first event the finger is up at the origin, and
  // after the last it stays where it was lifted.
  for (const SampleCase& c : {SampleCase{0.0, false, {0, 0}}, SampleCase{0.2, true, {100, 200}},
                              SampleCase{0.49, true, {100, 200}}, SampleCase{0.5, true, {150, 200}},
                              SampleCase{0.7, true, {150, 400}}, SampleCase{0.9, true, {150, 600}},
                              SampleCase{1.0, false, {150, 600}}, SampleCase{9.0, false, {150, 600}}}) {
    SCOPED_TRACE(c.at);
    const PointerSample s = finger.sample(c.at);
    EXPECT_EQ(s.down, c.down);
    EXPECT_NEAR(glm::distance(s.position, c.position), 0.0f, 1e-3f);
  }
  EXPECT_EQ(finger.endTime(), 1.0);
}

TEST(ScriptedPointer, EventsAtOneTimeKeepTheOrderTheyWereAddedIn) {
  ScriptedPointer finger;
  finger.down(0.5, {10, 10}).up(0.5).down(0.5, {20, 20});
  // All three events share one time, so the last added must win. A sort that reordered equal times
  // could leave the finger up or at (10, 10).
  EXPECT_TRUE(finger.sample(0.5).down);
  EXPECT_EQ(finger.sample(0.5).position, Vec2(20, 20));
}

TEST(ScriptedPointer, ADragReadsAsPressHoldsAndReleaseFrameByFrame) {
  World w;
  ScriptedPointer finger;
  // Frames of 0.1 s sample at 0.1, 0.2, ...: down in frame 1, up in frame 5.
  finger.drag(0.1, {0, 0}, {400, 800}, 0.4);
  w.pointer().setSource(&finger);
  HeadlessRunner run(w, 10);

  struct Frame {
    bool pressed, held, released;
    Vec2 position;
  };
  std::vector<Frame> seen;
  // The sixth frame shows that the release is not repeated and the position stays.
  for (int i = 0; i < 6; ++i) {
    run.runFrames(1);
    const Pointer& p = w.pointer();
    seen.push_back({p.pressed(), p.held(), p.released(), p.position()});
  }
  const std::vector<Frame> expected{{true, true, false, {0, 0}},      {false, true, false, {100, 200}},
                                    {false, true, false, {200, 400}}, {false, true, false, {300, 600}},
                                    {false, false, true, {400, 800}}, {false, false, false, {400, 800}}};
  // Stops here on a mismatch, since the loop below indexes both lists by one count.
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(seen[i].pressed, expected[i].pressed);
    EXPECT_EQ(seen[i].held, expected[i].held);
    EXPECT_EQ(seen[i].released, expected[i].released);
    EXPECT_NEAR(glm::distance(seen[i].position, expected[i].position), 0.0f, 0.01f);
  }
}

TEST(ScriptedPointer, ATapIsOnePressAndOneRelease) {
  World w;
  ScriptedPointer finger;
  // The finger lifts at 0.05 + 0.035 = 0.085. With 0.02 s frames the press shows at 0.06 and the
  // release at 0.10.
  finger.tap(0.05, {30, 40}, 0.035);
  w.pointer().setSource(&finger);
  HeadlessRunner run(w, 50);
  int presses = 0, releases = 0, heldFrames = 0;
  for (int i = 0; i < 20; ++i) {
    run.runFrames(1);
    presses += w.pointer().pressed();
    releases += w.pointer().released();
    heldFrames += w.pointer().held();
  }
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(heldFrames, 2);  // frames sampled at 0.06 and 0.08; up at 0.085
}

}  // namespace
}  // namespace sky
