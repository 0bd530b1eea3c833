// One settings write against a bare SQLite upsert of one key with the same pragmas and table,
// so the wrapper's cost on the write path shows as the difference.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace {

constexpr int kWritesPerCheckpoint = 1000;  // the game checkpoints at scene loads, not per write

// A fresh folder under /tmp, removed afterwards.
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skylanes-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~BenchDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_StoreSettingsSetInt(benchmark::State& state) {
  BenchDir dir;
  auto log = sky::Log::forTests();
  auto stores = sky::Stores::open(dir.path(), *log);
  int value = 0;
  int writes = 0;  // state.iterations() is not counted inside the loop
  for (auto _ : state) {
    stores->settings().setInt("AllCoin", value ^= 1);
    if (++writes % kWritesPerCheckpoint == 0) {
      state.PauseTiming();
      stores->checkpoint();
      state.ResumeTiming();
    }
  }
  if (!log->lines().empty()) state.SkipWithError(log->lines().front().c_str());
}
BENCHMARK(BM_StoreSettingsSetInt);

void BM_StoreBareSqliteUpsert(benchmark::State& state) {
  BenchDir dir;
  sqlite3* db = nullptr;
  sqlite3_open_v2((dir.path() / "bare.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
               "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO settings(key, value) VALUES(?1, ?2)"
                     " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  int value = 0;
  int writes = 0;
  for (auto _ : state) {
    sqlite3_bind_text(upsert, 1, "AllCoin", 7, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value ^= 1);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(upsert);
    if (++writes % kWritesPerCheckpoint == 0) {
      state.PauseTiming();
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      state.ResumeTiming();
    }
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_StoreBareSqliteUpsert);

}  // namespace
