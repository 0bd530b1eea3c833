// What makes a touch recording play the same game again: the header lines a recording
// starts with (window size, seed, where it starts, the ad network's settings, the values
// of every stored key the game reads), and setting a fresh world up from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DateTimeText.h"
#include "engine/input/TouchScript.h"

namespace sky {

class Log;
class TouchRecorder;
class World;

struct ReplaySetup {
  std::optional<int> width, height;
  std::optional<std::uint64_t> seed;
  bool atLevel = false;  // "start level": straight into the level scene, no start-up scene
  std::optional<float> adFill;
  bool offline = false;
  std::optional<std::string> randomState;
  std::optional<double> physicsPhase;
  std::optional<TimePoint> now;  // the game's clock at the run's start ("now" line)
  std::vector<TouchScript::Header> stored;  // "int", "text", "ints" and "flags" lines
};

// The ad network's settings of the run, which the headers carry along.
struct AdSettings {
  float fill = 1.0f;
  bool offline = false;
};

// Headers of a whole run, taken before its first frame (the stores as they start);
// `atLevel`: the run starts in the level scene (itself a replay of an attempt).
std::vector<std::string> runHeader(World& world, int width, int height, const AdSettings& ads, bool atLevel);
// Headers of an attempt starting now, as a level scene has just been loaded; none for any
// other scene.
std::vector<std::string> attemptHeader(World& world, const AdSettings& ads);
// Every stored key the game reads, one "int|text|ints|flags KEY VALUE" line each; keys of
// the settings store that were never written are left out.
std::vector<std::string> storedValues(World& world);

// Reads the headers it knows; empty, or one line naming the first bad header.
std::string readReplaySetup(const std::vector<TouchScript::Header>& headers, ReplaySetup& setup);
// Texts this folder holds that the recording did not have when it began: no store forgets a
// key, so a replay here may differ where the game asks whether they exist.
std::vector<std::string> textsAReplayKeeps(World& world, const ReplaySetup& setup);
// Writes the stored values (a number it does not name gets its absent value), the random
// numbers' state and the physics phase into `world` (made with the setup's seed), before
// the game boots.
void applyReplaySetup(World& world, const ReplaySetup& setup);

// F9: the recorder's latest attempt into `dataDir`/replays/, named by the local time; the log
// says where, or why not (the game goes on either way). The file's path, when written.
std::optional<std::filesystem::path> saveAttempt(const TouchRecorder& recorder, const std::filesystem::path& dataDir,
                                                 Log& log);

}  // namespace sky
