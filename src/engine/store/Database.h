// The game's one SQLite connection: WAL, synchronous=NORMAL, checkpoints only on request.
// A file that is not a readable database is moved aside and a fresh one started. While the
// file cannot be written (a full disk, a read-only file or file system) the run goes on in a
// copy of it in memory, which the next checkpoint that can writes back: nothing stored is lost
// and the run's progress is saved as soon as the disk allows.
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
  // game's tables. If the file cannot be written, a copy of what it holds in memory stands in
  // (empty if it cannot even be read), with a log line; the caller always gets a working
  // database. With `mayWrite` false (another program may own the folder) the file is only
  // read, and never written this run.
  static std::unique_ptr<Database> open(const std::filesystem::path& file, Log& log, bool mayWrite = true);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Only fixed SQL text: values go in as bound parameters.
  Statement prepare(std::string_view sql);
  // Copies the write-ahead log into the database file without waiting for readers; while the
  // run is kept in memory, tries to write it back to the file instead.
  void checkpoint();
  // Called after each committed write and each checkpoint, once the files hold it (a
  // browser's page copies them to its lasting storage then); unset: nothing is called.
  void onCommitted(std::function<void()> listener);
  // The files need no fsync of their own: whoever listens to the commits copies them where they
  // last (a browser's files live in memory, where an fsync would copy them out from inside a
  // write). Kept for every connection the database uses from now on.
  void leaveSyncToListener();

  // A write to the file failed: from now on the run is kept in a copy in memory. True when the
  // caller should write again (to the copy); false when it was already there.
  bool keepInMemory(std::string_view reason);
  // Whether writes reach the file the game asked for (always, for ":memory:" asked on purpose).
  bool saving() const { return saving_; }

  // The file in use, or ":memory:".
  const std::filesystem::path& path() const { return path_; }
  Log& log() const { return log_; }

 private:
  Database(sqlite3* db, std::filesystem::path file, Log& log);
  void use(sqlite3* db, bool onFile);
  void watchCommits();  // the commit listener on the connection in use
  bool writeBack();

  Connection connection_;  // the statements' connection: the file's, or the copy in memory
  std::filesystem::path file_;  // the file asked for
  std::filesystem::path path_;
  bool saving_ = true;
  bool mayWriteBack_ = false;
  bool fileSync_ = true;  // false: PRAGMA synchronous=OFF, the commit listener keeps the files  // the copy holds everything the file held, and the file may be written
  Log& log_;
  std::function<void()> committed_;
};

}  // namespace sky
