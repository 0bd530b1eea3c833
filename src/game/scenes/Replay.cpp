/*
 * Writes the state of a world as the header lines of a touch recording, and puts such lines back
 * into a world before a replay. storedValues yields the lines that runHeader and attemptHeader
 * both end with. On the way back, readReplaySetup checks the parsed headers and fills a
 * ReplaySetup, which applyReplaySetup then writes to the stores and the world. That last step
 * parses the values again without looking for errors, so it must get a setup for which
 * readReplaySetup returned an empty string. saveAttempt stands apart and puts the recorder's
 * latest attempt into a file.
 */
#include "game/scenes/Replay.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/base/QuotedText.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/TouchRecorder.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RunOptions.h"
#include "game/state/StoredKeys.h"

namespace sky {

namespace {

// Every key of the settings store the game reads, by kind.
const std::vector<keys::IntKey>& intKeys() {
  // A key has to be in this list to be recorded, accepted from a recording and reset before a
  // replay. intKey hands out pointers into the list, which hold because it is static and const.
  static const std::vector<keys::IntKey> all{
      keys::LevelNum,  keys::LoadLevel,   keys::isStart,     keys::isFailed,      keys::AllCoin,
      keys::AllKey,    keys::CurrentLanguage, keys::FinalPick, keys::NewIn,     keys::MusicSwitch,
      keys::BgmSwitch, keys::HypiticSwitch, keys::redoMissile, keys::EndlessBest};
  return all;
}

constexpr int kSkinPages = 2;

// Builds the list anew on each call: two date-time keys, then planeKey(0) and planeKey(1). A
// further skin page needs a higher kSkinPages, or its text is neither recorded nor accepted.
std::vector<std::string> textKeys() {
  std::vector<std::string> all{std::string(keys::LastTime.name), std::string(keys::MissionCountTime.name)};
  for (int page = 0; page < kSkinPages; ++page) all.push_back(keys::planeKey(page));
  return all;
}

// How long a stored text of that key can be: a longer one is damaged, and the game reads it
// as its default, as it reads a missing one.
std::size_t longestText(std::string_view name) {
  // With a start position of 0, rfind can match at index 0 alone, so this is a prefix test.
  return name.rfind("Plane_", 0) == 0 ? keys::kLongestSkinRecordText : keys::kLongestDateTimeText;
}

// The time since the last physics step: less than one step.
constexpr ValueCheck kPhysicsPhase{ValueCheck::Kind::Number, 0.0, FrameClock::kFixedDeltaTime, "seconds", {}};

bool isTextKey(const std::string& name) {
  for (const std::string& k : textKeys())
    if (k == name) return true;
  return false;
}

// Null for a name that is not in the list. readReplaySetup turns that into a fault, and
// applyReplaySetup relies on it having done so.
const keys::IntKey* intKey(std::string_view name) {
  for (const keys::IntKey& k : intKeys())
    if (k.name == name) return &k;
  return nullptr;
}

// Texts stay on one line: backslash and newline are escaped.
std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// Undoes escape: after a backslash, 'n' gives a newline and another character gives itself. A
// stored backslash followed by 'n' is written as two backslashes and 'n', and comes back as the
// same two characters instead of a newline. A lone backslash at the very end is kept.
std::string unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      out += text[i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

// True when the whole text is one number: "12x" fails because parsing stops before the x, and an
// empty text fails too. On failure to parse, `out` keeps its old value.
template <class T>
bool number(std::string_view text, T& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Runs of blanks count as one, and blanks at either end add no part. The parts are views into `s`,
// so the text behind it must outlive them.
std::vector<std::string_view> split(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ') ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// "KEY rest": the key and what follows the blank after it.
std::pair<std::string_view, std::string_view> keyAndValue(std::string_view s) {
  const auto blank = s.find(' ');
  if (blank == std::string_view::npos) return {s, {}};
  // Cuts at the first blank and leaves later ones in the value, so "KEY a b" gives "KEY" and "a b"
  // and a stored text keeps its blanks.
  return {s.substr(0, blank), s.substr(blank + 1)};
}

std::string exact(double v) {
  char out[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // whatever the locale. A fill of 0.3f, widened to double, becomes 0.30000001192092896, which
  // reads back as 0.3f. The longest such text has 24 characters, so 32 are enough.
  const auto r = std::to_chars(out, out + sizeof out, v);
  return std::string(out, r.ptr);
}

void adLines(const AdSettings& ads, std::vector<std::string>& out) {
  out.push_back("ad-fill " + exact(ads.fill));
  if (ads.offline) out.push_back("offline");
}

}  // namespace

std::vector<std::string> storedValues(World& world) {
  std::vector<std::string> out;
  SettingsStore& settings = world.settings();
  for (const keys::IntKey& k : intKeys())
    if (settings.hasKey(k.name)) out.push_back("int " + std::string(k.name) + " " + std::to_string(keys::read(settings, k)));
  // A damaged text (longer than its kind can be) is left out: the game reads it as it reads
  // a missing one, and a replay then does the same.
  for (const std::string& k : textKeys())
    if (settings.hasKey(k))
      if (const std::string text = settings.getString(k); text.size() <= longestText(k))
        out.push_back("text " + k + " " + escape(text));
  // Both arrays are written without a hasKey test, unlike the settings above. readReplaySetup
  // accepts exactly four values for each, so a change in their length must be made there too.
  std::string counters = "ints " + std::string(keys::nowMissionState.name);
  for (int v : keys::read(world.saves(), keys::nowMissionState)) counters += " " + std::to_string(v);
  out.push_back(counters);
  std::string collected = "flags " + std::string(keys::missionStateBool.name);
  for (bool v : keys::read(world.saves(), keys::missionStateBool)) collected += v ? " 1" : " 0";
  out.push_back(collected);
  return out;
}

std::vector<std::string> runHeader(World& world, int width, int height, const AdSettings& ads, bool atLevel) {
  std::vector<std::string> out{"Skylanes touch recording: play it again with --script FILE",
                               "size " + std::to_string(width) + "x" + std::to_string(height),
                               "seed " + std::to_string(world.random().seed()),
                               atLevel ? "start level" : "start launch",
                               "now " + formatDateTime(world.clock().now())};
  adLines(ads, out);
  // A start in the level scene carries the generator's present state and the physics phase besides
  // the seed; a launch carries the seed alone.
  if (atLevel) {
    out.push_back("random " + world.random().state());
    out.push_back("physics " + exact(world.physicsPhase()));
  }
  for (std::string& line : storedValues(world)) out.push_back(std::move(line));
  return out;
}

std::vector<std::string> attemptHeader(World& world, const AdSettings& ads) {
  if (world.activeSceneIndex() != kLevelScene) return {};
  // The sides are cast to int below, since std::to_string would print a floating-point side with
  // decimals, as in 540.000000.
  const Vec2 screen = world.events().screenSize();
  std::vector<std::string> out{
      "Skylanes attempt from a level start: play it again with --script FILE",
      "size " + std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)),
      "seed " + std::to_string(world.random().seed()), "start level", "now " + formatDateTime(world.clock().now())};
  adLines(ads, out);
  out.push_back("random " + world.random().state());
  out.push_back("physics " + exact(world.physicsPhase()));
  for (std::string& line : storedValues(world)) out.push_back(std::move(line));
  return out;
}

// Fills `setup` while it checks, so after a fault the setup is partly filled and must not be
// applied. A repeated "seed" or "size" overwrites the earlier one; repeated stored lines are all
// kept in order.
std::string readReplaySetup(const std::vector<TouchScript::Header>& headers, ReplaySetup& setup) {
  for (const TouchScript::Header& h : headers) {
    auto bad = [&h](const std::string& why) {
      return "touch script line " + std::to_string(h.line) + ": " + quotedCut(h.name) + " " + why;
    };
    // A value the command line also takes goes through that option's own check.
    if (const RunOption* option = optionOfHeader(h.name)) {
      // The branches for "size", "seed", "ad-fill" and "now" ignore parse results because this
      // check has already turned down a malformed value: "seed 12x" ends here.
      if (const std::string fault = valueFault(option->check, h.value); !fault.empty())
        return bad(fault + ", as " + std::string(option->name));
    }
    if (h.name == "size") {
      int w = 0, ht = 0;
      readWindowSize(h.value, w, ht);
      setup.width = w;
      setup.height = ht;
    } else if (h.name == "seed") {
      std::uint64_t seed = 0;
      number(std::string_view(h.value), seed);
      setup.seed = seed;
    } else if (h.name == "start") {
      if (h.value != "launch" && h.value != "level") return bad("expects 'launch' or 'level'");
      setup.atLevel = h.value == "level";
    } else if (h.name == "ad-fill") {
      float fill = 0.0f;
      number(std::string_view(h.value), fill);
      setup.adFill = fill;
    } else if (h.name == "now") {
      // The dereference rests on the check of --now above, which has parsed this same text.
      setup.now = *parseDateTime(h.value);
    } else if (h.name == "offline") {
      setup.offline = true;
    } else if (h.name == "random") {
      // A throwaway generator tries the state out, so a bad one is reported here and no world is
      // touched. The text itself is kept for applyReplaySetup.
      Random check(0);
      if (!check.setState(h.value)) return bad("expects the state of the random numbers");
      setup.randomState = h.value;
    } else if (h.name == "physics") {
      // No command line option carries this header, so its range is checked here.
      if (const std::string fault = valueFault(kPhysicsPhase, h.value); !fault.empty()) return bad(fault);
      double phase = 0.0;
      number(std::string_view(h.value), phase);
      setup.physicsPhase = phase;
    } else if (h.name == "int" || h.name == "text" || h.name == "ints" || h.name == "flags") {
      // Only the keys the game reads: a recording sets nothing else.
      const auto [key, value] = keyAndValue(h.value);
      const std::string name(key);
      if (h.name == "int") {
        int v = 0;
        if (!intKey(name)) return bad("names no stored number the game reads: " + quotedCut(name));
        if (!number(value, v)) return bad("expects a whole number for " + name + " (got " + quotedCut(value) + ")");
      } else if (h.name == "text") {
        if (!isTextKey(name)) return bad("names no stored text the game reads: " + quotedCut(name));
        // Measured after unescaping, because the limit applies to the text as stored: a newline
        // takes two characters in the recording but counts as one.
        if (unescape(value).size() > longestText(name))
          return bad("holds a text longer than " + name + " can be (" + std::to_string(value.size()) + " bytes)");
      } else {
        const std::string_view expected = h.name == "ints" ? keys::nowMissionState.name : keys::missionStateBool.name;
        if (name != expected) return bad("names no stored array the game reads: " + quotedCut(name));
        const auto parts = split(value);
        if (parts.size() != 4) return bad("expects four values for " + name);
        for (std::string_view p : parts) {
          int v = 0;
          // Flags are parsed as integers and become booleans in applyReplaySetup, so a value such
          // as 2 is refused here instead of turning into true.
          if (!number(p, v) || (h.name == "flags" && v != 0 && v != 1)) return bad("has a bad value for " + name);
        }
      }
      // Kept as the raw line; applyReplaySetup splits and parses it a second time.
      setup.stored.push_back(h);
    }
    // Any other comment is a comment.
  }
  return {};
}

namespace {

// The kind has to match as well as the key: an "int" line does not count as naming a text.
bool names(const ReplaySetup& setup, std::string_view kind, std::string_view key) {
  for (const TouchScript::Header& h : setup.stored)
    if (h.name == kind && keyAndValue(h.value).first == key) return true;
  return false;
}

}  // namespace

std::vector<std::string> textsAReplayKeeps(World& world, const ReplaySetup& setup) {
  std::vector<std::string> out;
  // A script without stored lines says nothing about the stores, so there is nothing to compare.
  if (setup.stored.empty()) return out;
  for (const std::string& k : textKeys())
    if (world.settings().hasKey(k) && !names(setup, "text", k)) out.push_back(k);
  return out;
}

void applyReplaySetup(World& world, const ReplaySetup& setup) {
  // A number the recording does not name was never written when it began: every reader then
  // sees its absent value, which is written here so a used data folder replays the same.
  if (!setup.stored.empty())
    for (const keys::IntKey& k : intKeys())
      if (!names(setup, "int", k.name) && world.settings().hasKey(k.name)) keys::write(world.settings(), k, k.absent);
  // Lines are applied in file order, so of two lines for one key the later wins.
  for (const TouchScript::Header& h : setup.stored) {
    const auto [key, value] = keyAndValue(h.value);
    if (h.name == "int") {
      int v = 0;
      number(value, v);
      // The pointer is not tested for null: readReplaySetup has refused names that intKey does not
      // know.
      keys::write(world.settings(), *intKey(key), v);
    } else if (h.name == "text") {
      world.settings().setString(key, unescape(value));
    } else {
      std::vector<int> values;
      for (std::string_view p : split(value)) {
        int v = 0;
        number(p, v);
        values.push_back(v);
      }
      if (h.name == "ints") {
        keys::write(world.saves(), keys::nowMissionState, values);
      } else {
        keys::write(world.saves(), keys::missionStateBool, std::vector<bool>(values.begin(), values.end()));
      }
    }
  }
  // Without these headers the world keeps the random state and physics phase it already has.
  if (setup.randomState) world.random().setState(*setup.randomState);
  if (setup.physicsPhase) world.setPhysicsPhase(*setup.physicsPhase);
}

std::optional<std::filesystem::path> saveAttempt(const TouchRecorder& recorder, const std::filesystem::path& dataDir,
                                                 Log& log) {
  if (!recorder.hasAttempt()) {
    log.info("replay: no level has started yet; nothing to save");
    return std::nullopt;
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // Taken from the same instant as the seconds, so the two parts of the name agree. The
  // milliseconds keep apart two saves within one second, and are padded to three digits: 7 becomes
  // 007.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::filesystem::path folder = dataDir / "replays";
  std::error_code ignored;
  // This overload reports through the error code instead of throwing. The code is dropped, so the
  // save below decides whether the attempt counts as written.
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path path = folder / fmt::format("attempt-{}-{:03}.txt", stamp, ms);
  std::string problem;
  if (!TouchRecorder::save(path, recorder.attemptText(), problem)) {
    log.warn("replay: {}; the game goes on", problem);
    return std::nullopt;
  }
  log.info("replay: the last attempt saved to {}; play it again with --script {}", path.string(), path.string());
  return path;
}

}  // namespace sky
