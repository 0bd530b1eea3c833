// A back end that plays nothing and remembers everything: which clip, volume
// and loop each voice was asked for, at which frame. Voices run out in real
// time (the seconds the frames report), so slow motion does not stretch them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace sky {

class HeadlessAudio : public AudioBackend {
 public:
  static constexpr Voice kMusic = -1;  // the voice of music events

  struct Event {
    enum class Kind { Play, Stop, Pause, Resume };
    Kind kind;
    Voice voice;       // kMusic for the music stream
    std::string clip;  // the clip the voice holds at the time, or ""
    float volume;
    bool loop;
    std::uint64_t frame;  // the frame it was asked in
  };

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

  void update(double realSeconds, std::uint64_t frame) override;

  // Every request in order, and only the plays.
  const std::vector<Event>& events() const { return events_; }
  std::vector<Event> plays() const;
  void clearEvents() { events_.clear(); }
  // Voices open now, and those sounding now (music not counted).
  std::size_t openVoices() const { return voices_.size(); }
  std::size_t playingVoices() const;
  // Seconds into its clip, the clip's name and the volume of a voice (kMusic: the music).
  double position(Voice voice) const;
  std::string clipOf(Voice voice) const;
  float volumeOf(Voice voice) const;

 private:
  struct State {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool sounding = false;  // started and not stopped or ended
    bool paused = false;
    double position = 0.0;  // seconds into the clip
  };
  State* find(Voice voice);
  const State* find(Voice voice) const;
  void record(Event::Kind kind, Voice voice, const State& state);
  void start(Voice voice, State& state, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void halt(Voice voice, State& state);
  void hold(Voice voice, State& state);
  void carryOn(Voice voice, State& state);
  static void advance(State& state, double seconds);

  std::map<Voice, State> voices_;
  State music_;
  Voice nextVoice_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<Event> events_;
};

}  // namespace sky
