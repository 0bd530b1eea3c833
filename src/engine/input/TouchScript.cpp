/*
 * Turns the text of a finger recording into a time-ordered list of events and plays that list into
 * a ScriptedPointer. load() gets the text through read() and hands it to parse(), which collects
 * the headers in a pass of their own and then checks the events line by line. The first bad line
 * empties both lists and leaves only an error, so a refused script has nothing to feed. Both
 * passes count lines from 1, blank and comment lines included.
 */
#include "engine/input/TouchScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/BoundedFile.h"
#include "engine/input/ScriptedPointer.h"

namespace sky {

namespace {

// A script is a few thousand lines at most; a day of play is the longest run there is.
constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;
constexpr double kMaxSeconds = 86400.0;

// A word as quoted in a message: cut short, so a huge token makes a short message.
std::string cut(std::string_view word) {
  // A word of 41 characters shows its first 40 and then "... (41 characters)"; one of 40 is shown
  // whole.
  constexpr std::size_t kMost = 40;
  if (word.size() <= kMost) return std::string(word);
  return std::string(word.substr(0, kMost)) + "... (" + std::to_string(word.size()) + " characters)";
}
std::string quoted(std::string_view word) { return "'" + cut(word) + "'"; }

std::string_view trim(std::string_view s) {
  // The carriage return is in the set so that lines ending in CR LF read like those ending in LF.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Splits on spaces and tabs.
std::vector<std::string_view> words(std::string_view s) {
  // The words are views into the text behind `s`, not copies, so they hold only as long as that
  // text does.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    // j equals i only when blanks ran to the end of the line, so no empty word is stored.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// A finite number that stays finite as the float a position is kept in.
bool number(std::string_view word, double& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // from_chars stops at the first character it can't use, so the test against `end` refuses
  // "12px". It also reads "inf" and "nan", which isfinite turns away.
  return ec == std::errc() && ptr == end && std::isfinite(out) && std::abs(out) <= 1e30;
}

std::string shown(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

std::vector<TouchScript::Header> TouchScript::headersOf(std::string_view text) {
  std::vector<Header> out;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const auto newline = text.find('\n');
    std::string_view line = trim(text.substr(0, newline));
    // Without a newline this was the last line; emptying the text ends the loop.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    if (line.empty()) continue;
    if (line[0] != '#') break;  // the first event ends the headers
    line = trim(line.substr(1));
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    // w[0] is a view into `line`, so the pointer difference is the offset just past the name. For
    // "# seed 42" the line is now "seed 42", the offset 4 and the value "42".
    const std::string_view rest = trim(line.substr(static_cast<std::size_t>(w[0].data() + w[0].size() - line.data())));
    out.push_back({std::string(w[0]), std::string(rest), lineNumber});
  }
  return out;
}

const TouchScript::Header* TouchScript::header(std::string_view name) const {
  // The pointer returned leads into headers_ and holds only while this script lives unchanged.
  for (const Header& h : headers_)
    if (h.name == name) return &h;
  return nullptr;
}

TouchScript TouchScript::parse(std::string_view text, float windowHeight) {
  TouchScript script;
  script.headers_ = headersOf(text);
  bool held = false;
  int lineNumber = 0;
  auto refuse = [&](const std::string& why) {
    script.events_.clear();
    script.headers_.clear();
    script.error_ = "touch script line " + std::to_string(lineNumber) + ": " + why;
    return script;
  };
  while (!text.empty()) {
    ++lineNumber;
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    // A '#' cuts the line anywhere, so header lines come out empty here and are skipped.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;

    const std::vector<std::string_view> w = words(line);
    double seconds = 0.0;
    if (!number(w[0], seconds)) return refuse("expected a time in seconds, got " + quoted(w[0]));
    if (seconds < 0.0) return refuse("time " + cut(w[0]) + " is negative");
    if (seconds > kMaxSeconds)
      return refuse("time " + cut(w[0]) + " is past " + shown(kMaxSeconds) + " seconds (a day)");
    // Equal times pass: after an event at 1.0 another at 1.0 is accepted, one at 0.9 is refused.
    if (!script.events_.empty() && seconds < script.events_.back().seconds)
      return refuse("time " + cut(w[0]) + " comes before the previous event's " +
                    shown(script.events_.back().seconds));
    if (w.size() < 2) return refuse("expected 'down', 'move' or 'up' after the time");
    Action action;
    if (w[1] == "down")
      action = Action::Down;
    else if (w[1] == "move")
      action = Action::Move;
    else if (w[1] == "up")
      action = Action::Up;
    else
      return refuse("expected 'down', 'move' or 'up', got " + quoted(w[1]));
    // A position is required for 'up' as well. y counts from the top: in a window 600 pixels high,
    // 150 is stored as 450.
    double x = 0.0, y = 0.0;
    if (w.size() < 4) return refuse("expected x and y in window pixels after " + quoted(w[1]));
    if (!number(w[2], x)) return refuse("expected x in window pixels, got " + quoted(w[2]));
    if (!number(w[3], y)) return refuse("expected y in window pixels, got " + quoted(w[3]));
    if (w.size() > 4) return refuse("unexpected " + quoted(w[4]) + " after the position");
    if (action == Action::Down && held) return refuse("'down' while the finger is already down");
    if (action == Action::Up && !held) return refuse("'up' while the finger is not down");
    // A move leaves `held` alone, and is accepted with the finger up or down.
    if (action != Action::Move) held = action == Action::Down;
    // In double, so that a recorded pointer position comes back as the very same float.
    script.events_.push_back(
        {seconds, action, Vec2(static_cast<float>(x), static_cast<float>(static_cast<double>(windowHeight) - y))});
  }
  return script;
}

bool TouchScript::read(const std::string& path, std::string& text, std::string* problem) {
  std::string why;
  const bool ok = readBoundedFile(path, kMaxScriptBytes, text, why);
  if (problem) *problem = why;
  return ok;
}

TouchScript TouchScript::load(const std::string& path, float windowHeight) {
  std::string text, problem;
  if (!read(path, text, &problem)) {
    TouchScript script;
    script.error_ = "touch script '" + path + "' " + problem;
    return script;
  }
  TouchScript script = parse(text, windowHeight);
  // The path goes in front of parse()'s message, which already has the line number.
  if (!script.ok()) script.error_ = "'" + path + "': " + script.error_;
  return script;
}

void TouchScript::feed(ScriptedPointer& pointer) const {
  for (const Event& e : events_) {
    switch (e.action) {
      case Action::Down: pointer.down(e.seconds, e.position); break;
      // moveTo rather than glideTo: the finger jumps between the script's points, with no
      // positions made up in between.
      case Action::Move: pointer.moveTo(e.seconds, e.position); break;
      case Action::Up:
        // up() takes no position and lifts the finger where it is, so it is moved there first;
        // events at one time keep their order.
        pointer.moveTo(e.seconds, e.position);
        pointer.up(e.seconds);
        break;
    }
  }
}

}  // namespace sky
