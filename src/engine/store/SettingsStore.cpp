/*
 * Reads and writes single integers and texts in the settings table, relying on SQLite's own column
 * types to tell the two apart. The getters share one select and check the type of the row they
 * find before reading it. The setters only supply the bindings; write() runs the upsert and, if
 * the file refuses it, runs it once more on the in-memory copy.
 */
#include "engine/store/SettingsStore.h"

#include <limits>

#include "engine/device/Log.h"
#include "engine/store/Database.h"

namespace sky {

namespace {

bool fitsInInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

// Preparing needs the settings table to exist already. The database must outlive the store, which
// keeps a reference to it.
SettingsStore::SettingsStore(Database& database)
    : database_(database),
      select_(database.prepare("SELECT value FROM settings WHERE key = ?1")),
      exists_(database.prepare("SELECT 1 FROM settings WHERE key = ?1")),
      upsert_(database.prepare("INSERT INTO settings(key, value) VALUES(?1, ?2)"
                               " ON CONFLICT(key) DO UPDATE SET value = excluded.value")) {}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
  auto use = select_.use();
  const auto step = use.bind(1, key).step();
  if (step == Statement::Step::Failed) reportReadFailure(key);
  if (step != Statement::Step::Row) return defaultValue;
  if (use.kind(0) != Statement::Kind::Integer) {
    reportBadValue(key, "is not an integer");
    return defaultValue;
  }
  // Read at SQLite's full 64 bits so that the range can be checked before narrowing: 2147483647 is
  // returned, while 2147483648 is logged and gives the default instead of a wrapped number.
  const std::int64_t value = use.integer(0);
  if (fitsInInt(value)) return static_cast<int>(value);
  reportBadValue(key, "does not fit a 32-bit integer");
  return defaultValue;
}

void SettingsStore::setInt(std::string_view key, int value) {
  // The bindings are passed as a function because write() may need them twice, the second time on
  // a freshly prepared statement.
  write(key, [&](Statement::Use& use) { use.bind(1, key).bind(2, std::int64_t{value}); });
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
  auto use = select_.use();
  const auto step = use.bind(1, key).step();
  if (step == Statement::Step::Failed) reportReadFailure(key);
  if (step != Statement::Step::Row) return std::string(defaultValue);
  if (use.kind(0) != Statement::Kind::Text) {
    reportBadValue(key, "is not a text");
    return std::string(defaultValue);
  }
  // The text is copied into the result before the Use ends and resets the row.
  return use.text(0);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  write(key, [&](Statement::Use& use) { use.bind(1, key).bind(2, value); });
}

bool SettingsStore::hasKey(std::string_view key) const {
  auto use = exists_.use();
  const auto step = use.bind(1, key).step();
  if (step == Statement::Step::Failed) reportReadFailure(key);
  return step == Statement::Step::Row;
}

void SettingsStore::write(std::string_view key, const std::function<void(Statement::Use&)>& bind) {
  std::string error;
  const auto attempt = [&] {
    auto use = upsert_.use();
    bind(use);
    if (use.step() == Statement::Step::Done) return true;
    // Saved before keepInMemory() can switch connections, since lastError() asks the current one.
    // If the second attempt fails too, its message replaces this one.
    error = upsert_.lastError();
    return false;
  };
  if (attempt()) return;
  // The file cannot take it: the run goes on in memory, and this write with it.
  if (database_.keepInMemory(fmt::format("setting \"{}\" ({})", key, error)) && attempt()) return;
  database_.log().error("Could not save setting \"{}\" ({}); check free disk space and that {} is writable",
                        key, error, database_.path().string());
}

void SettingsStore::reportBadValue(std::string_view key, std::string_view what) const {
  if (!reported_.emplace(key).second) return;
  database_.log().warn("Stored setting \"{}\" {}; using its default", key, what);
}

void SettingsStore::reportReadFailure(std::string_view key) const {
  // SQLite keeps its error message per connection, so select_ also reports a failure of exists_.
  database_.log().error("Could not read setting \"{}\" ({}); using its default", key,
                        select_.lastError());
}

}  // namespace sky
