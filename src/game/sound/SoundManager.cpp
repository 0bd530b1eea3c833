/*
 * Gives each effect and cue its own source on the manager's object, beside the one that carries
 * the looping sound. The Play methods all go through playEffect, which reads the switch at every
 * call, so a change in the settings counts from the next effect. The loop instead follows the
 * switch only when AudioManager runs. awake must come before any effect, since it creates the
 * sources.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/sound/SwitchedLoop.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<SoundManager> SoundManager::SoundInhere;

void SoundManager::awake() {
  SoundInhere = this;
  // Looked up before the effect sources are added, so that the lookup cannot return one of those.
  _audioSource = gameObject().getComponent<AudioSource>();
  AudioDevice& device = world().audio();
  boomSource = &gameObject().addComponent<AudioSource>(device);
  coinSource = &gameObject().addComponent<AudioSource>(device);
  bestGiftSource = &gameObject().addComponent<AudioSource>(device);
  winSource = &gameObject().addComponent<AudioSource>(device);
  failedSource = &gameObject().addComponent<AudioSource>(device);
  for (Handle<AudioSource>* cue :
       {&buttonSource, &drawSource, &landingSource, &cardTurnSource, &unlockSource, &boxOpenSource})
    *cue = &gameObject().addComponent<AudioSource>(device);
  clickListener_ = world().events().addClickListener([this](GameObject&) { PlayButtonAudio(); });
}

void SoundManager::start() { AudioManager(); }

void SoundManager::onDestroy() {
  // The listener holds a bare pointer to this manager, so it must be removed before the manager
  // goes; 0 means none is registered.
  if (clickListener_ != 0) world().events().removeClickListener(clickListener_);
  clickListener_ = 0;
}

// Clip and volume are set whatever the switch says. With the switch at 1 the source is silenced in
// the way the caller chose, at 0 it plays, and any other value leaves its playback alone, whereas
// the loop stops for everything but 0.
void SoundManager::playEffect(const Handle<AudioSource>& source, const Clip& clip, Silence silence) {
  AudioSource* s = source.get();
  if (!s) return;
  s->setClip(clip);
  s->setVolume(1.0f);
  const int effects = keys::read(world().settings(), keys::MusicSwitch);
  if (effects == 1) {
    if (silence == Silence::Pause)
      s->pause();
    else
      s->stop();
  } else if (effects == 0) {
    s->play();
  }
}

void SoundManager::PlayBoomAudio() { playEffect(boomSource, BoomClip, Silence::Pause); }
void SoundManager::PlayCoinAudio() { playEffect(coinSource, CoinClip, Silence::Pause); }
void SoundManager::PlayBestGiftAudio() { playEffect(bestGiftSource, BestGiftClip, Silence::Stop); }
void SoundManager::PlayVictoryAudio() { playEffect(winSource, winClip, Silence::Stop); }
void SoundManager::PlayFailedAudio() { playEffect(failedSource, failedClip, Silence::Stop); }
void SoundManager::PlayButtonAudio() { playEffect(buttonSource, ButtonClip, Silence::Stop); }
void SoundManager::PlayDrawAudio() { playEffect(drawSource, DrawClip, Silence::Stop); }
void SoundManager::PlayLandingAudio() { playEffect(landingSource, LandingClip, Silence::Stop); }
void SoundManager::PlayCardTurnAudio() { playEffect(cardTurnSource, CardTurnClip, Silence::Stop); }
void SoundManager::PlayUnlockAudio() { playEffect(unlockSource, UnlockClip, Silence::Stop); }
void SoundManager::PlayBoxOpenAudio() { playEffect(boxOpenSource, BoxOpenClip, Silence::Stop); }

void SoundManager::AudioManager() { playLoopWhenOn(_audioSource.get(), keys::read(world().settings(), keys::MusicSwitch)); }

void SoundManager::AudioManagement(const Clip& audioClip) {
  if (AudioSource* s = _audioSource.get()) s->setClip(audioClip);
  AudioManager();
}

void SoundManager::StopAudio() {
  if (AudioSource* s = _audioSource.get()) s->stop();
}

}  // namespace sky
