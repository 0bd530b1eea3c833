// A recorded or hand-written finger as text, one event a line:
//   <seconds> down|move|up <x> <y>     # a comment
// x and y are window pixels (x from the left, y from the top); they are turned
// into pointer pixels (y up from the bottom) with the window height. Times must
// not go backwards, the finger cannot go down twice or lift twice, and a bad
// line is refused with its line number. Times are at most a day, files at most 4 MiB.
// A parsed script feeds a ScriptedPointer. Comment lines before the first event, "# name
// value", are the script's headers: a recording says there what its replay needs (window
// size, seed, stored values).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace sky {

class ScriptedPointer;

class TouchScript {
 public:
  enum class Action { Down, Move, Up };
  struct Event {
    double seconds;
    Action action;
    Vec2 position;  // pointer pixels: origin at the bottom left, y up
  };

  struct Header {
    std::string name;   // the first word after '#'
    std::string value;  // the rest of the line, trimmed
    int line;
  };

  static TouchScript parse(std::string_view text, float windowHeight);
  // Only the headers, for what must be known before parsing (the window height).
  static std::vector<Header> headersOf(std::string_view text);
  // Reads and parses a file; an unreadable file is an error naming the path.
  static TouchScript load(const std::string& path, float windowHeight);
  // A file's text, at most the size a script may have; false (and why) when it cannot be read.
  static bool read(const std::string& path, std::string& text, std::string* problem = nullptr);

  // Empty when the script was accepted; otherwise one line naming the fault.
  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }
  const std::vector<Event>& events() const { return events_; }
  const std::vector<Header>& headers() const { return headers_; }
  // The first header of that name, or null.
  const Header* header(std::string_view name) const;

  // Adds every event to `pointer` (nothing for a refused script).
  void feed(ScriptedPointer& pointer) const;

 private:
  std::vector<Event> events_;
  std::vector<Header> headers_;
  std::string error_;
};

}  // namespace sky
