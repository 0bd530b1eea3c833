// The yardstick for the headless start: a process linked with everything the game links,
// which opens the game's stores in the data folder it is given, reads one setting and exits.
#include <cstdio>
#include <filesystem>

#include "engine/device/Log.h"
#include "engine/store/Stores.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dataDir = argv[1];
  auto log = sky::Log::create(dataDir);
  auto stores = sky::Stores::open(dataDir, *log);
  return stores && stores->settings().getInt("isStart", 0) >= 0 ? 0 : 1;
}
