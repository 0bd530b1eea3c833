// The settings panel's three on/off buttons: background music, sound effects and vibration.
// Each shows an "on" or "off" picture and flips its inverted switch in the settings store.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace sky {

class Image;

class SetUp : public Behaviour {
 public:
  std::string OffImage;   // picture of a button whose switch is off
  std::string OpenImage;  // picture of a button whose switch is on
  Handle<Image> musicButton;   // "BgmSwitch"
  Handle<Image> soundButton;   // "MusicSwitch" (sound effects)
  Handle<Image> hypticButton;  // "HypiticSwitch"

  void ChangeMusicPicture();
  void ChangeSoundPicture();
  void ChangeHypiticPicture();

 protected:
  // When the panel is first shown.
  void start() override;
};

}  // namespace sky
