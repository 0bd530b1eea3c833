/*
 * Keeps three stored switches and the pictures of their buttons in step. At the start each button
 * is painted from its stored value, and each Change method then flips one switch. A stored 0 means
 * on and shows OpenImage, 1 means off and shows OffImage, and other values change nothing. The two
 * sound toggles also start or stop the source of the published manager.
 */
#include "audio/SetUp.h"

#include "audio/BGMManager.h"
#include "audio/SoundManager.h"
#include "audio/SwitchedLoop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "shell/StoredKeys.h"

namespace sky {

namespace {

void put(const Handle<Image>& button, const std::string& picture) {
  if (Image* image = button.get()) image->setOverrideSprite(picture);
}

}  // namespace

void SetUp::start() {
  SettingsStore& store = world().settings();
  // MusicSwitch goes with soundButton and BgmSwitch with musicButton, the same crossed pairing as
  // in the Change methods.
  const struct {
    keys::IntKey key;
    const Handle<Image>& button;
  } switches[] = {{keys::MusicSwitch, soundButton}, {keys::BgmSwitch, musicButton}, {keys::HypiticSwitch, hypticButton}};
  for (const auto& s : switches) {
    const int value = keys::read(store, s.key);
    if (value == 0)
      put(s.button, OpenImage);
    else if (value == 1)
      put(s.button, OffImage);
  }
}

// A source started here plays as it does at a level start: looping at 0.4.
void SetUp::ChangeMusicPicture() {
  SettingsStore& store = world().settings();
  // Null while no manager is published or it has no source; switching off then still changes the
  // picture and the stored value.
  AudioSource* music = BGMManager::bgmManager ? BGMManager::bgmManager->_audioSource.get() : nullptr;
  const int value = keys::read(store, keys::BgmSwitch);
  if (value == 1) {
    put(musicButton, OpenImage);
    // The 0 is passed directly because the store still holds 1 until the next line.
    playLoopWhenOn(music, 0);
    keys::write(store, keys::BgmSwitch, 0);
  } else if (value == 0) {
    put(musicButton, OffImage);
    if (music) music->stop();
    keys::write(store, keys::BgmSwitch, 1);
  }
}

void SetUp::ChangeSoundPicture() {
  SettingsStore& store = world().settings();
  AudioSource* loop = SoundManager::SoundInhere ? SoundManager::SoundInhere->_audioSource.get() : nullptr;
  const int value = keys::read(store, keys::MusicSwitch);
  if (value == 1) {
    put(soundButton, OpenImage);
    playLoopWhenOn(loop, 0);
    keys::write(store, keys::MusicSwitch, 0);
  } else if (value == 0) {
    put(soundButton, OffImage);
    if (loop) loop->stop();
    keys::write(store, keys::MusicSwitch, 1);
  }
}

void SetUp::ChangeHypiticPicture() {
  SettingsStore& store = world().settings();
  const int value = keys::read(store, keys::HypiticSwitch);
  if (value == 1) {
    put(hypticButton, OpenImage);
    keys::write(store, keys::HypiticSwitch, 0);
  } else if (value == 0) {
    put(hypticButton, OffImage);
    keys::write(store, keys::HypiticSwitch, 1);
  }
}

}  // namespace sky
