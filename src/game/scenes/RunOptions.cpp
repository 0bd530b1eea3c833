/*
 * Holds the tables of command line options and commands, and checks a text against the rule an
 * option carries. runOption finds a row by name and command, while optionOfHeader finds it by the
 * recording header it shares, so valueFault can judge a header by the same rule as the option. The
 * tables are built on first use and never change, so references and pointers to their rows stay
 * valid while the program runs.
 */
#include "game/scenes/RunOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/base/QuotedText.h"
#include "engine/device/DateTimeText.h"
#include "game/state/Counts.h"

namespace sky {

namespace {

using Kind = ValueCheck::Kind;

constexpr double kMaxLevel = counts::kMaxLevel;
// The largest 32-bit signed integer. A double holds it exactly, so the cast back to a whole number
// in valueFault loses nothing.
constexpr double kMaxCount = 2147483647.0;
constexpr double kDay = 86400.0;

constexpr ValueCheck kLevel{Kind::WholeNumber, 1, kMaxLevel, {}, {}};
constexpr ValueCheck kCount{Kind::WholeNumber, 0, kMaxCount, {}, {}};
constexpr ValueCheck kSeconds{Kind::Number, 0, kDay, "seconds", {}};
// The two zeros are no limits: valueFault does not read the bounds for this kind, and
// readWindowSize decides.
constexpr ValueCheck kSize{Kind::WindowSize, 0, 0, {}, {}};
constexpr ValueCheck kNone{};
// The words must be parted by single blanks, since valueFault cuts the list at each blank.
constexpr ValueCheck kPace{Kind::OneOf, 0, 0, {}, "machine human"};

std::string got(std::string_view text) { return " (got " + quotedCut(text) + ")"; }

// "1000000000" rather than "1e+09".
std::string plain(double value) {
  // The limit of 1e15 keeps the cast well within the range of long long.
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  // std::to_string writes six decimals, and the loop takes the trailing zeros off: 0.5 gives
  // "0.500000" and then "0.5".
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

// "Whole" refers to the text, which must be used up to its end; the kind of number depends on T.
// "1.5" passes for a double but fails for a long long, where parsing stops at the point. An empty
// text or a value too large for T fails as well.
template <class T>
bool whole(std::string_view text, T& value) {
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && fault == std::errc() && end == text.data() + text.size();
}

}  // namespace

// An empty result means the text is accepted. A fault starts with "must be" and names no option,
// so the caller puts the option or header name in front, as readReplaySetup does.
std::string valueFault(const ValueCheck& check, std::string_view text) {
  switch (check.kind) {
    case Kind::None:
      return {};
    case Kind::WholeNumber: {
      long long value = 0;
      // A number beyond the range of long long already fails in `whole`, and so gets the same
      // message as one outside the bounds.
      if (whole(text, value) && value >= static_cast<long long>(check.low) && value <= static_cast<long long>(check.high))
        return {};
      return "must be a whole number from " + plain(check.low) + " to " + plain(check.high) + got(text);
    }
    case Kind::AnyWholeNumber: {
      // Has its own kind because a double bound cannot hold the largest 64-bit value exactly.
      // Parsing into an unsigned type also refuses "-1".
      std::uint64_t value = 0;
      if (whole(text, value)) return {};
      return "must be a whole number from 0 to 18446744073709551615" + got(text);
    }
    case Kind::Number: {
      double value = 0.0;
      // NaN fails both comparisons, as does an infinity or anything out of range.
      if (whole(text, value) && value >= check.low && value <= check.high) return {};
      // With a unit the sentence reads "must be seconds from 0 to 86400"; without one it reads
      // "must be a number from 0 to 1".
      return "must be " + (check.unit.empty() ? std::string("a number") : std::string(check.unit)) + " from " +
             plain(check.low) + " to " + plain(check.high) + got(text);
    }
    case Kind::DateTime: {
      if (parseDateTime(text)) {
        int year = 0;
        // The text has passed parseDateTime by now, so its first four characters are taken as the
        // year for the range check.
        if (whole(text.substr(0, 4), year) && year >= kFirstClockYear && year <= kLastClockYear) return {};
      }
      return "must be a local date-time \"YYYY-MM-DD HH:MM:SS\" of the years " + std::to_string(kFirstClockYear) +
             " to " + std::to_string(kLastClockYear) + ", such as \"2026-12-31 23:59:50\"" + got(text);
    }
    case Kind::OneOf: {
      std::string said;
      std::string_view rest = check.words;
      bool first = true;
      // Compares each word and collects the list for the message in the same pass. For "machine
      // human" the first round adds "machine"; in the second `rest` is empty, so " or human"
      // follows. With three words, a comma comes before the second.
      while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        if (word == text) return {};
        // Must move on before the separator is chosen, because an empty `rest` is what marks the
        // last word.
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        said += (first ? "" : rest.empty() ? " or " : ", ") + std::string(word);
        first = false;
      }
      return "must be " + said + got(text);
    }
    case Kind::WindowSize: {
      int w = 0, h = 0;
      if (readWindowSize(text, w, h)) return {};
      return "must be WxH such as 540x1080, each side 1 to " + std::to_string(kLargestWindowSide) + got(text);
    }
  }
  return {};
}

// Each row gives the command (empty for a plain run), the name, the value's placeholder, the help
// text, the check and the recording header. The header is set for --seed, --size, --now and
// --ad-fill of the plain run, so changing the check of one of these also changes which recordings
// are accepted. A name may occur under several commands, as --size does, each with its own text.
const std::vector<RunOption>& runOptions() {
  static const std::vector<RunOption> all{
      {{}, "--headless", {}, "Run without a window (no display, GL or audio needed)", kNone, {}},
      {{}, "--seconds", "SECONDS", "Seconds to run (headless: after the touch script's end; default 5)", kSeconds, {}},
      {{}, "--fps", "NUMBER", "Frames a second of the headless runner", {Kind::Number, 1, 1000, {}, {}}, {}},
      {{}, "--data-dir", "DIR",
       "One folder for the stores, the log, the caches and screenshots (default: $SKYLANES_DATA_DIR, else each in "
       "its XDG folder: progress in $XDG_DATA_HOME/skylanes, else ~/.local/share/skylanes)",
       kNone, {}},
      {{}, "--seed", "N", "Seed of the random numbers, for a reproducible run", {Kind::AnyWholeNumber, 0, 0, {}, {}}, "seed"},
      {{}, "--size", "WxH", "Window size WxH in pixels (default 540x1080)", kSize, "size"},
      {{}, "--fullscreen", {}, "Start in full screen (F11 toggles)", kNone, {}},
      {{}, "--screenshot", "FILE", "Save the last frame as a PNG and exit (after --seconds, default 3)", kNone, {}},
      {{}, "--script", "FILE",
       "Touch script: '<seconds> down|move|up <x> <y>' a line, window pixels; a recording made with --record or F9 "
       "plays the same attempt again (best in a fresh --data-dir)",
       kNone, {}},
      {{}, "--record", "FILE",
       "Save every finger event of the run to FILE as a touch script, with what its replay needs (window size, "
       "seed, stored values); in the window F9 saves the last attempt to replays/",
       kNone, {}},
      {{}, "--level", "N", "Start at level N, as if N - 1 levels had been passed", kLevel, {}},
      {{}, "--coins", "N", "Start with N coins (stored as the coin balance before the game starts)", kCount, {}},
      {{}, "--keys", "N", "Start with N gift keys (stored as the key count before the game starts)", kCount, {}},
      {{}, "--now", "\"YYYY-MM-DD HH:MM:SS\"",
       "Start the game's clock at this local date-time (years 1900 to 2199); it then runs at real speed (headless: "
       "at the run's speed)",
       {Kind::DateTime, 0, 0, {}, {}}, "now"},
      {{}, "--language", "LANGUAGE",
       "Interface language: English, Chinese, Arabic, Indonesian or Portuguese (or en, zh, ar, id, pt), stored "
       "before the game starts",
       kNone, {}},
      {{}, "--offline", {}, "No network: adverts never load", kNone, {}},
      {{}, "--ad-fill", "NUMBER", "Chance that an advert load is filled (0 to 1, default 1)", {Kind::Number, 0, 1, {}, {}},
       "ad-fill"},
      {{}, "--autoplay", {},
       "The game plays itself: a finger draws each level's plan, takes the wins, gift boxes and daily reward; any "
       "touch hands the game to you",
       kNone, {}},
      {{}, "--levels", "DIR",
       "Play the level files (N.json) of DIR instead of the shipped ones; each is checked first, as `levels check "
       "DIR` does (see docs/LEVELS.md)",
       kNone, {}},
      {"levels check", "dir", "DIR", "Folder of N.json files (default: the game's)", kNone, {}},
      {"levels show", "level", "N", "Level number", kLevel, {}},
      {"levels show", "--size", "WxH", "Window size WxH (default 540x1080)", kSize, {}},
      {"levels prove", "level", "N...", "Level numbers (default: every level of the folder)", kLevel, {}},
      {"levels prove", "--dir", "DIR", "Folder of N.json files (default: the game's)", kNone, {}},
      {"levels prove", "--out", "DIR", "Write each winning plan there as N.txt, a touch script for --script", kNone, {}},
      {"levels prove", "--size", "WxH",
       "The window the finger draws in, WxH (default 540x1080; play the plans at it)", kSize, {}},
      {"levels prove", "--pace", "machine|human",
       "How the finger draws: machine (a point a frame, the next touch at once) or human (at most 600 px a second in "
       "a 540x1080 window, 0.4 s between a lift and the next touch); default machine",
       kPace, {}},
      {"levels curve", "file", "FILE", "The picture to write (FILE.png)", kNone, {}},
      {"levels curve", "--dir", "DIR", "Folder of N.json files (default: the game's)", kNone, {}},
      {"levels curve", "--pace", "machine|human", "How the finger draws the plans (default human)", kPace, {}},
      {"levels generate", "--seed", "N", "The run's seed", {Kind::AnyWholeNumber, 0, 0, {}, {}}, {}},
      {"levels generate", "--count", "N", "How many levels, from the first", {Kind::WholeNumber, 1, 10000, {}, {}}, {}},
      {"levels generate", "--out", "DIR", "Folder to write N.json into", kNone, {}},
      {"ui show", "--at", "SECONDS", "Seconds into the run (default 3: past the start-up scene)", kSeconds, {}},
  };
  return all;
}

// The command fields in the option table repeat these names exactly, with one blank between group
// and tool. "levels" and "ui" are groups and own no options.
const std::vector<RunCommand>& runCommands() {
  static const std::vector<RunCommand> all{
      {"levels", "Level file tools"},
      {"levels check", "Check every level file; one line per fault"},
      {"levels show", "Print level N's objects and where they are on screen, as JSON"},
      {"levels prove", "Win levels with the built-in solver on the real game, headless"},
      {"levels curve", "Draw every level's solver effort, tightest margin and the time a player needs as a PNG"},
      {"levels generate", "Write the levels of an endless run, each proven, as level files"},
      {"ui", "Interface tools"},
      {"ui show",
       "Run headless for --at seconds, then print every interface item on screen as JSON; takes every option of a "
       "headless run (--script, --size, --level, --coins, --keys, --seed, --data-dir, --fps, ...)"},
  };
  return all;
}

// Both the name and the command must match, so --size of "levels prove" is not found under an
// empty command. A missing row is a mistake in the program and not in the user's input, hence the
// logic_error.
const RunOption& runOption(std::string_view name, std::string_view command) {
  for (const RunOption& option : runOptions())
    if (option.name == name && option.command == command) return option;
  throw std::logic_error("no option " + std::string(name) + " in the table");
}

// Null when no option shares the header, as with "random" or "start", which the caller checks
// itself. Without the test for an empty header, an empty name would match the first row,
// --headless.
const RunOption* optionOfHeader(std::string_view header) {
  for (const RunOption& option : runOptions())
    if (!option.header.empty() && option.header == header) return &option;
  return nullptr;
}

}  // namespace sky
