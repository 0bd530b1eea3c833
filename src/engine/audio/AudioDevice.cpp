/*
 * Sends each voice's calls to its own backend voice, or to the backend's single music stream while
 * musicOwner_ names that voice. play() sets the route, the other calls follow it, and -1 means the
 * stream has no owner.
 */
#include "engine/audio/AudioDevice.h"


namespace sky {

void AudioDevice::closeVoice(Voice voice) {
  if (ownsMusic(voice)) {
    backend_.stopMusic();
    musicOwner_ = -1;
  }
  backend_.closeVoice(voice);
}

void AudioDevice::play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                       bool music) {
  // The voice's ordinary sound is stopped first, since later calls will reach only the stream. A
  // previous owner loses the stream and falls back to its own voice.
  if (music) {
    backend_.stop(voice);
    musicOwner_ = voice;
    backend_.playMusic(std::move(clip), volume, loop);
    return;
  }
  if (ownsMusic(voice)) {
    backend_.stopMusic();
    musicOwner_ = -1;
  }
  backend_.play(voice, std::move(clip), volume, loop);
}

// Ownership outlasts a stop, so a later setVolume() still goes to the stream.
void AudioDevice::stop(Voice voice) {
  if (ownsMusic(voice))
    backend_.stopMusic();
  else
    backend_.stop(voice);
}

void AudioDevice::pause(Voice voice) {
  if (ownsMusic(voice))
    backend_.pauseMusic();
  else
    backend_.pause(voice);
}

void AudioDevice::resume(Voice voice) {
  if (ownsMusic(voice))
    backend_.resumeMusic();
  else
    backend_.resume(voice);
}

void AudioDevice::setVolume(Voice voice, float volume) {
  if (ownsMusic(voice))
    backend_.setMusicVolume(volume);
  else
    backend_.setVolume(voice, volume);
}

bool AudioDevice::playing(Voice voice) const {
  return ownsMusic(voice) ? backend_.musicPlaying() : backend_.playing(voice);
}

void AudioDevice::beginFrame(const FrameStep& frame) {
  backend_.update(frame.realSeconds, frame.number);
}

}  // namespace sky
