/*
 * Opens an SDL window with an OpenGL context and owns both until it is destroyed. Opening enters
 * the video subsystem, tries a multisampled window and then a plain one, checks the GL version and
 * records the sample count and vsync really obtained. When there is no display, context or
 * sufficient version, it fills the error and returns null. The other methods work on the window
 * that a successful open leaves behind.
 */
#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "backends/sdl/X11WindowTitle.h"
#include "backends/sdl/gl/GlApi.h"
#include "engine/render/Bitmap.h"

namespace sky {

namespace {

// Must run before the window is created, because SDL chooses the pixel format from these
// attributes at that point. The reset clears what an earlier attempt asked for.
void requestContext(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, glapi::kMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, glapi::kMinorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      glapi::kEmbedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Settings& settings, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() +
            "); run with --headless, or under xvfb-run";
    return nullptr;
  }
  // From here each early return runs the destructor, which balances the SDL_InitSubSystem above; a
  // failed init returns before there is anything to undo.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // Multisampled first; a driver that refuses it gets a plain framebuffer instead.
  for (int samples : {settings.msaaSamples, 0}) {
    requestContext(samples);
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) break;
    // The sample count belongs to the window's pixel format, so the next attempt needs a new
    // window rather than just a new context.
    if (w->window_) SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    // With msaaSamples 4 the attempts are 4 and then 0; with 0 the first attempt is already the
    // plain one and is not repeated.
    if (samples == 0) break;
  }
  if (!w->context_) {
    error = std::string("could not open an OpenGL 3.3 window (") + SDL_GetError() + "); run with --headless";
    return nullptr;  // the destructor leaves the video subsystem
  }
  // A window opened smaller than the minimum grows to it.
  if (settings.minimumWidth > 0 || settings.minimumHeight > 0)
    SDL_SetWindowMinimumSize(w->window_, std::max(settings.minimumWidth, 1), std::max(settings.minimumHeight, 1));
  SDL_GL_MakeCurrent(w->window_, w->context_);
  if (!glapi::versionEnough()) {
    error = "the OpenGL driver offers less than version 3.3; run with --headless";
    return nullptr;
  }
  GLint samples = 0;
  // GL_SAMPLES describes the bound framebuffer, so the window's own is bound; the count may differ
  // from the one requested.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &samples);
  w->samples_ = samples;
  // True only when vsync was asked for and the driver accepted the interval, which SDL reports as
  // 0.
  w->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  return w;
}

SdlWindow::~SdlWindow() {
  // The context goes before its window and the subsystem last; either pointer is null if opening
  // stopped early.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

int SdlWindow::windowWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int SdlWindow::windowHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

// The desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test recognises both
// kinds.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::setFullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void SdlWindow::setTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
  writeX11WindowTitle(window_, title);  // SDL's own X11 properties can come out wrong
}

void SdlWindow::setIcon(const Bitmap& icon) {
  // The surface reads icon.width * 4 bytes for each row, so the pixels must be tightly packed
  // RGBA.
  if (icon.width <= 0 || icon.height <= 0) return;
  // The surface only borrows the pixels; SDL copies them into the window's icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::present() { SDL_GL_SwapWindow(window_); }

}  // namespace sky
