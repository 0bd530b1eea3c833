#include "engine/world/TouchRecorder.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/input/Pointer.h"

namespace sky {

namespace {

// A frame's events are written a quarter frame early and to 0.1 ms: a replay stepping the
// same frames then meets each one in the very frame it was recorded in.
constexpr double kEarly = 0.25 / 60.0;

// The shortest text that reads back as the same number.
std::string exact(double v) {
  char out[32];
  const auto r = std::to_chars(out, out + sizeof out, v);
  return std::string(out, r.ptr);
}

std::string seconds(double v) {
  char out[32];
  const auto r = std::to_chars(out, out + sizeof out, std::max(0.0, v), std::chars_format::fixed, 4);
  return std::string(out, r.ptr);
}

const char* word(TouchScript::Action a) {
  switch (a) {
    case TouchScript::Action::Down: return "down";
    case TouchScript::Action::Move: return "move";
    case TouchScript::Action::Up: return "up";
  }
  return "move";
}

}  // namespace

TouchRecorder::TouchRecorder(const Pointer& pointer, ScreenHeight screenHeight, bool keepWholeRun)
    : pointer_(pointer), screenHeight_(std::move(screenHeight)), keepWholeRun_(keepWholeRun) {}

void TouchRecorder::beginFrame(const FrameStep& frame) {
  const Pointer& p = pointer_;
  const double t = frame.realTime;
  const double height = static_cast<double>(screenHeight_());
  const double x = p.position().x, y = height - static_cast<double>(p.position().y);
  if (p.held() && !held_) {
    events_.push_back({t, TouchScript::Action::Down, x, y});
  } else if (p.held() && (x != lastX_ || y != lastY_)) {
    events_.push_back({t, TouchScript::Action::Move, x, y});
  } else if (!p.held() && held_) {
    events_.push_back({t, TouchScript::Action::Up, x, y});
  }
  held_ = p.held();
  lastX_ = x;
  lastY_ = y;
}

void TouchRecorder::endFrame(const FrameStep& frame) {
  if (!frame.sceneLoaded || !attemptStart_) return;
  std::vector<std::string> header = attemptStart_();
  if (header.empty()) return;
  attemptStarted_ = true;
  attemptHeader_ = std::move(header);
  attemptBase_ = frame.realTime;
  if (!keepWholeRun_) {
    dropped_ += events_.size();
    events_.clear();
  }
  attemptFrom_ = dropped_ + events_.size();
}

std::string TouchRecorder::text(const std::vector<std::string>& header, std::size_t from, double base) const {
  std::string out;
  for (const std::string& line : header) out += "# " + line + "\n";
  // A finger down when the attempt began is put down again where it was.
  bool first = true;
  for (std::size_t i = from - dropped_; i < events_.size(); ++i) {
    const Recorded& e = events_[i];
    TouchScript::Action action = e.action;
    if (first && action == TouchScript::Action::Up) {
      first = false;
      continue;  // lifting a finger put down before the attempt
    }
    if (first && action == TouchScript::Action::Move) action = TouchScript::Action::Down;
    first = false;
    out += seconds(e.seconds - base - kEarly) + " " + word(action) + " " + exact(e.x) + " " + exact(e.y) + "\n";
  }
  return out;
}

std::string TouchRecorder::runText() const {
  if (dropped_ > 0) return {};  // not kept
  return text(runHeader_, 0, 0.0);
}

std::string TouchRecorder::attemptText() const {
  if (!attemptStarted_) return {};
  return text(attemptHeader_, attemptFrom_, attemptBase_);
}

bool TouchRecorder::save(const std::filesystem::path& path, const std::string& text, std::string& problem) {
  std::filesystem::path aside = path;
  aside += ".part";
  std::ofstream out(aside, std::ios::binary | std::ios::trunc);
  bool written = static_cast<bool>(out);
  if (written) {
    out << text;
    out.close();  // a full disk may only show here
    written = !out.fail();
  }
  if (!written) {
    std::error_code ignored;
    std::filesystem::remove(aside, ignored);
    problem = "cannot write the recording " + path.string();
    return false;
  }
  std::error_code fault;
  std::filesystem::rename(aside, path, fault);
  if (fault) {
    std::error_code ignored;
    std::filesystem::remove(aside, ignored);
    problem = "cannot write the recording " + path.string() + " (" + fault.message() + ")";
    return false;
  }
  return true;
}

}  // namespace sky
