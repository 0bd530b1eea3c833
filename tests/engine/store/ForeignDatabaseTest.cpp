// A database file whose tables are not the game's (older, foreign or hand-edited) is moved
// aside like an unreadable one, and a fresh store works.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// Database files moved aside in `dir` (their -wal and -shm companions not counted).
int asideCount(const fs::path& dir) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
    n += name.rfind("skylanes.db.corrupt-", 0) == 0 && !companion;
  }
  return n;
}

TEST(ForeignDatabaseTest, TablesThatDoNotMatchAreMovedAsideAndAFreshStoreWorks) {
  const char* schemas[] = {
      "CREATE TABLE settings(key TEXT, value);",                         // no primary key
      "CREATE TABLE settings(name TEXT PRIMARY KEY, value);",            // another column name
      "CREATE TABLE saves(key TEXT PRIMARY KEY, value TEXT NOT NULL);",  // no kind
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value, extra NOT NULL);",
      "CREATE TABLE other(a); CREATE VIEW settings AS SELECT a AS key, a AS value FROM other;",
      "CREATE TABLE other(a); CREATE INDEX saves ON other(a);",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    test::TempDir dir;
    const fs::path file = dir.path() / "skylanes.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    auto log = Log::forTests();
    auto stores = Stores::open(dir.path(), *log);
    EXPECT_EQ(stores->path(), file);
    EXPECT_EQ(asideCount(dir.path()), 1);
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_NE(log->lines()[0].find("moved it to"), std::string::npos) << log->lines()[0];
    stores->settings().setInt("LevelNum", 4);
    stores->saves().saveIntArray("nowMissionState", {1, 2, 3, 4});
    stores.reset();
    stores = Stores::open(dir.path(), *log);
    EXPECT_EQ(stores->settings().getInt("LevelNum"), 4);
    EXPECT_EQ(stores->saves().loadIntArray("nowMissionState", {}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(log->lines().size(), 1u);
  }
}

}  // namespace
}  // namespace sky
