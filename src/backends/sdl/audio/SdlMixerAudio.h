// The sound back end of the windowed program, on SDL2_mixer: one mixer channel
// per voice, clips loaded from in-memory WAVs, one music stream. Without a
// sound card it falls back to SDL's dummy driver and runs silent, saying so once.
// The device opens when first needed (or when asked), so that loading the mixer and finding
// the device, which can take a tenth of a second, do not hold up the window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sky {

struct MixerLibrary;

class SdlMixerAudio : public AudioBackend {
 public:
  using Report = std::function<void(const std::string&)>;

  // Opens nothing yet; SDL's audio subsystem is started at the first open and ended with
  // the object. `log` gets the one line about a missing device; `debug` the sound driver's
  // own error lines (ALSA's), which would otherwise go to stderr.
  explicit SdlMixerAudio(Report log = {}, Report debug = {});
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // Opens the device unless that was tried already (playing a clip or the music does it
  // too). True when a mixer is open (maybe on the dummy driver); false: nothing plays.
  bool open();
  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy"), or "".
  std::string driver() const;

  Voice openVoice() override;
  void closeVoice(Voice voice) override;
  void play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void stop(Voice voice) override;
  void pause(Voice voice) override;
  void resume(Voice voice) override;
  void setVolume(Voice voice, float volume) override;
  bool playing(Voice voice) const override;

  void playMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool musicPlaying() const override;

  // The program was put away: every channel and the music hold where they are, and go on
  // when it returns (channels the game had paused itself stay paused).
  void suspend(bool on);
  bool suspended() const { return suspended_; }

  // Frees the sound data of clips nobody holds any more.
  void update(double realSeconds, std::uint64_t frame) override;

 private:
  struct Loaded {
    std::weak_ptr<const AudioClip> clip;  // to tell a freed clip from a new one at the same address
    Mix_Chunk* chunk = nullptr;
  };
  bool tryOpen();
  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
  bool valid(Voice voice) const;

  Report log_;
  Report debug_;
  const MixerLibrary* mix_ = nullptr;  // loaded at the first open
  bool tried_ = false;  // the device is opened once, at the first need
  bool open_ = false;
  std::map<const AudioClip*, Loaded> chunks_;
  std::vector<std::shared_ptr<const AudioClip>> channelClips_;  // what each channel plays, kept alive
  std::vector<bool> channelUsed_;
  Mix_Music* music_ = nullptr;
  std::shared_ptr<const AudioClip> musicClip_;  // the music streams from its wav() while it plays
  bool suspended_ = false;
  std::vector<int> heldChannels_;  // the channels suspend() paused
  bool heldMusic_ = false;
};

}  // namespace sky
