// One game on a world: the level files, the scenes and the run-long objects,
// ready to boot into the start-up scene (or straight into a level, for tests).
#pragma once

#include <filesystem>
#include <memory>

#include "content/ScreenSync.h"

namespace sky {

class LevelLibrary;
class World;

class Game {
 public:
  // The folders of the shipped content.
  static std::filesystem::path assetsDir();

  Game(World& world, const std::filesystem::path& levelsDir = assetsDir() / "levels");
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  LevelLibrary& levels() { return *levels_; }
  // The start-up scene, as a launch begins.
  void boot();
  // The level scene at once, for tests and tools (the start-up scene skipped).
  void bootIntoLevel();

 private:
  World& world_;
  std::unique_ptr<LevelLibrary> levels_;
  ScreenSync screen_;
};

}  // namespace sky
