/*
 * Turns vectors of int and bool into JSON text and back, one row per key in the saves table. Both
 * loaders go through load(), which checks the row before handing out its text, then parse that
 * text and check it item by item; a failure at any stage ends in the caller's default. Both savers
 * go through save(), which repeats a refused upsert on the in-memory copy.
 */
#include "engine/store/SaveStore.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/device/Log.h"
#include "engine/store/Database.h"

namespace sky {

namespace {

// Each array is kept as JSON text beside the name of its kind.
constexpr std::string_view kInts = "ints";
constexpr std::string_view kBools = "bools";

// Unreadable text gives a discarded value, which is not an array.
nlohmann::json parse(const std::string& text) {
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

// The statements are prepared here, so the saves table must exist by now, and the database must
// outlive the store. On a conflict the upsert replaces the kind as well, so saving flags under a
// key that held integers turns it into a flag array.
SaveStore::SaveStore(Database& database)
    : database_(database),
      select_(database.prepare("SELECT kind, value FROM saves WHERE key = ?1")),
      upsert_(database.prepare("INSERT INTO saves(key, kind, value) VALUES(?1, ?2, ?3)"
                               " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind,"
                               " value = excluded.value")) {}

std::vector<int> SaveStore::loadIntArray(std::string_view key,
                                         const std::vector<int>& defaultValue) const {
  const auto text = load(key, kInts);
  if (!text) return defaultValue;
  const auto json = parse(*text);
  if (!json.is_array()) {
    reportBadValue(key, "is not a JSON array");
    return defaultValue;
  }
  // One bad item drops the whole array, never just that item. A stored "[]" passes every check and
  // gives an empty vector, not the default.
  std::vector<int> values;
  for (const auto& item : json) {
    if (!isInt32(item)) {
      reportBadValue(key, "holds an item that is not a 32-bit integer");
      return defaultValue;
    }
    values.push_back(item.get<int>());
  }
  return values;
}

void SaveStore::saveIntArray(std::string_view key, const std::vector<int>& value) {
  // The dumped text is a temporary that lives until save() returns, long enough for the binding,
  // which does not copy it.
  save(key, kInts, nlohmann::json(value).dump());
}

std::vector<bool> SaveStore::loadBoolArray(std::string_view key,
                                           const std::vector<bool>& defaultValue) const {
  const auto text = load(key, kBools);
  if (!text) return defaultValue;
  const auto json = parse(*text);
  if (!json.is_array()) {
    reportBadValue(key, "is not a JSON array");
    return defaultValue;
  }
  std::vector<bool> values;
  for (const auto& item : json) {
    if (!item.is_boolean()) {
      reportBadValue(key, "holds an item that is not true or false");
      return defaultValue;
    }
    values.push_back(item.get<bool>());
  }
  return values;
}

void SaveStore::saveBoolArray(std::string_view key, const std::vector<bool>& value) {
  save(key, kBools, nlohmann::json(value).dump());
}

bool SaveStore::hasKey(std::string_view key) const {
  auto use = select_.use();
  // True even where the loaders would return the default, such as for the other kind. A failed
  // read counts as absent.
  return use.bind(1, key).step() == Statement::Step::Row;
}

std::optional<std::string> SaveStore::load(std::string_view key, std::string_view kind) const {
  auto use = select_.use();
  const auto step = use.bind(1, key).step();
  if (step == Statement::Step::Failed) {
    database_.log().error("Could not read saved array \"{}\" ({}); using its default", key,
                          select_.lastError());
  }
  if (step != Statement::Step::Row) return std::nullopt;
  // The types are asked for before text() is called, because SQLite may convert a column when it
  // is read as text.
  if (use.kind(0) != Statement::Kind::Text || use.kind(1) != Statement::Kind::Text) {
    reportBadValue(key, "is not stored as text");
    return std::nullopt;
  }
  if (use.text(0) != kind) {
    reportBadValue(key, "holds an array of another kind (" + use.text(0).substr(0, 20) + ")");
    return std::nullopt;
  }
  return use.text(1);
}

void SaveStore::reportBadValue(std::string_view key, std::string_view what) const {
  // The set remembers keys, not reasons: a second, different problem with the same key stays
  // silent.
  if (!reported_.emplace(key).second) return;
  database_.log().warn("Saved array \"{}\" {}; using its default", key, what);
}

void SaveStore::save(std::string_view key, std::string_view kind, const std::string& json) {
  std::string error;
  const auto attempt = [&] {
    auto use = upsert_.use();
    if (use.bind(1, key).bind(2, kind).bind(3, json).step() == Statement::Step::Done) return true;
    // Taken while this connection is still in use: keepInMemory() may replace it, and the message
    // would go with it. Each attempt opens its own Use, so the second one prepares the upsert on
    // the new connection.
    error = upsert_.lastError();
    return false;
  };
  if (attempt()) return;
  // The file cannot take it: the run goes on in memory, and this save with it.
  if (database_.keepInMemory(fmt::format("array \"{}\" ({})", key, error)) && attempt()) return;
  database_.log().error("Could not save array \"{}\" ({}); check free disk space and that {} is writable",
                        key, error, database_.path().string());
}

}  // namespace sky
