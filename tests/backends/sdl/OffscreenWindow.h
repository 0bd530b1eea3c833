// A hidden window with the game's GL renderer, for tests that draw a world and read the
// pixels back (run with SDL_VIDEODRIVER=offscreen: no display needed).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/sdl/Screenshot.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/gl/FrameDrawer.h"
#include "backends/sdl/gl/GlRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace sky::testing {

class OffscreenWindow {
 public:
  OffscreenWindow(World& world, int width, int height) : world_(world) {
    SdlWindow::Settings s;
    s.width = width;
    s.height = height;
    s.visible = false;
    window_ = SdlWindow::open(s, error_);
    if (!window_) return;
    renderer_ = std::make_unique<GlRenderer>(window_->drawableWidth(), window_->drawableHeight(), window_->samples());
    world.events().setScreenSize(window_->drawableWidth(), window_->drawableHeight());
    drawer_ = std::make_unique<FrameDrawer>(world, *renderer_);
  }

  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }
  GlRenderer& renderer() { return *renderer_; }
  int width() const { return window_->drawableWidth(); }
  int height() const { return window_->drawableHeight(); }

  // The world's main camera, of this window's size, at `from` looking at the origin.
  GameObject& lookFrom(const Vec3& from) {
    GameObject& cam = world_.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>(CameraDef{60.0f, 0.3f, 100.0f,
                                       {static_cast<float>(width()), static_cast<float>(height())}});
    cam.transform().setPosition(from);
    cam.transform().lookAt({0.0f, 0.0f, 0.0f}, kForward);
    return cam;
  }

  // Steps the world `frames` times (each draws) and reads the last frame back.
  Bitmap frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_.step(1.0f / 60.0f);
    Bitmap b = Screenshot::capture(width(), height());
    window_->present();
    return b;
  }

 private:
  World& world_;
  std::string error_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<FrameDrawer> drawer_;  // draws every frame
};

// A path in the test binary's own folder (the build tree), for pictures kept to look at.
inline std::string besideTestBinary(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// The pixel at screen point `p` (pixels from the bottom left, as cameras and pointers count).
inline Vec3 pixelAt(const Bitmap& b, Vec2 p) {
  const int x = std::clamp(static_cast<int>(p.x), 0, b.width - 1);
  const int y = std::clamp(b.height - 1 - static_cast<int>(p.y), 0, b.height - 1);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)) * 4;
  return Vec3(b.rgba[i], b.rgba[i + 1], b.rgba[i + 2]) / 255.0f;
}

inline float brightness(const Vec3& c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

}  // namespace sky::testing
