/*
 * Opens one database, in a file or in memory, and builds the settings and the saves on it, so both
 * work on the same data.
 */
#include "platform/store/Stores.h"

#include <system_error>
#include <utility>

#include "platform/device/Log.h"

namespace sky {

// Members are initialised in the order the class declares them, so database_ must be declared
// before the two built from it.
Stores::Stores(std::unique_ptr<Database> database)
    : database_(std::move(database)), settings_(*database_), saves_(*database_) {}

std::unique_ptr<Stores> Stores::open(const std::filesystem::path& dataDir, Log& log) {
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) {
    // The failure is only logged; opening the database is still attempted.
    log.error("Cannot create the data folder {} ({}); pass a writable --data-dir", dataDir.string(),
              error.message());
  }
  return std::unique_ptr<Stores>(new Stores(Database::open(dataDir / "skylanes.db", log)));
}

std::unique_ptr<Stores> Stores::inMemory(Log& log) {
  return std::unique_ptr<Stores>(new Stores(Database::open(":memory:", log)));
}

void Stores::checkpoint() { database_->checkpoint(); }

}  // namespace sky
