// The game's way to its sound back end: the app owns one, adds it to the world
// as a frame system (so back ends keep time), and hands it to every source.
// It must outlive the worlds whose sources use it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/time/FrameSystem.h"

namespace sky {

class AudioDevice : public FrameSystem {
 public:
  using Voice = AudioBackend::Voice;

  explicit AudioDevice(AudioBackend& backend) : backend_(backend) {}

  AudioBackend& backend() { return backend_; }

  // A source's own voice, opened on its first play and closed when it ends.
  Voice openVoice() { return backend_.openVoice(); }
  void closeVoice(Voice voice);

  // Plays on the source's voice, or, with `music`, takes over the one music
  // stream; a music source that loses the stream to another stops.
  void play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool music);
  void stop(Voice voice);
  void pause(Voice voice);
  void resume(Voice voice);
  void setVolume(Voice voice, float volume);
  bool playing(Voice voice) const;
  // The voice whose source holds the music stream; -1 when none does.
  Voice musicOwner() const { return musicOwner_; }

  // Advances the back end by the frame's real time, whatever the time scale.
  void beginFrame(const FrameStep& frame) override;

 private:
  bool ownsMusic(Voice voice) const { return voice == musicOwner_; }

  AudioBackend& backend_;
  Voice musicOwner_ = -1;
};

}  // namespace sky
