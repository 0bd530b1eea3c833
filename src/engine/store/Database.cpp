#include "engine/store/Database.h"

#include <sqlite3.h>

#include <ctime>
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

// Pragmas, an integrity check and the tables; the first failure ends the attempt.
void prepareConnection(Attempt& attempt, bool inMemory, Log& log) {
  sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);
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
Attempt tryOpen(const std::string& file, Log& log) {
  Attempt attempt;
  const int code = sqlite3_open_v2(file.c_str(), &attempt.db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    attempt.fail(code);
  } else {
    prepareConnection(attempt, file == kInMemory, log);
  }
  return attempt;  // still open when it failed: see Database::open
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

Database::Database(sqlite3* db, std::filesystem::path path, Log& log)
    : db_(db), path_(std::move(path)), log_(log) {}

Database::~Database() { sqlite3_close_v2(db_); }

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, Log& log) {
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
  if (attempt.ok()) return std::unique_ptr<Database>(new Database(attempt.db, file, log));

  attempt.close();
  log.error("Cannot open the database {} ({}); progress will not be saved this run. "
            "Make its folder writable or pass another --data-dir",
            file.string(), attempt.message);
  Attempt memory = tryOpen(kInMemory, log);
  return std::unique_ptr<Database>(new Database(memory.db, kInMemory, log));
}

Statement Database::prepare(std::string_view sql) {
  Statement statement(db_, sql);
  if (!statement.valid()) {
    log_.error("Cannot prepare a store statement ({}); that store will keep its defaults",
               statement.lastError());
  }
  return statement;
}

void Database::checkpoint() {
  const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (code != SQLITE_OK && code != SQLITE_BUSY) {
    log_.warn("Database checkpoint failed ({}); the write-ahead log keeps the data until the next one",
              sqlite3_errmsg(db_));
  }
  if (committed_) committed_();
}

void Database::onCommitted(std::function<void()> listener) {
  committed_ = std::move(listener);
  // SQLite calls the write-ahead log's hook after each commit, its lock released.
  sqlite3_wal_hook(
      db_,
      committed_ ? +[](void* self, sqlite3*, const char*, int) {
        static_cast<Database*>(self)->committed_();
        return SQLITE_OK;
      }
                 : nullptr,
      this);
}

}  // namespace sky
