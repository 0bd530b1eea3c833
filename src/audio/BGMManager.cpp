/*
 * Hands the audio source and the stored BgmSwitch to playLoopWhenOn, at the start and after each
 * clip change; awake must come first, since it publishes the instance and looks up a missing
 * source.
 */
#include "audio/BGMManager.h"

#include "audio/SwitchedLoop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "shell/StoredKeys.h"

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

// The clip is set before the switch is read again, so playLoopWhenOn acts on the new clip.
void BGMManager::AudioManagement(const Clip& audioClip) {
  if (AudioSource* s = _audioSource.get()) s->setClip(audioClip);
  AudioManager();
}

void BGMManager::BgmStop() {
  if (AudioSource* s = _audioSource.get()) s->stop();
}

}  // namespace sky
