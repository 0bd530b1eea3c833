// The game's SDL2 window with an OpenGL 3.3 core context: high-DPI aware, resizable,
// vsync on, multisampled when the driver allows it.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace sky {

struct Bitmap;

class SdlWindow {
 public:
  struct Settings {
    std::string title = "Skylanes";
    int width = 540;   // screen points
    int height = 1080;
    int minimumWidth = 0;  // screen points; 0 sets no minimum
    int minimumHeight = 0;
    bool fullscreen = false;
    bool vsync = true;
    int msaaSamples = 4;
    bool visible = true;  // hidden windows still draw; benchmarks and tests use them
  };

  // Opens the window and makes its context current; nullptr and a one-line `error` when
  // there is no display or no GL 3.3.
  static std::unique_ptr<SdlWindow> open(const Settings& settings, std::string& error);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* handle() const { return window_; }
  // Size in pixels of what the renderer draws into, and in points of the window.
  int drawableWidth() const;
  int drawableHeight() const;
  int windowWidth() const;
  int windowHeight() const;
  // Multisample count of the window's own framebuffer (0 when it has none).
  int samples() const { return samples_; }
  // Whether presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }

  bool fullscreen() const;
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }
  // The title bar's text (UTF-8) and the window's icon (RGBA, rows from the top).
  void setTitle(const std::string& title);
  void setIcon(const Bitmap& icon);
  // Shows the frame drawn into the back buffer.
  void present();

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  int samples_ = 0;
  bool vsync_ = false;
};

}  // namespace sky
