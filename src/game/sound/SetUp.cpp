/*
 * Keeps three buttons, their stored switches and the running loops in step. When the panel starts,
 * the stored values choose the pictures; after that each press reads its switch afresh, changes
 * picture and sound, and writes the opposite value. The loops belong to the two published sound
 * managers and are reached through them at the moment of the press.
 */
#include "game/sound/SetUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/sound/BGMManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SwitchedLoop.h"
#include "game/state/StoredKeys.h"

namespace sky {

namespace {

void put(const Handle<Image>& button, const std::string& picture) {
  if (Image* image = button.get()) image->setOverrideSprite(picture);
}

// A switch of a loop: off (1) turns on, showing the open picture and starting the loop as a
// level start does (looping at 0.4); on (0) turns off, stopping it. Any other value is left.
void flipLoopSwitch(SettingsStore& store, const keys::IntKey& key, const Handle<Image>& button,
                    const std::string& openImage, const std::string& offImage, AudioSource* loop) {
  const int value = keys::read(store, key);
  if (value == 1) {
    put(button, openImage);
    // Passes a literal 0 because the store still holds 1 here; reading the switch back at this
    // point would stop the loop.
    playLoopWhenOn(loop, 0);
    keys::write(store, key, 0);
  } else if (value == 0) {
    put(button, offImage);
    // Without a loop the picture and the stored value still change.
    if (loop) loop->stop();
    keys::write(store, key, 1);
  }
}

}  // namespace

void SetUp::start() {
  SettingsStore& store = world().settings();
  // The names cross over: MusicSwitch belongs to the sound button and BgmSwitch to the music
  // button.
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

void SetUp::ChangeMusicPicture() {
  // With no manager published a null loop is passed; a manager that starts later reads the stored
  // switch itself.
  flipLoopSwitch(world().settings(), keys::BgmSwitch, musicButton, OpenImage, OffImage,
                 BGMManager::bgmManager ? BGMManager::bgmManager->_audioSource.get() : nullptr);
}

void SetUp::ChangeSoundPicture() {
  flipLoopSwitch(world().settings(), keys::MusicSwitch, soundButton, OpenImage, OffImage,
                 SoundManager::SoundInhere ? SoundManager::SoundInhere->_audioSource.get() : nullptr);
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
