// The program's options in one table, each with its argument, help and the check of its
// value. The command line reads it, and so do a recording's headers, which carry the same
// values (size, seed, ad fill, the clock's start): both refuse what the other refuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/WindowSize.h"

namespace sky {

// What a value must be.
struct ValueCheck {
  enum class Kind { None, WholeNumber, AnyWholeNumber, Number, DateTime, WindowSize, OneOf };
  Kind kind = Kind::None;
  double low = 0.0, high = 0.0;  // WholeNumber and Number
  std::string_view unit;         // Number: "seconds", or empty for a plain number
  std::string_view words;        // OneOf: the words it may be, "machine human"
};

// Empty when `text` passes `check`; else what it must be, with the text quoted (cut short):
// "must be a whole number from 1 to 1000000000 (got '0')".
std::string valueFault(const ValueCheck& check, std::string_view text);

// Local date-times the game's clock may start at: what the store reads back (years 1900 to
// 2200), short of the last year, so the clock that runs on from there still stores a
// date-time the next start reads.
inline constexpr int kFirstClockYear = 1900;
inline constexpr int kLastClockYear = 2199;

struct RunOption {
  std::string_view command;   // the subcommand it belongs to ("levels show"), empty: the program's
  std::string_view name;      // "--size", or a positional argument's name ("level")
  std::string_view argument;  // what follows it in the help ("WxH"), empty for a flag
  std::string_view help;
  ValueCheck check;
  std::string_view header;    // the recording header carrying the same value ("size"), if any
};

struct RunCommand {
  std::string_view name;  // "levels check"
  std::string_view help;
};

// Every option, in the order --help lists them.
const std::vector<RunOption>& runOptions();
// Every subcommand, parents before their own.
const std::vector<RunCommand>& runCommands();
// The option `name` of `command` (the program's when empty); it must be in the table.
const RunOption& runOption(std::string_view name, std::string_view command = {});
// The option whose value a recording header carries, or null.
const RunOption* optionOfHeader(std::string_view header);

}  // namespace sky
