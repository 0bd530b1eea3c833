// How the windowed program runs: window size and mode, when to stop, where screenshots go,
// and the app's hooks into the window's keys and the renderer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sky {

class Device;
class PictureSource;
class TextSource;
class GlRenderer;
struct Bitmap;
class PointerSource;

struct WindowOptions {
  std::string title = "Skylanes";
  int width = 540;    // window size in screen points (portrait phone shape by default)
  int height = 1080;
  // The smallest the player can make the window (screen points); 0 sets no minimum.
  int minimumWidth = 0;
  int minimumHeight = 0;
  bool fullscreen = false;
  bool vsync = true;
  int msaaSamples = 4;  // falls back to the renderer's own smoothing when the window has none
  double seconds = 0.0;         // stop after this many real seconds; 0 runs until closed
  std::string screenshotFile;   // save the last frame as a PNG here, then stop (1 s if no seconds)
  std::string screenshotFolder; // where F12 saves (the data folder); empty: the working folder
  std::string programFolder;    // linked shader programs kept between runs; empty: none kept

  // Esc: close an open panel and return true, or return false to quit. Unset: Esc quits.
  std::function<bool()> onEscape;
  // Leave the world's pointer source alone (a touch script plays the finger in the window).
  bool keepPointerSource = false;
  // A mouse button or a finger went down on the window: `window` is the window's own finger
  // (the autoplay demo hands the game to it).
  std::function<void(PointerSource& window)> onPress;
  // Vibrations of this device shake the camera while the window is open.
  Device* device = nullptr;
  // Pictures by resource name and label texts; unset, images are coloured rectangles.
  PictureSource* pictures = nullptr;
  TextSource* text = nullptr;
  // One line for each thing worth telling the player's log (a screenshot saved, and where).
  std::function<void(const std::string&)> log;
  // F9: save the latest attempt as a replay (unset: F9 does nothing).
  std::function<void()> onSaveReplay;
  // Called once the renderer exists, before the first frame.
  std::function<void(GlRenderer&)> onRendererReady;
  // Called once, right after the first frame has been handed to the screen.
  std::function<void()> onFirstFrame;
  // Called after every frame handed to the screen.
  std::function<void()> onFrameShown;

  // Hidden, minimised or without focus, the game's time stops and the program sleeps on
  // events; `onPause(true)` then, and `onPause(false)` on its return (sound follows it).
  bool pauseWhenHidden = true;
  std::function<void(bool paused)> onPause;
  // Asked every frame (and while paused, several times a second): true ends the run (Ctrl+C).
  std::function<bool()> stopRequested;
  // The title the window should show, asked every frame (the level being played); unset: `title`.
  std::function<std::string()> titleNow;
  // The window's icon (RGBA, rows from the top); unset: the desktop's default.
  std::function<const Bitmap*()> icon;
};

// Reads "WxH" (for --size); false, leaving the numbers alone, when it is not two positive sizes.
bool parseWindowSize(std::string_view text, int& width, int& height);

}  // namespace sky
