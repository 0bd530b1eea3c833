/*
 * Turns the object a little every frame and, when something CoinCollect accepts as a collector
 * enters its trigger, plays the coin sound, destroys the object and has the level's Canvas count
 * it, if there is one.
 */
#include "game/play/Key.h"

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/time/FrameClock.h"
#include "game/play/Canvas.h"
#include "game/play/CoinCollect.h"
#include "game/sound/SoundManager.h"

namespace sky {

Published<Key> Key::keyInHere;

void Key::awake() { keyInHere = this; }

void Key::update() { transform().rotate(-kForward, world().time().deltaTime() * 350.0f); }

void Key::onTriggerEnter(GameObject& other) {
  if (!CoinCollect::isCollector(other)) return;
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayCoinAudio();
  world().destroy(gameObject());
  world().log().info("显示钥匙");
  if (Canvas::canvasInhere) Canvas::canvasInhere->KeyAccount();
}

}  // namespace sky
