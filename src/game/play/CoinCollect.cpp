/*
 * Spins a coin and, when a collector touches it, hides it and has Canvas pay for it; ReturnCoins
 * shows it again and has Canvas take the payment back.
 */
#include "game/play/CoinCollect.h"

#include "engine/core/World.h"
#include "engine/time/FrameClock.h"
#include "game/play/Canvas.h"
#include "game/sound/SoundManager.h"

namespace sky {

bool CoinCollect::isCollector(const GameObject& o) {
  for (const char* tag : {"Blue", "Red", "Green", "Yellow", "UAV", "Missile"})
    if (o.compareTag(tag)) return true;
  return false;
}

void CoinCollect::update() {
  transform().rotate(kForward, world().time().deltaTime() * static_cast<float>(speed));
}

void CoinCollect::onTriggerEnter(GameObject& other) {
  if (!isCollector(other)) return;
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayCoinAudio();
  gameObject().setActive(false);
  isEat = true;
  if (Canvas::canvasInhere) Canvas::canvasInhere->CoinShow();
}

void CoinCollect::ReturnCoins() {
  gameObject().setActive(true);
  // isEat stays true after the first pick-up, so later resets call this too; Canvas subtracts only
  // what levelCoins still holds.
  if (isEat && Canvas::canvasInhere) Canvas::canvasInhere->CoinReturnShow();
}

}  // namespace sky
