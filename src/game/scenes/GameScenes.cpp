/*
 * Hooks the game into a world: its scene builders, its level resources and its advert objects.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/levels/LevelLibrary.h"
#include "game/play/AdMobManager.h"
#include "game/play/AdsManager.h"
#include "game/play/AdvertScreen.h"
#include "game/play/BannerStrip.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/StartupScene.h"

namespace sky {

void registerGame(World& world, LevelLibrary& levels) {
  // The order matters: scenes are loaded by number, and these two must match kStartupScene and
  // kLevelScene.
  world.scenes().add("Loading", buildStartupScene);
  world.scenes().add("Level", buildLevelScene);
  levels.registerWith(world.resources());
}

void createRunObjects(World& world) {
  GameObject& ad = world.createObject("AD");
  ad.addComponent<AdMobManager>();
  AdsManager& facade = ad.addComponent<AdsManager>();
  // The facade reaches the binding on the same object through this handle.
  facade.adMob = ad.getComponent<AdMobManager>();
  BannerStrip::create(world);
  AdvertScreen::create(world);
}

}  // namespace sky
