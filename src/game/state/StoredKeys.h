// Every key the game keeps in the settings store and the save store, each with the one value
// a read gives when the key was never written, and typed reads and writes that pass it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DateTimeText.h"

namespace sky {
class Clock;
class Log;
class SaveStore;
class SettingsStore;
}  // namespace sky

namespace sky::keys {

struct IntKey {
  std::string_view name;
  int absent;
};

// A local date-time as text (see DateTimeText). Absent, it reads as the current date-time,
// which no constant can hold: read() takes a clock for it.
struct DateTimeKey {
  std::string_view name;
};

struct IntArrayKey {
  std::string_view name;
  std::array<int, 4> absent;
};

struct FlagArrayKey {
  std::string_view name;
  std::array<bool, 4> absent;
};

// Settings store. Flags are 0 or 1; the three switches are inverted: 0 (or absent) means on.
inline constexpr IntKey LevelNum{"LevelNum", 0};    // levels passed; the level shown is this + 1
inline constexpr IntKey LoadLevel{"LoadLevel", 1};  // n of the level resource "Level/" + n
inline constexpr IntKey isStart{"isStart", 0};      // 1: home panel already passed this launch
inline constexpr IntKey isFailed{"isFailed", 0};    // 1: left by restart after a failure
inline constexpr IntKey AllCoin{"AllCoin", 0};      // coin balance
inline constexpr IntKey AllKey{"AllKey", 0};        // keys held, for gift boxes
inline constexpr IntKey CurrentLanguage{"CurrentLanguage", 0};  // 0 English, 1 Chinese, 2 Arabic,
                                                                // 3 Indonesian, 4 Portuguese
inline constexpr IntKey FinalPick{"FinalPick", 0};  // skin in use: page * 9 + slot
inline constexpr IntKey NewIn{"NewIn", 0};          // 1: daily reward received at least once
inline constexpr IntKey MusicSwitch{"MusicSwitch", 0};      // sound effects: 0 on, 1 off
inline constexpr IntKey BgmSwitch{"BgmSwitch", 0};          // background music: 0 on, 1 off
inline constexpr IntKey HypiticSwitch{"HypiticSwitch", 0};  // vibration: 0 on, 1 off
inline constexpr IntKey redoMissile{"redoMissile", 0};      // 1 once a redo removed the missile's path
inline constexpr IntKey TogetherTipShown{"TogetherTipShown", 0};  // 1 once the take-off-together line was shown
inline constexpr IntKey EndlessBest{"EndlessBest", 0};      // the longest endless run: levels won in a row

inline constexpr DateTimeKey LastTime{"LastTime"};                  // daily reward last received
inline constexpr DateTimeKey MissionCountTime{"MissionCountTime"};  // missions' count-down start

// "Plane_" + page in decimal: that skin page's unlock record as JSON text (SkinData).
// Absent, it reads as the shop's default record serialised the same way.
std::string planeKey(int page);

// The longest stored text of each kind; a longer one is damaged and reads as its default.
inline constexpr std::size_t kLongestDateTimeText = 19;      // "2026-12-31 23:59:50"
inline constexpr std::size_t kLongestSkinRecordText = 1024;  // nine slots, with room for spaces

// Save store.
inline constexpr IntArrayKey nowMissionState{"nowMissionState", {0, 0, 0, 0}};  // mission counters
inline constexpr FlagArrayKey missionStateBool{"missionStateBool", {false, false, false, false}};  // rewards collected

int read(const SettingsStore& settings, IntKey key);
void write(SettingsStore& settings, IntKey key, int value);

// The stored moment, or the clock's current one (whole seconds) when absent; an unreadable
// text is logged and also reads as the current moment.
TimePoint read(const SettingsStore& settings, DateTimeKey key, const Clock& clock, Log& log);
void write(SettingsStore& settings, DateTimeKey key, TimePoint moment);

std::vector<int> read(const SaveStore& saves, IntArrayKey key);
void write(SaveStore& saves, IntArrayKey key, const std::vector<int>& values);
std::vector<bool> read(const SaveStore& saves, FlagArrayKey key);
void write(SaveStore& saves, FlagArrayKey key, const std::vector<bool>& values);

}  // namespace sky::keys
