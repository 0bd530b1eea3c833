// Tweens: eases, loops, completion, pause/play/backwards, kill, and time scale.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

// The references point into world, which is declared first so that it exists before they are bound
// and outlives them.
struct Tweens : ::testing::Test {
  World world;
  HeadlessRunner run{world, 10};  // 0.1 s frames
  GameObject& plane = world.createObject("plane");
  Transform& t = plane.transform();
  TweenManager& tweens = world.tweens();
};

TEST_F(Tweens, LinearMoveReachesItsEndOnTimeAndCompletesOnce) {
  int done = 0;
  // Linear over ten frames is one unit a frame, hence 5 after five frames.
  tweens.move(t, {10, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] { ++done; });
  run.runFrames(5);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-4);
  run.runFrames(5);
  EXPECT_NEAR(t.position().x, 10.0f, 1e-4);
  EXPECT_EQ(done, 1);
  // More frames after the end show that the callback does not repeat and that the finished tween
  // has left the manager.
  run.runFrames(5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
  // No setEase here, so the default applies: 1 - (1 - 0.5)^2 = 0.75, which is 6 of the 8 units.
  tweens.moveLocal(t, {0, 0, 8}, 1.0f);
  run.runFrames(5);
  EXPECT_NEAR(t.localPosition().z, 8.0f * 0.75f, 1e-4);  // out-quad at t = 0.5 is 0.75
}

TEST_F(Tweens, OneAxisLeavesTheOthersFree) {
  t.setPosition({1, 2, 3});
  // Two tweens share one transform, so each must write its own axis alone. If one wrote back the
  // whole position it would undo the other's motion or pin z to an old value.
  tweens.moveAxis(t, 1, 4.0f, 1.0f).setEase(Ease::Linear);
  tweens.moveAxis(t, 0, 11.0f, 1.0f).setEase(Ease::Linear);
  run.runFrames(10);
  EXPECT_NEAR(t.position().x, 11.0f, 1e-4);
  EXPECT_NEAR(t.position().y, 4.0f, 1e-4);
  EXPECT_NEAR(t.position().z, 3.0f, 1e-4);
}

TEST_F(Tweens, YoyoLoopsGoThereAndBack) {
  // A loop is one pass, so two yoyo loops are one trip out and one back: 1 after 10 frames, 0.5
  // after 15, and 0 after 20, where the tween ends.
  tweens.moveLocalAxis(t, 1, 1.0f, 1.0f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
  run.runFrames(10);
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-4);
  run.runFrames(5);
  EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-4);
  run.runFrames(5);
  EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-4);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, EndlessRestartLoopsNeverComplete) {
  bool done = false;
  tweens.moveLocalAxis(t, 0, 2.0f, 0.5f).setEase(Ease::Linear).setLoops(-1).onComplete([&] { done = true; });
  run.runFrames(52);  // 5.2 s: 10 runs and 0.2 s into the next
  EXPECT_FALSE(done);
  // 0.2 s into a 0.5 s run is 0.4 of the way, and 0.4 * 2 = 0.8.
  EXPECT_NEAR(t.localPosition().x, 0.8f, 1e-3);
}

TEST_F(Tweens, LoopsCarryLeftoverTime) {
  tweens.moveLocalAxis(t, 0, 1.0f, 0.3f).setEase(Ease::Linear).setLoops(-1);
  run.runFrames(4);  // 0.4 s: one run of 0.3 s and 0.1 s into the second
  // A third of the way through the second run, counted again from the start value and not on top
  // of the 1 already reached.
  EXPECT_NEAR(t.localPosition().x, 1.0f / 3.0f, 1e-4);
}

TEST_F(Tweens, PausePlayAndBackwards) {
  // With auto-kill off the tween outlives its completion, so playBackwards still has something to
  // run.
  Tween tw = tweens.moveLocalAxis(t, 0, 10.0f, 1.0f).setEase(Ease::Linear).setAutoKill(false);
  run.runFrames(4);
  tw.pause();
  // Paused frames add no time to the tween: x holds at 4, and the six frames after play() make up
  // the full second.
  run.runFrames(3);
  EXPECT_NEAR(t.localPosition().x, 4.0f, 1e-4);
  tw.play();
  run.runFrames(6);  // completes at 1 s, kept alive for backwards play
  EXPECT_NEAR(t.localPosition().x, 10.0f, 1e-4);
  tw.playBackwards();
  run.runFrames(3);
  EXPECT_NEAR(t.localPosition().x, 7.0f, 1e-4);
  // Seven frames would reach the start. The rest show that it stops there, at 0, still active but
  // no longer playing.
  run.runFrames(20);
  EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-4);
  EXPECT_TRUE(tw.active());
  EXPECT_FALSE(tw.playing());
}

TEST_F(Tweens, KillStopsWithoutCompletingUnlessAsked) {
  int done = 0;
  Tween a = tweens.moveLocalAxis(t, 0, 10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++done; });
  run.runFrames(3);
  a.kill();
  run.runFrames(10);
  EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-4);
  EXPECT_EQ(done, 0);
  // kill(true) jumps to the end value and calls the callback within the call, before another frame
  // runs. The count of 1 is this tween's alone, as the plain kill above added nothing.
  tweens.moveLocalAxis(t, 2, 5.0f, 1.0f).onComplete([&] { ++done; }).kill(true);
  EXPECT_NEAR(t.localPosition().z, 5.0f, 1e-4);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweens, KillAllOfATargetLeavesOtherTargets) {
  GameObject& other = world.createObject("other");
  tweens.moveLocal(t, {1, 1, 1}, 1.0f);
  tweens.scale(t, {2, 2, 2}, 1.0f);
  tweens.moveLocal(other.transform(), {1, 1, 1}, 1.0f);
  // Takes the game object, although the tweens were made on its transform, and returns how many it
  // ended: the move and the scale.
  EXPECT_EQ(tweens.killAll(plane), 2);
  run.runFrames(10);
  // Killed before their first frame, so the position never left zero.
  EXPECT_EQ(t.localPosition(), Vec3(0.0f));
  EXPECT_NEAR(other.transform().localPosition().x, 1.0f, 1e-4);
}

TEST_F(Tweens, ZeroDurationAppliesAtOnceAndCompletesNextFrame) {
  int done = 0;
  // The value is written inside moveLocal, but completion waits for a frame. The callback is
  // attached after that call returns, so completing within it would come too early to be heard.
  tweens.moveLocal(t, {3, 0, 0}, 0.0f).onComplete([&] { ++done; });
  EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-6);
  run.runFrames(1);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweens, TimeScaleSlowsThem) {
  world.time().setTimeScale(0.2f);
  tweens.moveLocalAxis(t, 0, 1.0f, 1.0f).setEase(Ease::Linear);
  run.runFrames(10);  // 1 real second = 0.2 game seconds
  EXPECT_NEAR(t.localPosition().x, 0.2f, 1e-4);
}

TEST_F(Tweens, CompletionCanStartTheNextSegment) {
  // A path of segments, each tween started by the previous one's completion.
  std::vector<Vec3> path{{1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  // Counts the segments started. The three take 0.6 s, which is six frames, so the seven run below
  // leave one to spare.
  std::size_t next = 0;
  // Refers to itself, next and path by reference, so all three must outlive the last completion.
  std::function<void()> fly = [&] {
    if (next == path.size()) return;
    tweens.move(t, path[next++], 0.2f).setEase(Ease::Linear).onComplete(fly);
  };
  fly();
  run.runFrames(7);
  EXPECT_NEAR(glm::distance(t.position(), Vec3(0, 0, 1)), 0.0f, 1e-4);
}

// A chain of segments started from each other's completion, at several frame rates: every
// link starts at the instant the previous one ended, so the chain keeps continuous time.
struct TweenChains : ::testing::TestWithParam<float> {};

TEST_P(TweenChains, LastAsLongAsTheSumOfTheirSegmentsAtAnyFrameRate) {
  World world;
  HeadlessRunner run{world, GetParam()};
  Transform& t = world.createObject("plane").transform();
  // 40 links of 0.037 s last 1.48 s, which is 44.4 frames at 30 a second.
  constexpr int kLinks = 40;
  constexpr float kLink = 0.037f;  // shorter than a frame at 30 a second, not a multiple of any
  int next = 0, ended = 0;
  std::function<void()> fly = [&] {
    // Reached from the last link's completion, so this notes the frame in which the whole chain
    // ended.
    if (next == kLinks) {
      ended = static_cast<int>(world.time().frameCount());
      return;
    }
    ++next;
    // Link n moves x from n - 1 to n, so the links join into one straight line, and x tells how
    // many links have passed at any moment.
    world.tweens().moveLocalAxis(t, 0, static_cast<float>(next), kLink).setEase(Ease::Linear).onComplete(fly);
  };
  fly();  // made by ordinary code: counts from the next frame
  const std::uint64_t born = world.time().frameCount();
  // Halfway the plane is where continuous motion puts it, not a link per frame behind.
  const int half = static_cast<int>(std::lround(kLinks * kLink / 2.0 * GetParam()));
  run.runFrames(half);
  EXPECT_NEAR(t.localPosition().x, half * run.frameTime() / kLink, 1e-2);
  // The cast drops the fraction, so 2 is added to get past the end: at 30 a second 44 + 2 = 46
  // frames in total, for a chain that needs 45.
  run.runFrames(static_cast<int>(kLinks * kLink * GetParam()) + 2 - half);
  // Still 0 if the chain never finished, which would make the length below meaningless.
  ASSERT_GT(ended, 0);
  const double lasted = (ended - static_cast<double>(born)) * run.frameTime();
  EXPECT_GE(lasted, kLinks * kLink - 1e-4);
  // At 30 a second the end is seen in frame 45, at 1.5 s: not before 1.48 s and less than a frame
  // after it. Starting each link at the frame that noticed the last one would take far longer.
  EXPECT_LT(lasted, kLinks * kLink + run.frameTime());  // within one frame of the sum
  EXPECT_NEAR(t.localPosition().x, static_cast<float>(kLinks), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TweenChains, ::testing::Values(30.0f, 60.0f, 144.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // Test names may hold only letters, digits and underscores, so the rate
                           // is rounded to a whole number first. The text of a float would bring
                           // in a decimal point.
                           return "At" + std::to_string(std::lround(info.param)) + "Fps";
                         });

TEST_F(Tweens, ATweenMadeByOrdinaryCodeStartsCountingInTheNextFrame) {
  run.runFrames(1);
  tweens.moveLocalAxis(t, 0, 1.0f, 0.25f).setEase(Ease::Linear);  // made between frames
  struct Starter : Behaviour {
    std::function<void()> made;
    void update() override {
      // Emptied before the call, so the function runs once although update comes round every
      // frame.
      if (made) std::exchange(made, nullptr)();
    }
  };
  GameObject& other = world.createObject("other");
  auto& starter = other.addComponent<Starter>();
  // Runs from update, inside a frame, so this tween gets none of that frame's 0.1 s. One frame
  // later it is at 0.1 / 0.25 = 0.4, where the first tween was a frame earlier.
  starter.made = [&] { tweens.moveLocalAxis(other.transform(), 0, 1.0f, 0.25f).setEase(Ease::Linear); };
  run.runFrames(1);  // the first tween moves 0.1 s; the second was made in this frame's steps
  EXPECT_NEAR(t.localPosition().x, 0.4f, 1e-4);
  EXPECT_NEAR(other.transform().localPosition().x, 0.0f, 1e-6);
  run.runFrames(1);
  EXPECT_NEAR(other.transform().localPosition().x, 0.4f, 1e-4);
}

TEST_F(Tweens, AnEndlessChainOfEmptyTweensDoesNotHoldTheFrame) {
  // Each completion starts another tween of no length, so working through completions until none
  // are left would never finish the frame.
  std::function<void()> again = [&] { tweens.moveLocalAxis(t, 0, 1.0f, 0.0f).onComplete(again); };
  again();
  run.runFrames(3);  // returns: past a bound the links wait for the next frame
  EXPECT_GE(tweens.count(), 1u);
}

TEST_F(Tweens, EndSilentlyWhenTheirTargetIsDestroyed) {
  int done = 0;
  tweens.moveLocal(t, {1, 0, 0}, 1.0f).onComplete([&] { ++done; });
  world.destroy(plane);
  // Twice the tween's duration, so a completion would have shown by now.
  run.runFrames(20);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, RotationsTakeTheShortWayOrFullTurns) {
  // From 350 to 10 is 20 degrees forwards or 340 back. Halfway along the short way is 0.
  t.setLocalEulerAngles({0, 350, 0});
  tweens.rotateLocal(t, {0, 10, 0}, 1.0f).setEase(Ease::Linear);
  run.runFrames(5);
  const float y = t.localEulerAngles().y;
  // The smaller of the two is the distance from 0 across the wrap: a reading of 359.98 counts as
  // 0.02.
  EXPECT_LT(std::min(y, 360.0f - y), 0.05f);  // through 0, not back through 180

  GameObject& prop = world.createObject("propeller");
  Transform& p = prop.transform();
  std::vector<float> angles;
  // 720 degrees ends in the same orientation as 0, so the short way would not turn at all. This
  // mode keeps both turns, at 72 degrees a frame.
  tweens.rotateLocal(p, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).setEase(Ease::Linear);
  for (int i = 0; i < 10; ++i) {
    run.runFrames(1);
    angles.push_back(p.localEulerAngles().z);
  }
  EXPECT_NEAR(angles[0], 72.0f, 0.05f);
  EXPECT_NEAR(angles[2], 216.0f, 0.05f);
  EXPECT_LT(std::min(angles[4], 360.0f - angles[4]), 0.05f);  // one whole turn in half the time
  // The sixth frame stands at 432 degrees, which reads as 72.
  EXPECT_NEAR(angles[5], 72.0f, 0.05f);
}

TEST_F(Tweens, FadeAndValueTweens) {
  // Has no engine base class: fade takes it by its alpha(), setAlpha() and lifetime().
  struct Picture {
    float a = 1.0f;
    float alpha() const { return a; }
    void setAlpha(float v) { a = v; }
    std::shared_ptr<const Lifetime> lifetime() const { return life; }
    std::shared_ptr<Lifetime> life = std::make_shared<Lifetime>();
  } picture;
  tweens.fade(picture, 0.0f, 1.0f).setEase(Ease::Linear);
  float volume = 0.0f;
  // The lambdas hold volume by reference, so it has to live until the tween ends, here after five
  // frames.
  tweens.value([&] { return volume; }, [&](float v) { volume = v; }, 0.8f, 0.5f).setEase(Ease::Linear);
  run.runFrames(5);
  EXPECT_NEAR(picture.a, 0.5f, 1e-4);
  EXPECT_NEAR(volume, 0.8f, 1e-4);
  // Marks the target as gone. The fade stops at 0.5, where five more frames would have brought it
  // to 0.
  picture.life->alive = false;
  run.runFrames(5);
  EXPECT_NEAR(picture.a, 0.5f, 1e-4);
}

}  // namespace
}  // namespace sky
