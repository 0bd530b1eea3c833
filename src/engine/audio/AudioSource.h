// A component that plays one clip at a time: clip, volume, loop, play, stop,
// pause. Give an object one source per sound that must overlap the others.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace sky {

class AudioSource : public Component {
 public:
  explicit AudioSource(AudioDevice& device) : device_(device) {}
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A different clip stops what the source plays; the same clip changes nothing.
  void setClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1; heard at once.
  void setVolume(float volume);
  bool loop() const { return loop_; }
  // Takes effect at the next play.
  void setLoop(bool loop) { loop_ = loop; }
  bool music() const { return music_; }
  // Plays through the device's one music stream (background music); at the next play.
  void setMusic(bool music) { music_ = music; }

  // Plays the clip from its start, also when playing or paused, and writes "Sound: " and the
  // clip's name to the log at debug level. Does nothing without a clip or while the source is
  // disabled or its object inactive.
  void play();
  void stop();
  // Holds the sound where it is; unpause() carries on from there.
  void pause();
  void unpause();
  // Sounding now: false once stopped, paused or run to its end.
  bool isPlaying() const;
  bool isPaused() const { return paused_ && isStarted(); }

 protected:
  void onDisable() override;
  void onDestroy() override;

 private:
  bool isStarted() const { return voice_ >= 0 && started_; }
  void release();

  AudioDevice& device_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool music_ = false;
  AudioDevice::Voice voice_ = -1;  // opened at the first play
  bool started_ = false;           // played and not stopped since
  bool paused_ = false;
};

}  // namespace sky
