// Plays the five sound effects (explosion, coin, best gift, victory, failure), the
// interface's cues (button, drawing, landing, card turn, unlock, box opening) and the
// looping sound, each only while "MusicSwitch" reads 0 (on).
#pragma once

#include <cstdint>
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
  // The cues, each on a source of its own so that they overlap the effects.
  Clip ButtonClip, DrawClip, LandingClip, CardTurnClip, UnlockClip, BoxOpenClip;  // set with the scene
  Handle<AudioSource> buttonSource, drawSource, landingSource, cardTurnSource, unlockSource, boxOpenSource;

  void PlayBoomAudio();
  void PlayCoinAudio();
  void PlayBestGiftAudio();
  void PlayVictoryAudio();
  void PlayFailedAudio();
  // Any interface control clicked plays the button cue.
  void PlayButtonAudio();
  void PlayDrawAudio();
  void PlayLandingAudio();
  void PlayCardTurnAudio();
  void PlayUnlockAudio();
  void PlayBoxOpenAudio();
  // The looping sound follows "MusicSwitch".
  void AudioManager();
  void AudioManagement(const Clip& audioClip);
  void StopAudio();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  std::uint64_t clickListener_ = 0;  // at the interface events: the button cue
  enum class Silence { Pause, Stop };
  void playEffect(const Handle<AudioSource>& source, const Clip& clip, Silence silence);
};

}  // namespace sky
