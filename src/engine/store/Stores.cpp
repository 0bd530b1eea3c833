/*
 * Opens the database for the chosen folder or for memory and builds both stores on it, so the
 * tables are ready before the stores prepare their statements.
 */
#include "engine/store/Stores.h"

#include <system_error>
#include <utility>

#include "engine/device/Log.h"
#include "engine/store/DataDir.h"

namespace sky {

Stores::Stores(std::unique_ptr<Database> database)
    : database_(std::move(database)), settings_(*database_), saves_(*database_) {}

std::unique_ptr<Stores> Stores::open(const std::filesystem::path& dataDir, Log& log, bool mayWrite) {
  // Returns before the folder or the file's mode is touched, as both steps below may write.
  if (!mayWrite) return std::unique_ptr<Stores>(new Stores(Database::open(dataDir / "skylanes.db", log, false)));
  if (std::string problem; !prepareDataDir(dataDir, problem)) {
    // Not fatal: Database::open still returns a working database, in memory if need be.
    log.error("Cannot create the data folder {} ({}); pass a writable --data-dir", dataDir.string(), problem);
  }
  // SQLite gives the -wal and -shm files the mode of the database file.
  makePrivateFile(dataDir / "skylanes.db");
  return std::unique_ptr<Stores>(new Stores(Database::open(dataDir / "skylanes.db", log)));
}

std::unique_ptr<Stores> Stores::inMemory(Log& log) {
  return std::unique_ptr<Stores>(new Stores(Database::open(":memory:", log)));
}

void Stores::checkpoint() { database_->checkpoint(); }

}  // namespace sky
