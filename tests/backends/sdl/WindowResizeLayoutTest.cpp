// A level in a real window that the player turns from portrait to landscape while it runs:
// the next frames lay the scene out for the new window (camera, HUD, interface scale).
#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/WindowedRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "game/play/BannerStrip.h"
#include "game/scenes/ScreenLayout.h"
#include "game/support/GameFixture.h"

namespace sky {
namespace {

class WindowResizeLayout : public testing::GameFixture {};

TEST_F(WindowResizeLayout, TurningTheWindowLaysTheLevelOutAgain) {
  SdlWindow::Settings s;
  s.width = 540;
  s.height = 1080;
  s.visible = false;
  std::string error;
  auto window = SdlWindow::open(s, error);
  ASSERT_NE(window, nullptr) << error;
  playLevel(1);
  // A few frames in, the window is dragged to a landscape shape.
  struct Turn : Behaviour {
    SDL_Window* window = nullptr;
    int frames = 0;
    void update() override {
      if (++frames == 4) SDL_SetWindowSize(window, 1280, 720);
    }
  };
  world.createObject("turn").addComponent<Turn>().window = window->handle();
  WindowOptions options;
  options.seconds = 0.3;
  options.keepPointerSource = true;
  ASSERT_EQ(runWindowed(world, *window, options).exitCode, 0);

  const Vec2 screen{static_cast<float>(window->drawableWidth()), static_cast<float>(window->drawableHeight())};
  ASSERT_EQ(screen, Vec2(1280, 720));
  EXPECT_EQ(world.events().screenSize(), screen);
  const ScreenLayout::Plan landscape =
      ScreenLayout::plan(screen, {12, 22}, {0, 0}, 20.0f, 60.0f, BannerStrip::room(world));
  ASSERT_GT(BannerStrip::room(world), 0.0f);  // laid out about the banner, too
  ASSERT_TRUE(landscape.sideHud);
  EXPECT_FLOAT_EQ(Camera::main(world)->transform().localPosition().y, landscape.cameraHeight);
  EXPECT_FLOAT_EQ(world.find("Canvas")->getComponent<UiCanvas>()->scaleFactor(), landscape.scale);
  // The level number has gone from the top centre to the right-hand column.
  const Rect level = item("HUD/LevelNumber").getComponent<RectTransform>()->screenRect();
  EXPECT_GT(level.min.x, screen.x - ScreenLayout::kColumn * landscape.scale);
  EXPECT_LE(level.max().x, screen.x);
}

}  // namespace
}  // namespace sky
