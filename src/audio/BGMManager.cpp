#include "audio/BGMManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "shell/StoredKeys.h"

namespace sky {

Handle<BGMManager> BGMManager::bgmManager;

void BGMManager::awake() {
  bgmManager = this;
  _audioSource = gameObject().getComponent<AudioSource>();
}

void BGMManager::start() {
  AudioManager();
  if (!audioClips.empty()) AudioManagement(audioClips[0]);
}

void BGMManager::AudioManager() {
  AudioSource* s = _audioSource.get();
  if (!s) return;
  if (keys::read(world().settings(), keys::BgmSwitch) != 0) {
    s->stop();
    return;
  }
  s->setLoop(true);
  s->setVolume(0.4f);
  s->play();
}

void BGMManager::AudioManagement(const Clip& audioClip) {
  if (AudioSource* s = _audioSource.get()) s->setClip(audioClip);
  AudioManager();
}

void BGMManager::BgmStop() {
  if (AudioSource* s = _audioSource.get()) s->stop();
}

}  // namespace sky
