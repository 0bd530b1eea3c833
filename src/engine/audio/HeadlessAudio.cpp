/*
 * Keeps a state for each voice and one more for the music, and puts both through the same start,
 * halt, hold and carryOn steps. Those steps log an event stamped with the frame last given to
 * update(), while volume changes and clips that run out leave no event. update() also moves the
 * positions on, which is what ends a clip that is not looped.
 */
#include "engine/audio/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sky {

AudioBackend::Voice HeadlessAudio::openVoice() {
  // Numbers count up from 0 and are not handed out again after a close, so events of different
  // voices stay apart and clear of kMusic.
  const Voice v = nextVoice_++;
  voices_[v] = State{};
  return v;
}

void HeadlessAudio::closeVoice(Voice voice) {
  // A paused voice still counts as sounding, so closing it logs a Stop; one that has ended or was
  // stopped closes without an event.
  if (State* s = find(voice); s && s->sounding) halt(voice, *s);
  voices_.erase(voice);
}

void HeadlessAudio::play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (State* s = find(voice)) start(voice, *s, std::move(clip), volume, loop);
}

void HeadlessAudio::stop(Voice voice) {
  if (State* s = find(voice)) halt(voice, *s);
}

void HeadlessAudio::pause(Voice voice) {
  if (State* s = find(voice)) hold(voice, *s);
}

void HeadlessAudio::resume(Voice voice) {
  if (State* s = find(voice)) carryOn(voice, *s);
}

void HeadlessAudio::setVolume(Voice voice, float volume) {
  if (State* s = find(voice)) s->volume = volume;
}

bool HeadlessAudio::playing(Voice voice) const {
  const State* s = find(voice);
  return s && s->sounding && !s->paused;
}

void HeadlessAudio::playMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  start(kMusic, music_, std::move(clip), volume, loop);
}
void HeadlessAudio::stopMusic() { halt(kMusic, music_); }
void HeadlessAudio::pauseMusic() { hold(kMusic, music_); }
void HeadlessAudio::resumeMusic() { carryOn(kMusic, music_); }
void HeadlessAudio::setMusicVolume(float volume) { music_.volume = volume; }
bool HeadlessAudio::musicPlaying() const { return music_.sounding && !music_.paused; }

void HeadlessAudio::update(double realSeconds, std::uint64_t frame) {
  frame_ = frame;
  for (auto& [voice, state] : voices_) advance(state, realSeconds);
  advance(music_, realSeconds);
}

std::vector<HeadlessAudio::Event> HeadlessAudio::plays() const {
  std::vector<Event> out;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
               [](const Event& e) { return e.kind == Event::Kind::Play; });
  return out;
}

std::size_t HeadlessAudio::playingVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v.second.sounding && !v.second.paused; }));
}

double HeadlessAudio::position(Voice voice) const {
  const State* s = find(voice);
  return s ? s->position : 0.0;
}

std::string HeadlessAudio::clipOf(Voice voice) const {
  const State* s = find(voice);
  return s && s->clip ? s->clip->name() : std::string();
}

float HeadlessAudio::volumeOf(Voice voice) const {
  const State* s = find(voice);
  return s ? s->volume : 0.0f;
}

HeadlessAudio::State* HeadlessAudio::find(Voice voice) {
  // Lets the voice calls and queries reach the music stream as well when given kMusic.
  if (voice == kMusic) return &music_;
  const auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const HeadlessAudio::State* HeadlessAudio::find(Voice voice) const {
  return const_cast<HeadlessAudio*>(this)->find(voice);
}

void HeadlessAudio::record(Event::Kind kind, Voice voice, const State& state) {
  events_.push_back({kind, voice, state.clip ? state.clip->name() : std::string(), state.volume, state.loop, frame_});
}

void HeadlessAudio::start(Voice voice, State& state, std::shared_ptr<const AudioClip> clip, float volume,
                          bool loop) {
  state.clip = std::move(clip);
  state.volume = volume;
  state.loop = loop;
  // A null or empty clip is still logged as a Play, but the voice does not sound.
  state.sounding = state.clip && state.clip->frames() > 0;
  state.paused = false;
  state.position = 0.0;
  record(Event::Kind::Play, voice, state);
}

void HeadlessAudio::halt(Voice voice, State& state) {
  // Logged even when nothing sounds. The clip stays in the state, so clipOf() still names it after
  // a stop.
  record(Event::Kind::Stop, voice, state);
  state.sounding = false;
  state.paused = false;
  state.position = 0.0;
}

void HeadlessAudio::hold(Voice voice, State& state) {
  record(Event::Kind::Pause, voice, state);
  // On a silent voice the request is only logged, so no pause is left behind.
  if (state.sounding) state.paused = true;
}

void HeadlessAudio::carryOn(Voice voice, State& state) {
  record(Event::Kind::Resume, voice, state);
  state.paused = false;
}

void HeadlessAudio::advance(State& state, double seconds) {
  if (!state.sounding || state.paused || !state.clip) return;
  const double length = state.clip->duration();
  state.position += seconds;
  if (state.position < length) return;
  // The remainder keeps a loop in step when a frame overshoots: a 2 s clip at 1.9 s given 0.5 s
  // reaches 2.4 and goes on from 0.4. A clip that is not looped keeps its overshoot, so position()
  // can read past the end.
  if (state.loop)
    state.position = std::fmod(state.position, length);
  else
    state.sounding = false;
}

}  // namespace sky
