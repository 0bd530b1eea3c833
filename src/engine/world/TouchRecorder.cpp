#include "engine/world/TouchRecorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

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

namespace {

// Writes all of `text` to `fd`; false on a short write (a full disk).
bool writeAll(int fd, const std::string& text) {
  const char* at = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The part file beside the target, made new: never opened through a link, never an older
// file's contents kept. A part file left by a killed save is removed first (the name
// itself, not what it may point to).
int openPart(const std::filesystem::path& part) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(part.c_str(), kFlags, S_IRUSR | S_IWUSR);
  if (fd < 0 && errno == EEXIST && ::unlink(part.c_str()) == 0) fd = ::open(part.c_str(), kFlags, S_IRUSR | S_IWUSR);
  return fd;
}

}  // namespace

bool TouchRecorder::save(const std::filesystem::path& path, const std::string& text, std::string& problem) {
  // Only a regular file is replaced: a device, a folder or a link named so is left alone.
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    problem = "cannot write the recording " + path.string() + " (it exists and is not a regular file)";
    return false;
  }
  std::filesystem::path part = path;
  part += ".part";
  const int fd = openPart(part);
  if (fd < 0) {
    problem = "cannot write the recording " + path.string() + " (" + std::strerror(errno) + ")";
    return false;
  }
  const bool written = writeAll(fd, text);
  const bool closed = ::close(fd) == 0;  // a full disk may only show here
  if (!written || !closed) {
    ::unlink(part.c_str());
    problem = "cannot write the recording " + path.string();
    return false;
  }
  if (::rename(part.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(part.c_str());
    problem = "cannot write the recording " + path.string() + " (" + std::strerror(error) + ")";
    return false;
  }
  return true;
}

}  // namespace sky
