#include "game/scenes/Game.h"

#include <cstdlib>
#include <system_error>

#include "engine/adnet/AdNetwork.h"
#include "engine/core/World.h"
#include "engine/device/ProgramFolder.h"
#include "game/levels/LevelLibrary.h"
#include "game/play/AdMobManager.h"
#include "game/play/EndlessRun.h"
#include "game/scenes/GameScenes.h"
#include "game/state/SaveData.h"

namespace sky {

std::filesystem::path Game::assetsDir() { return assetsDir(std::getenv("SKYLANES_ASSETS_DIR"), programFolder()); }

std::filesystem::path Game::assetsDir(const char* setting, const std::filesystem::path& programFolder) {
  if (setting && *setting) return setting;
  if (!programFolder.empty()) {
    const std::filesystem::path installed = (programFolder / SKYLANES_ASSETS_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed / "levels", error)) return installed;
  }
  return SKYLANES_ASSETS_DIR;
}

Game::Game(World& world, const std::filesystem::path& levelsDir)
    : world_(world), levels_(std::make_unique<LevelLibrary>(levelsDir, world.log())), screen_(world) {
  registerGame(world_, *levels_);
  createRunObjects(world_);
  endless_ = &EndlessRun::create(world_, nullptr);  // the program hands it its level source
  world_.addSystem(screen_);
}

Game::~Game() { world_.removeSystem(screen_); }

void Game::setEndlessSource(EndlessSource* source) {
  if (EndlessRun* run = endless_.get()) run->source = source;
}

// The stored skin pick is read before the first scene is built: the level is placed while the
// level controller wakes, before the shop wakes and reads it, and its planes show the pick.
void Game::boot() {
  SaveData::GetCurSkin(world_.settings(), nullptr);  // the shop warns of a bad one
  world_.loadSceneNow(kStartupScene);
}

void Game::bootIntoLevel() {
  SaveData::GetCurSkin(world_.settings(), nullptr);  // the shop warns of a bad one
  world_.loadSceneNow(kLevelScene);
}

void Game::bootIntoLevelAfterAdverts() {
  auto answered = [this] {
    const GameObject* ad = world_.find("AD");
    const AdMobManager* binding = ad ? ad->getComponent<AdMobManager>() : nullptr;
    return binding && binding->bannerView && !binding->bannerView->isLoading() && binding->rewardedAd &&
           !binding->rewardedAd->isLoading();
  };
  constexpr int kAtMost = 600;  // ten seconds' worth
  for (int i = 0; i < kAtMost && !answered(); ++i) world_.step(1.0f / 60.0f);
  bootIntoLevel();
}

}  // namespace sky
