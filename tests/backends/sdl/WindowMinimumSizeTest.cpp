// The window's smallest size: a window asked for smaller opens at the minimum, and the
// window manager is told the minimum for the player's own resizes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "backends/sdl/SdlWindow.h"

namespace sky {
namespace {

TEST(SdlWindow, NeverSmallerThanItsMinimum) {
  SdlWindow::Settings s;
  s.width = 200;
  s.height = 700;
  s.minimumWidth = 360;
  s.minimumHeight = 480;
  s.visible = false;
  std::string error;
  auto window = SdlWindow::open(s, error);
  ASSERT_NE(window, nullptr) << error;
  int w = 0, h = 0;
  SDL_GetWindowMinimumSize(window->handle(), &w, &h);
  EXPECT_EQ(w, 360);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(window->windowWidth(), 360);   // grown to the minimum
  EXPECT_EQ(window->windowHeight(), 700);  // already above it
  SDL_SetWindowSize(window->handle(), 100, 100);
  EXPECT_GE(window->windowWidth(), 360);
  EXPECT_GE(window->windowHeight(), 480);
}

}  // namespace
}  // namespace sky
