#include "engine/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/device/Log.h"
#include "engine/store/DataDir.h"

namespace sky {

namespace {

constexpr const char* kInMemory = ":memory:";
constexpr int kBusyTimeoutMs = 1000;  // only another copy of the game could hold the lock

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS saves(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL,"
    " value TEXT NOT NULL) WITHOUT ROWID;";

// One try at opening a file: the connection, and the first failure if there was one.
struct Attempt {
  sqlite3* db = nullptr;
  int code = SQLITE_OK;
  std::string message;

  bool ok() const { return code == SQLITE_OK; }
  void fail(int failure) {
    code = failure;
    message = sqlite3_errmsg(db);
  }
  void close() {
    sqlite3_close_v2(db);
    db = nullptr;
  }
};

bool isUnreadable(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a fixed text; `value` gets the first column of its first row. Returns the result code.
int firstValue(sqlite3* db, const char* sql, std::string& value) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      value = text ? reinterpret_cast<const char*>(text) : "";
      code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
      code = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return code;
}

// The columns of `table` in order, "*" marking the primary key; empty if there is no such table.
std::string columnsOf(sqlite3* db, const char* table) {
  sqlite3_stmt* statement = nullptr;
  std::string columns;
  const std::string sql = std::string("PRAGMA table_info(") + table + ")";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* name = sqlite3_column_text(statement, 1);
      if (!columns.empty()) columns += ",";
      columns += name ? reinterpret_cast<const char*>(name) : "";
      if (sqlite3_column_int(statement, 5) != 0) columns += "*";
    }
  }
  sqlite3_finalize(statement);
  return columns;
}

// A file made by something else (or an older or hand-edited one) can hold tables of the same
// names with other columns; the stores' statements would not prepare on it.
bool tablesMatch(sqlite3* db, std::string& mismatch) {
  const struct { const char* table; const char* columns; } expected[] = {
      {"settings", "key*,value"}, {"saves", "key*,kind,value"}};
  for (const auto& e : expected) {
    const std::string found = columnsOf(db, e.table);
    if (found != e.columns) {
      mismatch = std::string("table ") + e.table + " has columns (" + found + "), expected (" + e.columns + ")";
      return false;
    }
  }
  return true;
}

// Pragmas, an integrity check and the tables; the first failure ends the attempt. An
// exclusive connection keeps the write-ahead log's index in its own memory, so it reads a file
// whose "-shm" cannot be made (a full disk); only the program holding the folder's lock uses one.
void prepareConnection(Attempt& attempt, bool inMemory, bool exclusive, Log& log) {
  sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);
  if (exclusive) {
    if (int code = sqlite3_exec(attempt.db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        code != SQLITE_OK)
      return attempt.fail(code);
  }
  std::string mode;
  if (int code = firstValue(attempt.db, "PRAGMA journal_mode=WAL", mode); code != SQLITE_OK) {
    return attempt.fail(code);
  }
  if (!inMemory && mode != "wal") {
    log.warn("Database journal mode is \"{}\", not WAL; writes will be slower", mode);
  }
  const char* settings = "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;";
  if (int code = sqlite3_exec(attempt.db, settings, nullptr, nullptr, nullptr); code != SQLITE_OK) {
    return attempt.fail(code);
  }
  std::string check;
  if (int code = firstValue(attempt.db, "PRAGMA quick_check", check); code != SQLITE_OK) {
    return attempt.fail(code);
  }
  if (check != "ok") {
    attempt.code = SQLITE_CORRUPT;
    attempt.message = "integrity check: " + check;
    return;
  }
  if (int code = sqlite3_exec(attempt.db, kSchema, nullptr, nullptr, nullptr); code != SQLITE_OK) {
    attempt.fail(code);
    if (code == SQLITE_ERROR) attempt.code = SQLITE_NOTADB;  // a name taken by an index or a trigger
    return;
  }
  if (std::string mismatch; !tablesMatch(attempt.db, mismatch)) {
    attempt.code = SQLITE_NOTADB;  // not the game's database: moved aside like an unreadable one
    attempt.message = mismatch;
  }
}

// The connection stays open even when the attempt failed; the caller closes it.
Attempt tryOpen(const std::string& file, Log& log, bool exclusive = false) {
  Attempt attempt;
  const int code = sqlite3_open_v2(file.c_str(), &attempt.db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    attempt.fail(code);
  } else {
    prepareConnection(attempt, file == kInMemory, exclusive, log);
  }
  return attempt;  // still open when it failed: see Database::open
}

// SQLite opens a file it may not write read-only, without a word.
bool writable(const Attempt& attempt) { return attempt.ok() && sqlite3_db_readonly(attempt.db, "main") == 0; }

// A new empty database in memory with the game's tables.
sqlite3* freshMemory(Log& log) {
  Attempt memory = tryOpen(kInMemory, log);
  return memory.db;
}

// Whether `db` has the table; nullopt when its schema cannot even be read.
std::optional<bool> hasTable(sqlite3* db, const char* table) {
  sqlite3_stmt* statement = nullptr;
  std::optional<bool> found;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &statement,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW || step == SQLITE_DONE) found = step == SQLITE_ROW;
  }
  sqlite3_finalize(statement);
  return found;
}

// Every row of the game's two tables from one connection into the other, in one transaction
// of `to`: all of them or none.
bool copyRows(sqlite3* from, sqlite3* to) {
  if (sqlite3_exec(to, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = true;
  const struct { const char* table; const char* insert; } tables[] = {
      {"settings", "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)"},
      {"saves", "INSERT OR REPLACE INTO saves(key, kind, value) VALUES(?1, ?2, ?3)"}};
  for (const auto& t : tables) {
    if (!ok) break;
    const std::optional<bool> has = hasTable(from, t.table);
    ok = has.has_value();
    if (!ok) break;
    if (!*has) continue;  // a file that never got its tables holds nothing
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* insert = nullptr;
    const std::string selectSql = std::string("SELECT * FROM ") + t.table;
    ok = sqlite3_prepare_v2(from, selectSql.c_str(), -1, &select, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(to, t.insert, -1, &insert, nullptr) == SQLITE_OK;
    int step = SQLITE_DONE;
    while (ok && (step = sqlite3_step(select)) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(select); ++i) sqlite3_bind_value(insert, i + 1, sqlite3_column_value(select, i));
      ok = sqlite3_step(insert) == SQLITE_DONE;
      sqlite3_reset(insert);
    }
    ok = ok && step == SQLITE_DONE;
    sqlite3_finalize(select);
    sqlite3_finalize(insert);
  }
  ok = ok && sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) sqlite3_exec(to, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

// The "-wal" and "-shm" companions take the database file's write access. A run that found the
// file read-only leaves them read-only too, and SQLite then refuses every write, through a
// writable file, until they are fixed.
void matchCompanionModes(const std::filesystem::path& file) {
  struct stat db{};
  if (::stat(file.c_str(), &db) != 0 || !(db.st_mode & S_IWUSR) || db.st_uid != ::geteuid()) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string companion = file.string() + suffix;
    const int fd = ::open(companion.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && !(st.st_mode & S_IWUSR))
      ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
  }
}

// "file:" and the path with every byte that is not plain percent-encoded, for a URI filename.
std::string uriOf(const std::filesystem::path& file, const char* query) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?" + query;
}

// Reads the file into `memory` without writing anything: through a read-only connection, or,
// where that needs a "-shm" that cannot be made (a read-only file system), as an unchanging
// file, which is exact while no write-ahead log holds anything beyond it.
bool copyWithoutWriting(const std::filesystem::path& file, sqlite3* memory) {
  for (const char* query : {"mode=ro", "immutable=1"}) {
    std::error_code error;
    const std::filesystem::path wal = file.string() + "-wal";
    if (query[0] == 'i' && std::filesystem::exists(wal, error) && std::filesystem::file_size(wal, error) != 0) break;
    sqlite3* reader = nullptr;
    const bool read = sqlite3_open_v2(uriOf(file, query).c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                      nullptr) == SQLITE_OK &&
                      copyRows(reader, memory);
    sqlite3_close_v2(reader);
    if (read) return true;
  }
  return false;
}

// Whether the file holds anything a copy could leave out: it exists with some bytes.
bool holdsSomething(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return error ? std::filesystem::exists(file, error) : size > 0;
}

std::string localStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts));
}

// "<name>.corrupt-<stamp>", with "-2", "-3"... if that name is taken.
std::filesystem::path asideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + localStamp();
  std::filesystem::path aside = base;
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// Renames the file and its -wal and -shm companions; false if the main file would not move.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(companion, error)) {
      std::filesystem::rename(companion, aside.string() + suffix, error);
    }
  }
  return true;
}

}  // namespace

Database::Database(sqlite3* db, std::filesystem::path file, Log& log)
    : file_(std::move(file)), path_(file_), log_(log) {
  connection_.db = db;
}

Database::~Database() { sqlite3_close_v2(connection_.db); }

void Database::use(sqlite3* db, bool onFile) {
  connection_.db = db;
  ++connection_.generation;  // every statement prepares again on its next use
  path_ = onFile ? file_ : std::filesystem::path(kInMemory);
  if (committed_) watchCommits();
  if (!fileSync_) leaveSyncToListener();
}

void Database::watchCommits() {
  // SQLite calls the write-ahead log's hook after each commit, its lock released.
  sqlite3_wal_hook(
      connection_.db,
      committed_ ? +[](void* self, sqlite3*, const char*, int) {
        static_cast<Database*>(self)->committed_();
        return SQLITE_OK;
      }
                 : nullptr,
      this);
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, Log& log, bool mayWrite) {
  if (file == kInMemory) return std::unique_ptr<Database>(new Database(freshMemory(log), file, log));
  if (!mayWrite) {
    // Read without writing anything, into a copy in memory.
    std::unique_ptr<Database> database(new Database(freshMemory(log), file, log));
    const bool read = copyWithoutWriting(file, database->connection_.db);
    database->use(database->connection_.db, false);
    database->saving_ = false;
    log.warn("Reading {} without writing it{}: progress will not be saved this run", file.string(),
             read || !holdsSomething(file) ? "" : " (it could not be read either)");
    return database;
  }
  matchCompanionModes(file);
  Attempt attempt = tryOpen(file.string(), log);
  if (!attempt.ok() && isUnreadable(attempt.code) && file != kInMemory) {
    // Moved while the connection is open: closing it first would delete the -wal and -shm.
    const auto aside = asideName(file);
    const bool moved = moveAside(file, aside);
    attempt.close();
    if (moved) {
      log.warn("Database {} could not be read ({}); moved it to {} and started a fresh one",
               file.string(), attempt.message, aside.string());
      makePrivateFile(file);
      attempt = tryOpen(file.string(), log);
    }
  }
  if (writable(attempt)) return std::unique_ptr<Database>(new Database(attempt.db, file, log));

  // The file cannot be written: the run plays on a copy of it in memory, written back at the
  // first checkpoint that can. A full disk cannot even make the "-shm" for reading; an
  // exclusive connection reads without one.
  const std::string reason = attempt.ok() ? "the file or its file system is read-only" : attempt.message;
  std::unique_ptr<Database> database(new Database(freshMemory(log), file, log));
  sqlite3* memory = database->connection_.db;
  bool copied = attempt.ok() && copyRows(attempt.db, memory);
  attempt.close();
  if (!copied) {
    Attempt exclusive = tryOpen(file.string(), log, /*exclusive=*/true);
    copied = exclusive.ok() && copyRows(exclusive.db, memory);
    exclusive.close();
  }
  if (!copied) copied = copyWithoutWriting(file, memory);
  database->use(memory, false);
  database->saving_ = false;
  // A copy that missed what the file holds must never be written over it.
  database->mayWriteBack_ = copied || !holdsSomething(file);
  if (database->mayWriteBack_)
    log.error("Cannot write the database {} ({}); progress is kept in memory and saved as soon as the file can "
              "be written. Free some disk space, make it and its folder writable, or pass another --data-dir",
              file.string(), reason);
  else
    log.error("Cannot open the database {} ({}); progress will not be saved this run. "
              "Make its folder writable or pass another --data-dir",
              file.string(), reason);
  return database;
}

bool Database::keepInMemory(std::string_view what) {
  if (!saving_ || file_ == kInMemory) return false;
  sqlite3* memory = freshMemory(log_);
  if (!copyRows(connection_.db, memory)) {  // a copy without the stored progress would hide it
    sqlite3_close_v2(memory);
    return false;
  }
  sqlite3_close_v2(connection_.db);
  use(memory, false);
  saving_ = false;
  mayWriteBack_ = true;
  log_.error("Could not save {}; from now on progress is kept in memory and saved to {} as soon as the file can "
             "be written. Check free disk space and that it is writable",
             what, file_.string());
  return true;
}

bool Database::writeBack() {
  matchCompanionModes(file_);
  Attempt attempt = tryOpen(file_.string(), log_);
  if (!writable(attempt) || !copyRows(connection_.db, attempt.db)) {
    attempt.close();
    return false;
  }
  sqlite3_close_v2(connection_.db);
  use(attempt.db, true);
  saving_ = true;
  log_.info("Saving again: the progress kept in memory is written to {}", file_.string());
  return true;
}

Statement Database::prepare(std::string_view sql) {
  Statement statement(connection_, sql);
  if (!statement.valid()) {
    log_.error("Cannot prepare a store statement ({}); that store will keep its defaults",
               statement.lastError());
  }
  return statement;
}

void Database::checkpoint() {
  if (!saving_) {
    if (mayWriteBack_) writeBack();
    return;
  }
  const int code = sqlite3_wal_checkpoint_v2(connection_.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (code != SQLITE_OK && code != SQLITE_BUSY) {
    log_.warn("Database checkpoint failed ({}); the write-ahead log keeps the data until the next one",
              sqlite3_errmsg(connection_.db));
  }
  if (committed_) committed_();
}

void Database::leaveSyncToListener() {
  fileSync_ = false;
  if (int code = sqlite3_exec(connection_.db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr); code != SQLITE_OK)
    log_.warn("Database sync setting failed ({}); files are still synced", sqlite3_errmsg(connection_.db));
}

void Database::onCommitted(std::function<void()> listener) {
  committed_ = std::move(listener);
  watchCommits();
}

}  // namespace sky
