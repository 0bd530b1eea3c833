// Where sounds are heard: the SDL mixer in the windowed program, a recorder in
// tests. Sources reach it through the AudioDevice, never directly.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace sky {

class AudioBackend {
 public:
  // One voice plays one clip at a time; each source has its own, so sources overlap.
  using Voice = int;

  virtual ~AudioBackend() = default;

  virtual Voice openVoice() = 0;
  // Stops the voice and gives it back.
  virtual void closeVoice(Voice voice) = 0;
  // Starts `clip` from its beginning, replacing whatever the voice played.
  virtual void play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void pause(Voice voice) = 0;
  virtual void resume(Voice voice) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  // Sounding now: started, not paused, not stopped and not run to its end.
  virtual bool playing(Voice voice) const = 0;

  // The one music stream, for long clips that loop.
  virtual void playMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual bool musicPlaying() const = 0;

  // Called once a frame with the real seconds since the last frame and the
  // frame's number; a back end that keeps its own time may ignore it.
  virtual void update(double /*realSeconds*/, std::uint64_t /*frame*/) {}
};

}  // namespace sky
