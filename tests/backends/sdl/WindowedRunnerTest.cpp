// The windowed loop as the program runs it: a timed run that saves its last frame, a camera
// shake that ends by itself, and a clear message where no window can open.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "OffscreenWindow.h"
#include "backends/sdl/WindowedRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Pointer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/FrameClock.h"
#include "game/look/Palette.h"
#include "support/RenderFixture.h"

namespace sky {
namespace {

// Each loop test plants what it wants to observe in a World, hands that world to runWindowed, and
// reads the outcome once the call returns: exit code and error text, the world's clock and
// pointer, a saved PNG, or counts kept by small behaviours and callbacks. Everything must be in
// place before the call, because it comes back only when the run is over. The size parser is
// tested without a window, and the camera shake asks an offscreen window for its frames one batch
// at a time. Scratch files go in a folder named after the process id, which keeps test processes
// running side by side apart.
std::filesystem::path scratchFile(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / ("skylanes-sdl-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

TEST(WindowedRunner, TimedRunSavesItsLastFrame) {
  World w;
  const RenderFixture fixture = RenderFixture::build(w);
  WindowOptions options;
  options.width = 270;
  options.height = 540;
  options.seconds = 0.25;
  options.screenshotFile = scratchFile("last-frame.png").string();
  // A picture left by an earlier process with the same id would otherwise satisfy the read below
  // even if this run saved nothing.
  std::filesystem::remove(options.screenshotFile);
  const WindowedResult result = runWindowed(w, options);
  ASSERT_EQ(result.exitCode, 0) << result.error;
  EXPECT_GE(w.time().frameCount(), 5u);  // about 15 at 60 a second

  const Bitmap saved = Screenshot::readPng(options.screenshotFile);
  ASSERT_EQ(saved.width, 270);
  ASSERT_EQ(saved.height, 540);
  const Vec2 red = Camera::main(w)->worldToScreenPoint(fixture.planes[0].position);
  // The tolerance is a distance over the three channels together: a colour off by 0.1 in each is
  // about 0.17 away and still passes.
  EXPECT_LT(glm::distance(testing::pixelAt(saved, red), Vec3(palette::kRed)), 0.2f);
  // The world is left as it was found: no renderer or window pointer plugged in.
  EXPECT_EQ(w.pointer().source(), nullptr);
}

TEST(WindowedRunner, StepsTheGameAtSixtyStepsASecondWhateverTheDisplay) {
  struct Steps : Behaviour {
    std::vector<float> seen;
    void update() override { seen.push_back(world().time().unscaledDeltaTime()); }
  };
  World w;
  RenderFixture::build(w);
  Steps& steps = w.createObject("steps").addComponent<Steps>();
  WindowOptions options;
  options.width = 135;
  options.height = 270;
  options.seconds = 0.5;
  ASSERT_EQ(runWindowed(w, options).exitCode, 0);
  // The same steps as "run 0.5 s at 60 frames a second" headless, however the display paced it.
  EXPECT_GE(steps.seen.size(), 30u);
  // 0.5 s in steps of 1/60 s is 30 steps; one more is accepted, since a sum of rounded steps can
  // end just short of 0.5.
  EXPECT_LE(steps.seen.size(), 31u);
  for (float dt : steps.seen) EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
}

TEST(WindowedRunner, ScriptedFingerKeepsPlayingWhenAsked) {
  struct Script : PointerSource {
    int samples = 0;
    PointerSample sample(double) override {
      ++samples;
      return {true, Vec2(10.0f, 20.0f)};
    }
  } script;
  // Declared after the script, so the world is destroyed first and its pointer never refers to a
  // source that is gone.
  World w;
  w.pointer().setSource(&script);
  WindowOptions options;
  options.width = 135;
  options.height = 270;
  options.seconds = 0.1;
  options.keepPointerSource = true;
  ASSERT_EQ(runWindowed(w, options).exitCode, 0);
  EXPECT_EQ(w.pointer().source(), &script);
  // One sample a frame, no more and no fewer: a scripted finger that counts its samples stays in
  // step with the game.
  EXPECT_EQ(static_cast<std::uint64_t>(script.samples), w.time().frameCount());
  EXPECT_TRUE(w.pointer().held());
}

TEST(WindowedRunner, F9AsksForTheReplayToBeSaved) {
  struct PressF9 : Behaviour {
    void update() override {
      if (pressed) return;
      // Set before the push so that later steps send nothing; a key press on each of the run's 12
      // or so steps would ask for many saves.
      pressed = true;
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_F9;
      SDL_PushEvent(&e);
    }
    bool pressed = false;
  };
  World w;
  w.createObject("keys").addComponent<PressF9>();
  int saves = 0;
  WindowOptions options;
  options.width = 135;
  options.height = 270;
  options.seconds = 0.2;
  options.onSaveReplay = [&saves] { ++saves; };
  ASSERT_EQ(runWindowed(w, options).exitCode, 0);
  EXPECT_EQ(saves, 1);
}

TEST(WindowedRunner, WithoutADisplayItSaysSoInOneLine) {
  const char* was = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the text getenv returned; afterwards the old pointer only
  // tells whether the variable was set at all.
  const std::string previous = was ? was : "";
  ::setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  World w;
  const WindowedResult result = runWindowed(w, WindowOptions{});
  // The environment belongs to the whole process, so it is put back before the checks, and a
  // variable that was unset is removed again instead of being left empty.
  if (was)
    ::setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
  else
    ::unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.error.find("--headless"), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

TEST(WindowedRunner, SizeOptionReadsWidthByHeight) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  } cases[] = {{"540x1080", true, 540, 1080}, {"1080X2160", true, 1080, 2160}, {"540", false, 1, 1},
               {"0x100", false, 1, 1},        {"x100", false, 1, 1},           {"10x20px", false, 1, 1},
               {"-5x10", false, 1, 1}};
  for (const Case& c : cases) {
    // Rejected text must leave both numbers alone: "10x20px" has two readable numbers before the
    // bad ending, yet 1 and 1 must still be there.
    int w = 1, h = 1;
    EXPECT_EQ(parseWindowSize(c.text, w, h), c.ok) << c.text;
    EXPECT_EQ(w, c.w) << c.text;
    EXPECT_EQ(h, c.h) << c.text;
  }
}

TEST(CameraShake, MovesThePictureThenSettlesBack) {
  World w;
  testing::OffscreenWindow window(w, 270, 540);
  ASSERT_TRUE(window.ok()) << window.error();
  RenderFixture::build(w);
  // Moving particles would make frames differ by themselves, and the comparisons below are byte
  // for byte.
  w.find("Landing")->getComponent<ParticleEffect>()->stop();
  const Bitmap still = window.frame();
  window.renderer().shake(0.3f);
  EXPECT_TRUE(window.renderer().shaking());
  const Bitmap shaken = window.frame(2);
  EXPECT_FALSE(shaken.rgba == still.rgba);
  const Bitmap after = window.frame(30);  // half a second of frames
  EXPECT_FALSE(window.renderer().shaking());
  // Exact equality means the camera is back where it was, with no small offset left over, 32
  // frames after the shake began.
  EXPECT_TRUE(after.rgba == still.rgba);
}

}  // namespace
}  // namespace sky
