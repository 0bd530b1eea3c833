/*
 * Joins each typed key to its store, so that callers never repeat a key's name or its default.
 * Integers and arrays hand the default to the store's own getter, while date-times are kept as
 * text and fall back to the clock.
 */
#include "game/state/StoredKeys.h"

#include "engine/device/Clock.h"
#include "engine/device/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SettingsStore.h"

namespace sky::keys {

std::string planeKey(int page) { return "Plane_" + std::to_string(page); }

int read(const SettingsStore& settings, IntKey key) { return settings.getInt(key.name, key.absent); }

void write(SettingsStore& settings, IntKey key, int value) { settings.setInt(key.name, value); }

TimePoint read(const SettingsStore& settings, DateTimeKey key, const Clock& clock, Log& log) {
  const TimePoint now = std::chrono::floor<std::chrono::seconds>(clock.now());
  // An absent key is normal and gives no warning. The moment is not written back, so later reads
  // keep moving with the clock until a write.
  if (!settings.hasKey(key.name)) return now;
  const std::string text = settings.getString(key.name);
  if (auto moment = parseDateTime(text)) return *moment;
  // Quotes at most 40 characters, so a long damaged text cannot fill the log.
  log.warn("Stored setting \"{}\" is not a date-time (\"{}\"); using the current moment", key.name,
           text.substr(0, 40));
  return now;
}

void write(SettingsStore& settings, DateTimeKey key, TimePoint moment) {
  settings.setString(key.name, formatDateTime(moment));
}

std::vector<int> read(const SaveStore& saves, IntArrayKey key) {
  // The key's fixed array of four is copied into a vector, the form the store takes.
  return saves.loadIntArray(key.name, std::vector<int>(key.absent.begin(), key.absent.end()));
}

void write(SaveStore& saves, IntArrayKey key, const std::vector<int>& values) {
  saves.saveIntArray(key.name, values);
}

std::vector<bool> read(const SaveStore& saves, FlagArrayKey key) {
  return saves.loadBoolArray(key.name, std::vector<bool>(key.absent.begin(), key.absent.end()));
}

void write(SaveStore& saves, FlagArrayKey key, const std::vector<bool>& values) {
  saves.saveBoolArray(key.name, values);
}

}  // namespace sky::keys
