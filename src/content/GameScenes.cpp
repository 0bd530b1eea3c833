/*
 * Prepares a world in two steps: registerGame adds the scene builders by name and the level
 * resources, and createRunObjects makes the advert objects outside both scene builders.
 */
#include "content/GameScenes.h"

#include "ads/AdMobManager.h"
#include "ads/AdsManager.h"
#include "content/AdvertScreen.h"
#include "content/BannerStrip.h"
#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "content/StartupScene.h"
#include "platform/core/World.h"

namespace sky {

void registerGame(World& world, LevelLibrary& levels) {
  world.scenes().add("Loading", buildStartupScene);
  world.scenes().add("Level", buildLevelScene);
  levels.registerWith(world.resources());
}

void createRunObjects(World& world) {
  GameObject& ad = world.createObject("AD");
  ad.addComponent<AdMobManager>();
  AdsManager& facade = ad.addComponent<AdsManager>();
  // AdMobManager is added first, so this lookup on the same object finds it.
  facade.adMob = ad.getComponent<AdMobManager>();
  BannerStrip::create(world);
  AdvertScreen::create(world);
}

}  // namespace sky
