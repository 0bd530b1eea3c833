// The window put away (focus lost, minimised, hidden): game time, a flight and delayed calls
// hold, no frame is drawn, the game hears of it; back, it goes on where it was without
// stepping the time away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "backends/sdl/WindowedRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

constexpr double kStep = 1.0 / 60.0;

void pushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);  // safe from any thread
}

// Puts the window away on its tenth step, and hears the pause reports.
struct GoesAway : Behaviour {
  Uint8 event = 0;
  int steps = 0;
  std::vector<bool> heard;
  void update() override {
    if (++steps == 10) pushWindowEvent(event);
  }
  void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

struct Away {
  Uint8 away, back;
  const char* name;
};

class WindowPause : public ::testing::TestWithParam<Away> {};

TEST_P(WindowPause, GameTimeAndAFlightHoldWhileAwayAndGoOnAfterWithoutCatchingUp) {
  World w;
  GameObject& plane = w.createObject("plane");
  w.tweens().move(plane.transform(), Vec3(100.0f, 0.0f, 0.0f), 100.0f);
  GoesAway& goes = w.createObject("goes").addComponent<GoesAway>();
  goes.event = GetParam().away;
  bool called = false;
  w.scheduler().schedule(goes, 0.3, "late", [&] { called = true; });

  struct Moment {
    double time = -1.0;
    float x = -1.0f;
    std::size_t frames = 0;
    bool called = false;
  } paused, resumed;
  std::vector<double> shownAt;  // game time of every frame handed to the screen
  std::thread back;
  WindowOptions options;
  options.width = 135;
  options.height = 270;
  options.seconds = 0.5;
  options.onFrameShown = [&] { shownAt.push_back(w.time().time()); };
  options.onPause = [&](bool on) {
    Moment& m = on ? paused : resumed;
    m = {w.time().time(), plane.transform().position().x, shownAt.size(), called};
    // Longer away than the longest frame the window would ever step at once.
    if (on)
      back = std::thread([event = GetParam().back] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        pushWindowEvent(event);
      });
  };
  const WindowedResult result = runWindowed(w, options);
  if (back.joinable()) back.join();
  ASSERT_EQ(result.exitCode, 0) << result.error;

  ASSERT_GE(paused.time, 0.0) << "never paused";
  ASSERT_GE(resumed.time, 0.0) << "never resumed";
  EXPECT_GE(paused.time, 10 * kStep - 1e-6);  // at the end of the frame that put it away
  EXPECT_EQ(resumed.time, paused.time);
  EXPECT_EQ(resumed.x, paused.x);
  EXPECT_EQ(resumed.frames, paused.frames) << "frames were drawn while away";
  EXPECT_FALSE(resumed.called);
  EXPECT_EQ(goes.heard, (std::vector<bool>{true, false}));

  // The first frame back is a step or two past the last one before, not the burst of six a
  // window would step to catch up after a long frame.
  ASSERT_GT(shownAt.size(), paused.frames);
  ASSERT_GT(paused.frames, 0u);
  EXPECT_LE(shownAt[paused.frames] - shownAt[paused.frames - 1], 2 * kStep + 1e-6);
  // Then it goes on to the end of the run, counted in game steps.
  EXPECT_NEAR(w.time().time(), 0.5, kStep);
  EXPECT_GT(plane.transform().position().x, resumed.x + 0.1f);
  EXPECT_TRUE(called);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowPause,
                         ::testing::Values(Away{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, "Focus"},
                                           Away{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, "Minimised"},
                                           Away{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, "Hidden"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window that asks for it keeps running while away (nobody unfocuses a benchmark on purpose).
TEST(WindowPause, KeepsRunningWhenAskedTo) {
  World w;
  GoesAway& goes = w.createObject("goes").addComponent<GoesAway>();
  goes.event = SDL_WINDOWEVENT_FOCUS_LOST;
  WindowOptions options;
  options.width = 135;
  options.height = 270;
  options.seconds = 0.3;
  options.pauseWhenHidden = false;
  ASSERT_EQ(runWindowed(w, options).exitCode, 0);
  EXPECT_NEAR(w.time().time(), 0.3, kStep);
  EXPECT_TRUE(goes.heard.empty());
}

// Ctrl+C asks the loop to stop, also while it sleeps away.
TEST(WindowPause, AStopAskedForWhileAwayEndsTheRun) {
  World w;
  GoesAway& goes = w.createObject("goes").addComponent<GoesAway>();
  goes.event = SDL_WINDOWEVENT_MINIMIZED;
  bool stop = false;
  double pausedAt = -1.0;
  WindowOptions options;
  options.width = 135;
  options.height = 270;
  options.seconds = 60.0;
  options.onPause = [&](bool on) {
    stop = on;
    if (on) pausedAt = w.time().time();
  };
  options.stopRequested = [&] { return stop; };
  ASSERT_EQ(runWindowed(w, options).exitCode, 0);
  EXPECT_GE(pausedAt, 10 * kStep - 1e-6);
  EXPECT_EQ(w.time().time(), pausedAt);
}

}  // namespace
}  // namespace sky
