// A stored value that cannot be read as asked (a hand-edited or damaged row) gives the
// caller's default, and says so once in the log, naming the key.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

// Runs `sql` on the store's file behind the game's back.
void edit(const std::filesystem::path& file, const std::string& sql) {
  // Opens a connection of its own, so the rows go in without passing through the stores' own
  // writing code.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Looks for the key with its quotes, so a longer key that contains it does not match. A line adds
// at most 1, however often it names the key.
int linesNaming(const Log& log, const std::string& key) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.find("\"" + key + "\"") != std::string::npos;
  return n;
}

TEST(BadStoredValueTest, EachDefaultUsedForABadSettingIsLoggedOnceWithItsKey) {
  test::TempDir dir;
  auto log = Log::forTests();
  // Makes the database and its tables. The result is dropped at once, and the rows are in place
  // before the open below that the test reads from.
  Stores::open(dir.path(), *log);
  edit(dir.path() / "skylanes.db",
       "INSERT INTO settings VALUES('LevelNum', 'seven'), ('AllCoin', x'0102'), ('AllKey', 3.5),"
       " ('LoadLevel', 4294967296), ('Plane_0', 12), ('Good', 4)");
  auto stores = Stores::open(dir.path(), *log);
  SettingsStore& settings = stores->settings();
  // Repeated reads must return the same default each time while the log gains a line for the first
  // one only.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(settings.getInt("LevelNum"), 0);
    EXPECT_EQ(settings.getInt("AllCoin"), 0);
    // The default 2 differs from 3, which cutting 3.5 down to a whole number would give.
    EXPECT_EQ(settings.getInt("AllKey", 2), 2);
    // 4294967296 is 2^32, too big for a 32-bit int. Cut to its low 32 bits it would read as 0, so
    // the default 1 tells the two apart.
    EXPECT_EQ(settings.getInt("LoadLevel", 1), 1);
    EXPECT_EQ(settings.getString("Plane_0", "{}"), "{}");
    EXPECT_EQ(settings.getInt("Good"), 4);
    EXPECT_EQ(settings.getInt("Absent", 9), 9);
  }
  for (const char* key : {"LevelNum", "AllCoin", "AllKey", "LoadLevel", "Plane_0"}) EXPECT_EQ(linesNaming(*log, key), 1) << key;
  // Five bad keys and five lines: neither the good value nor the absent key is logged.
  EXPECT_EQ(log->lines().size(), 5u);
}

TEST(BadStoredValueTest, EachDefaultUsedForABadSavedArrayIsLoggedOnceWithItsKey) {
  test::TempDir dir;
  auto log = Log::forTests();
  Stores::open(dir.path(), *log);
  // Well-formed but nested 60000 deep, so a parser that recurses once per bracket could run out of
  // stack.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  edit(dir.path() / "skylanes.db",
       "INSERT INTO saves VALUES('broken', 'ints', '[1,2'), ('huge', 'ints', '[1e400,0,0,0]'),"
       " ('deep', 'ints', '" + deep + "'), ('blob', 'ints', x'5b315d'), ('other', 'bools', '[true]'),"
       " ('flags', 'bools', '[1,0]'), ('fine', 'ints', '[1,2,3,4]')");
  auto stores = Stores::open(dir.path(), *log);
  SaveStore& saves = stores->saves();
  const std::vector<int> zeros{0, 0, 0, 0};
  for (int read = 0; read < 2; ++read) {
    // The row "other" holds a proper array but is stored as bools, so asking for ints gives the
    // default; 1e400 in "huge" is beyond the range of a double.
    for (const char* key : {"broken", "huge", "deep", "blob", "other"}) EXPECT_EQ(saves.loadIntArray(key, zeros), zeros) << key;
    EXPECT_EQ(saves.loadBoolArray("flags", {false}), std::vector<bool>{false});
    EXPECT_EQ(saves.loadIntArray("fine", zeros), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(saves.loadIntArray("absent", zeros), zeros);
  }
  for (const char* key : {"broken", "huge", "deep", "blob", "other", "flags"}) EXPECT_EQ(linesNaming(*log, key), 1) << key;
  // Six bad rows, six lines; "fine" and "absent" add none.
  EXPECT_EQ(log->lines().size(), 6u);
}

}  // namespace
}  // namespace sky
