// Stored records as a damaged or hand-edited store may hold them: a skin page's unlock record
// and the two saved arrays. Any text reads as a record or as the default, never a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/base/Json.h"
#include "engine/device/Log.h"
#include "engine/store/Database.h"
#include "engine/store/SaveStore.h"
#include "game/state/SkinData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto record = sky::fromJson<sky::SkinData>(text)) {
    const auto again = sky::fromJson<sky::SkinData>(sky::toCompactJson(*record));
    FUZZ_CHECK(again && again->unLockData == record->unLockData);
  }

  static auto log = sky::Log::forTests();
  static auto database = sky::Database::open(":memory:", *log);
  static sky::SaveStore saves(*database);
  static sky::Statement raw = database->prepare("INSERT OR REPLACE INTO saves(key, kind, value) VALUES(?1, ?2, ?3)");
  for (const char* kind : {"ints", "bools"}) {
    auto use = raw.use();
    FUZZ_CHECK(use.bind(1, std::string_view(kind)).bind(2, std::string_view(kind)).bind(3, text).step() ==
               sky::Statement::Step::Done);
  }
  const std::vector<int> zeros{0, 0, 0, 0};
  const std::vector<int> ints = saves.loadIntArray("ints", zeros);
  const std::vector<bool> flags = saves.loadBoolArray("bools", {false, false, false, false});
  if (ints != zeros) {  // read back: the same array saved again reads the same
    saves.saveIntArray("copy", ints);
    FUZZ_CHECK(saves.loadIntArray("copy", {}) == ints);
  }
  (void)flags;
  log->clearLines();
  return 0;
}
