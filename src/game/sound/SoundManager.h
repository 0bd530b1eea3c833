// Plays the five sound effects (explosion, coin, best gift, victory, failure)
// and the looping sound, each only while "MusicSwitch" reads 0 (on).
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class AudioClip;
class AudioSource;

class SoundManager : public Behaviour {
 public:
  static Published<SoundManager> SoundInhere;
  using Clip = std::shared_ptr<const AudioClip>;

  Handle<AudioSource> _audioSource;  // the manager's own source: the looping sound
  Clip BoomClip, CoinClip, BestGiftClip, winClip, failedClip;  // set with the scene
  Handle<AudioSource> boomSource, coinSource, bestGiftSource, winSource, failedSource;

  void PlayBoomAudio();
  void PlayCoinAudio();
  void PlayBestGiftAudio();
  void PlayVictoryAudio();
  void PlayFailedAudio();
  // The looping sound follows "MusicSwitch".
  void AudioManager();
  void AudioManagement(const Clip& audioClip);
  void StopAudio();

 protected:
  void awake() override;
  void start() override;

 private:
  enum class Silence { Pause, Stop };
  void playEffect(const Handle<AudioSource>& source, const Clip& clip, Silence silence);
};

}  // namespace sky
