/*
 * Turns a source's requests into device calls on a voice that is kept across stops and replays
 * until release(). The two flags record what was asked for, but only the device knows whether a
 * clip has run out, so isPlaying() consults both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/device/Log.h"

namespace sky {

AudioSource::~AudioSource() { release(); }

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ >= 0) device_.setVolume(voice_, volume_);
}

void AudioSource::play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  if (voice_ < 0) voice_ = device_.openVoice();
  device_.play(voice_, clip_, volume_, loop_, music_);
  // By name, so the cues can be checked on a machine with no sound card.
  world().log().debug("Sound: " + clip_->name());
  started_ = true;
  paused_ = false;
}

void AudioSource::stop() {
  if (voice_ >= 0) device_.stop(voice_);
  started_ = false;
  paused_ = false;
}

void AudioSource::pause() {
  if (!isPlaying()) return;
  device_.pause(voice_);
  paused_ = true;
}

void AudioSource::unpause() {
  if (!isPaused()) return;
  device_.resume(voice_);
  paused_ = false;
}

bool AudioSource::isPlaying() const { return isStarted() && !paused_ && device_.playing(voice_); }

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { release(); }

// Reached from onDestroy() and again from the destructor: voice_ at -1 makes the second call
// return early, so the voice is closed once.
void AudioSource::release() {
  if (voice_ < 0) return;
  device_.closeVoice(voice_);
  voice_ = -1;
  started_ = false;
  paused_ = false;
}

}  // namespace sky
