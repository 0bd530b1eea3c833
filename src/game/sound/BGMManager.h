// Plays the background music in a loop while "BgmSwitch" reads 0 (on). Its source may
// outlive the manager (kept across scene loads), so the music carries on from level to level.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class AudioClip;
class AudioSource;

class BGMManager : public Behaviour {
 public:
  static Published<BGMManager> bgmManager;
  using Clip = std::shared_ptr<const AudioClip>;

  std::vector<Clip> audioClips;      // set with the scene; the first is the music
  Handle<AudioSource> _audioSource;  // the music's source: set with the scene, else the one on its object

  // The music follows "BgmSwitch".
  void AudioManager();
  void AudioManagement(const Clip& audioClip);
  void BgmStop();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace sky
