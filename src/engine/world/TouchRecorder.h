// Records the finger as the game saw it, frame by frame, as a touch script that plays the
// same run again: a down, a move whenever the held finger is somewhere new, an up. It keeps
// the whole run (for --record) and marks where the latest attempt began (a new level), so
// that attempt can be saved on its own. Each recording starts with header lines that say
// what a replay must set up first; the recorder only keeps them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/TouchScript.h"
#include "engine/time/FrameSystem.h"

namespace sky {

class Pointer;

class TouchRecorder : public FrameSystem {
 public:
  // Header lines (without the "# ") for an attempt that starts now, or none when the scene
  // just loaded does not start one.
  using AttemptStart = std::function<std::vector<std::string>()>;

  // The screen's height in pixels now (recorded points count y from the top).
  using ScreenHeight = std::function<float()>;

  // Records `pointer` once added to the world's frame systems after it. `keepWholeRun`:
  // false keeps only the latest attempt's events, so memory stays small.
  TouchRecorder(const Pointer& pointer, ScreenHeight screenHeight, bool keepWholeRun);
  TouchRecorder(const TouchRecorder&) = delete;
  TouchRecorder& operator=(const TouchRecorder&) = delete;

  void setRunHeader(std::vector<std::string> lines) { runHeader_ = std::move(lines); }
  void onAttemptStart(AttemptStart callback) { attemptStart_ = std::move(callback); }

  // Every event since the world began, times from its start.
  std::string runText() const;
  // The latest attempt: its header and its events, times from its start. Empty before one.
  std::string attemptText() const;
  bool hasAttempt() const { return attemptStarted_; }

  // Writes `text` to a new PATH.part (never through a link) and renames it into place, so a
  // file at `path` is always whole; a `path` that exists and is not a regular file (a device,
  // a folder, a link) is refused. False with one line in `problem`; the part file is gone then.
  static bool save(const std::filesystem::path& path, const std::string& text, std::string& problem);

  void beginFrame(const FrameStep& frame) override;
  void endFrame(const FrameStep& frame) override;

 private:
  struct Recorded {
    double seconds;  // the frame's time since the world began
    TouchScript::Action action;
    double x, y;     // window pixels, y from the top
  };
  std::string text(const std::vector<std::string>& header, std::size_t from, double base) const;

  const Pointer& pointer_;
  ScreenHeight screenHeight_;
  bool keepWholeRun_;
  std::vector<std::string> runHeader_;
  AttemptStart attemptStart_;
  std::vector<Recorded> events_;
  std::size_t dropped_ = 0;  // events before events_[0], gone when only attempts are kept
  bool held_ = false;
  double lastX_ = 0.0, lastY_ = 0.0;
  bool attemptStarted_ = false;
  std::vector<std::string> attemptHeader_;
  std::size_t attemptFrom_ = 0;  // index (counting dropped ones) of its first event
  double attemptBase_ = 0.0;
};

}  // namespace sky
