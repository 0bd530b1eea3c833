// The game's one SQLite connection: WAL, synchronous=NORMAL, checkpoints only on request.
// A file that is not a readable database is moved aside and a fresh one started.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/store/Statement.h"

struct sqlite3;

namespace sky {

class Log;

class Database {
 public:
  // Opens or creates `file` (":memory:" for a database that lasts only this run) with the
  // game's tables. If the file cannot be opened at all, an in-memory database stands in,
  // with a log line; the caller always gets a working database.
  static std::unique_ptr<Database> open(const std::filesystem::path& file, Log& log);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Only fixed SQL text: values go in as bound parameters.
  Statement prepare(std::string_view sql);
  // Copies the write-ahead log into the database file without waiting for readers.
  void checkpoint();
  // Called after each committed write and each checkpoint, once the files hold it (a
  // browser's page copies them to its lasting storage then); unset: nothing is called.
  void onCommitted(std::function<void()> listener);

  // The file in use, or ":memory:".
  const std::filesystem::path& path() const { return path_; }
  Log& log() const { return log_; }

 private:
  Database(sqlite3* db, std::filesystem::path path, Log& log);

  sqlite3* db_;
  std::filesystem::path path_;
  Log& log_;
  std::function<void()> committed_;
};

}  // namespace sky
