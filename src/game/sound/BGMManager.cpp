/*
 * Publishes the manager in awake, then start sets the first clip, if there is one, and lets the
 * stored switch decide whether the loop plays.
 */
#include "game/sound/BGMManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/sound/SwitchedLoop.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<BGMManager> BGMManager::bgmManager;

void BGMManager::awake() {
  bgmManager = this;
  if (!_audioSource) _audioSource = gameObject().getComponent<AudioSource>();
}

void BGMManager::start() {
  AudioManager();
  if (!audioClips.empty()) AudioManagement(audioClips[0]);
}

void BGMManager::AudioManager() { playLoopWhenOn(_audioSource.get(), keys::read(world().settings(), keys::BgmSwitch)); }

// The clip is set before the switch is applied, so a loop that starts here starts with it.
void BGMManager::AudioManagement(const Clip& audioClip) {
  if (AudioSource* s = _audioSource.get()) s->setClip(audioClip);
  AudioManager();
}

void BGMManager::BgmStop() {
  if (AudioSource* s = _audioSource.get()) s->stop();
}

}  // namespace sky
