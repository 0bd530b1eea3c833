#include "backends/sdl/WindowedRunner.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <exception>

#include "backends/sdl/FramePacing.h"
#include "backends/sdl/Host.h"
#include "backends/sdl/Screenshot.h"
#include "backends/sdl/SdlPointerSource.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/gl/GlRenderer.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Pointer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/EventSystem.h"

namespace sky {

namespace {

// The game steps at a fixed 60 steps a second whatever the display's refresh rate, as the
// headless runner does, so the same touches give the same game in the window and without.
constexpr double kStep = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;  // after a stall the game slows rather than jumps
constexpr float kVibrationShake = 0.25f;
constexpr int kPausedWakeMs = 250;

double refreshInterval(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60.0;
}

// Keeps the world's pointer and vibration hook as they were, whatever happens.
struct Plugged {
  World& world;
  PointerSource* previousSource;
  Device* device;
  ~Plugged() {
    world.pointer().setSource(previousSource);
    if (device) device->onVibrate(nullptr);
  }
};

WindowedResult run(World& world, SdlWindow& window, const WindowOptions& options) {
  GlRenderer renderer(window.drawableWidth(), window.drawableHeight(), window.samples(), options.programFolder);
  renderer.setPictureSource(options.pictures);
  renderer.setTextSource(options.text);
  SdlPointerSource pointer;
  Plugged plugged{world, world.pointer().source(), options.device};
  if (!options.keepPointerSource) world.pointer().setSource(&pointer);
  // The renderer draws once a display frame, after however many steps the frame took.
  // A desktop has no motor: a vibration shakes the camera briefly and says so in the log.
  if (options.device)
    options.device->onVibrate([&renderer, &options] {
      renderer.shake(kVibrationShake);
      if (options.log) options.log("vibrate: the camera shakes (no vibration motor here)");
    });
  if (options.onRendererReady) options.onRendererReady(renderer);

  const double stopAfter = options.seconds > 0.0 ? options.seconds : (options.screenshotFile.empty() ? 0.0 : 1.0);
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const double interval = refreshInterval(window.handle());
  const double startedAt = world.time().unscaledTime();  // --seconds counts game steps
  Uint64 last = SDL_GetPerformanceCounter();
  double owed = kStep;  // real time not yet stepped; the first frame steps once
  bool running = true, saveNow = false, presentedOnce = false;
  WindowedResult result;

  // Hidden (minimised) or without focus, nobody plays: the game's time stops and the
  // program sleeps on events. The window counts as focused and shown until told otherwise.
  bool focused = true, shown = true, paused = false, redrawPaused = false;
  auto setPaused = [&](bool on) {
    if (on == paused) return;
    paused = on;
    world.applicationPaused(on);
    if (options.onPause) options.onPause(on);
    if (options.log) options.log(on ? "skylanes: paused (the window is hidden or lost focus)" : "skylanes: resumed");
    // On return the game goes on where it was: the time away is not stepped.
    last = SDL_GetPerformanceCounter();
    owed = std::min(owed, kStep);
  };
  auto handle = [&](const SDL_Event& e) {
    if (pointer.handleEvent(e)) {
      if (options.onPress && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN)) options.onPress(pointer);
      return;
    }
    if (e.type == SDL_QUIT) running = false;
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: shown = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: shown = true; break;
        case SDL_WINDOWEVENT_EXPOSED: redrawPaused = paused; break;  // uncovered: show the paused frame again
        default: break;
      }
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      switch (e.key.keysym.sym) {
        case SDLK_F11: window.toggleFullscreen(); break;
        case SDLK_F12: saveNow = true; break;
        case SDLK_F9:
          if (options.onSaveReplay) options.onSaveReplay();
          break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          if (!options.onEscape || !options.onEscape()) running = false;
          break;
        default: break;
      }
    }
  };
  std::string title;
  if (options.icon)
    if (const Bitmap* icon = options.icon()) window.setIcon(*icon);

  while (running) {
    SDL_Event e;
    // Paused, the program sleeps until an event comes (waking now and then to see whether
    // it was asked to stop: a signal does not wake the wait).
    if (paused ? SDL_WaitEventTimeout(&e, kPausedWakeMs) : SDL_PollEvent(&e)) {
      handle(e);
      while (SDL_PollEvent(&e)) handle(e);
    }
    if (options.stopRequested && options.stopRequested()) running = false;
    if (!running) break;
    setPaused(options.pauseWhenHidden && (!focused || !shown));
    if (paused && !redrawPaused) continue;

    const int dw = window.drawableWidth(), dh = window.drawableHeight();
    pointer.setSurface(window.windowWidth(), window.windowHeight(), dw, dh);
    renderer.setDrawableSize(dw, dh);
    world.events().setScreenSize(dw, dh);
    if (Camera* camera = Camera::main(world)) camera->setScreenSize(dw, dh);  // rays match the picture

    if (options.titleNow)
      if (std::string now = options.titleNow(); now != title) window.setTitle(title = std::move(now));

    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!paused) owed += std::min(static_cast<double>(frameStart - last) / static_cast<double>(frequency), kLongestFrame);
    last = frameStart;
    // As many fixed steps as real time asks for; a scene loaded by the last one gets one more
    // at once, so its start steps run before anything is drawn. Paused, an uncovered window
    // is drawn again as it was, without a step.
    redrawPaused = false;
    bool loaded = false;
    while (!paused && (owed >= kStep - 1e-9 || loaded)) {
      world.step(static_cast<float>(kStep));
      owed -= kStep;
      loaded = world.sceneLoadedThisFrame();
      if (loaded) renderer.prefetchLabels(world);  // made during the new scene's start steps
      if (world.time().unscaledTime() - startedAt >= stopAfter - 1e-9 && stopAfter > 0.0 && !loaded) break;
    }
    host::settleSaves();  // nothing is shown that a killed browser would take back
    renderer.draw(world);

    const bool lastFrame = stopAfter > 0.0 && world.time().unscaledTime() - startedAt >= stopAfter - 1e-9;
    if (saveNow || (lastFrame && !options.screenshotFile.empty())) {
      const std::string path = saveNow ? Screenshot::timestampedPath(options.screenshotFolder) : options.screenshotFile;
      std::string problem;
      const bool saved = Screenshot::writePng(Screenshot::capture(dw, dh), path, &problem);
      if (!saved && !saveNow) result = {1, "skylanes: " + problem};
      if (saveNow && options.log) options.log(saved ? "screenshot saved to " + path : problem);
      if (saveNow && saved) host::offerFile(path);
      saveNow = false;
    }
    window.present();
    if (!presentedOnce) {
      presentedOnce = true;
      if (options.onFirstFrame) options.onFirstFrame();
    }
    if (options.onFrameShown) options.onFrameShown();
    if (lastFrame) running = false;
    waitForNextFrame(frameStart + static_cast<Uint64>(interval * static_cast<double>(frequency)), frequency);
  }
  return result;
}

}  // namespace

std::unique_ptr<SdlWindow> openWindow(const WindowOptions& options, std::string& error) {
  SdlWindow::Settings settings;
  settings.title = options.title;
  settings.width = options.width;
  settings.height = options.height;
  settings.minimumWidth = options.minimumWidth;
  settings.minimumHeight = options.minimumHeight;
  settings.fullscreen = options.fullscreen;
  settings.vsync = options.vsync;
  settings.msaaSamples = options.msaaSamples;
  std::unique_ptr<SdlWindow> window = SdlWindow::open(settings, error);
  if (!window) error = "skylanes: " + error;
  return window;
}

WindowedResult runWindowed(World& world, SdlWindow& window, const WindowOptions& options) {
  try {
    return run(world, window, options);
  } catch (const std::exception& e) {
    return {1, std::string("skylanes: the window failed: ") + e.what()};
  }
}

WindowedResult runWindowed(World& world, const WindowOptions& options) {
  std::string error;
  std::unique_ptr<SdlWindow> window = openWindow(options, error);
  if (!window) return {1, error};
  return runWindowed(world, *window, options);
}

}  // namespace sky
