/*
 * Ties a game's parts to a world in the order booting needs: scenes registered, run-long objects
 * made, the screen system added; either boot call then loads one scene.
 */
#include "content/Game.h"

#include <cstdlib>

#include "content/GameScenes.h"
#include "content/LevelLibrary.h"
#include "platform/core/World.h"

namespace sky {

std::filesystem::path Game::assetsDir() {
  if (const char* dir = std::getenv("SKYLANES_ASSETS_DIR"); dir && *dir) return dir;
  return SKYLANES_ASSETS_DIR;
}

Game::Game(World& world, const std::filesystem::path& levelsDir)
    : world_(world), levels_(std::make_unique<LevelLibrary>(levelsDir, world.log())), screen_(world) {
  registerGame(world_, *levels_);
  createRunObjects(world_);
  world_.addSystem(screen_);
}

// Removed here because screen_ is destroyed with this object while the world lives on.
Game::~Game() { world_.removeSystem(screen_); }

void Game::boot() { world_.loadSceneNow(kStartupScene); }

void Game::bootIntoLevel() { world_.loadSceneNow(kLevelScene); }

}  // namespace sky
