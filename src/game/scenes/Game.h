// One game on a world: the level files, the scenes and the run-long objects,
// ready to boot into the start-up scene (or straight into a level, for tests).
#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Handle.h"
#include "game/scenes/ScreenSync.h"

namespace sky {

class EndlessRun;
class EndlessSource;
class LevelLibrary;
class World;

class Game {
 public:
  // The folder of the shipped content (levels/, i18n/): $SKYLANES_ASSETS_DIR when set, else the
  // installed tree beside the program (share/skylanes seen from games/), else the source tree
  // the program was built from.
  static std::filesystem::path assetsDir();
  // The same choice from the setting's value (null or empty: unset) and the program's folder.
  static std::filesystem::path assetsDir(const char* setting, const std::filesystem::path& programFolder);

  Game(World& world, const std::filesystem::path& levelsDir = assetsDir() / "levels");
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  LevelLibrary& levels() { return *levels_; }
  // Where endless runs get their levels (none: the home panel's endless buttons do nothing).
  void setEndlessSource(EndlessSource* source);
  // The start-up scene, as a launch begins.
  void boot();
  // The level scene at once, for tests and tools (the start-up scene skipped).
  void bootIntoLevel();
  // The same, as a launch reaches the level: the run's first adverts (the banner among them)
  // have answered before the level scene starts, as they do during the start-up scene's two
  // seconds, so the level is laid out about the banner from its first frame. The first call
  // steps the run's own objects, with no scene yet, at 60 frames a second until they answer.
  void bootIntoLevelAfterAdverts();

 private:
  World& world_;
  std::unique_ptr<LevelLibrary> levels_;
  ScreenSync screen_;
  Handle<EndlessRun> endless_;  // the endless run's object, kept across scene loads
};

}  // namespace sky
