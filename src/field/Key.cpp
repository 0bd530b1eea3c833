/*
 * Spins the key and, when a collector touches it, plays the coin sound, removes the key and tells
 * the canvas.
 */
#include "field/Key.h"

#include "audio/SoundManager.h"
#include "field/CoinCollect.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/time/FrameClock.h"
#include "shell/Canvas.h"

namespace sky {

Published<Key> Key::keyInHere;

void Key::awake() { keyInHere = this; }

// Multiplying by the frame's time keeps the spin equally fast at any frame rate.
void Key::update() { transform().rotate(-kForward, world().time().deltaTime() * 350.0f); }

void Key::onTriggerEnter(GameObject& other) {
  if (!CoinCollect::isCollector(other)) return;
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayCoinAudio();
  world().destroy(gameObject());
  world().log().info("显示钥匙");
  if (Canvas::canvasInhere) Canvas::canvasInhere->KeyAccount();
}

}  // namespace sky
