/*
 * Plays clips and one music stream through SDL2_mixer, with each voice's number serving as its
 * mixer channel number. Both play calls go through open(), which tries the device once; until it
 * is open, the other controls leave the mixer alone. channelUsed_ and channelClips_ grow together,
 * one entry per channel. Clips become mixer chunks in chunkFor(), and update() has to be called
 * regularly to let go of finished clips and free chunks whose clip is gone.
 */
#include "backends/sdl/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/audio/AlsaErrors.h"
#include "backends/sdl/audio/MixerLibrary.h"

namespace sky {

namespace {

// Maps 0 to 1 onto the mixer's 0 to 128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerAudio::SdlMixerAudio(Report log, Report debug) : log_(std::move(log)), debug_(std::move(debug)) {}

bool SdlMixerAudio::open() {
  if (tried_) return open_;
  tried_ = true;
  // Without a card ALSA says so in many lines of its own; they go to the log's file instead.
  routeAlsaErrors(debug_ ? debug_ : [](const std::string&) {});
  std::string missing;
  mix_ = MixerLibrary::load(missing);
  if (!mix_) {
    if (log_) log_("No sound: " + missing + "; the game runs without sound.");
    return false;
  }
  if (!tryOpen()) {
    // Copied now, because the SDL calls below can replace the error text.
    const std::string problem = SDL_GetError();
    // No sound card: the dummy driver keeps the mixer (and its timing) running, unheard.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Override priority makes this win even over a driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool dummy = tryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the open device keeps its driver; later opens choose afresh
    if (log_)
      log_(dummy ? "No sound device (" + problem + "); the game runs silent on SDL's dummy audio driver."
                 : "No sound device (" + problem + "), and SDL's dummy audio driver failed too (" +
                       std::string(SDL_GetError()) + "); the game runs without sound.");
  }
  // Voices opened before the device have no channels reserved for them yet, so they are allocated
  // here.
  if (open_ && !channelUsed_.empty()) mix_->AllocateChannels(static_cast<int>(channelUsed_.size()));
  return open_;
}

SdlMixerAudio::~SdlMixerAudio() {
  if (open_) {
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    // Music and chunks are freed while the mixer is still open; CloseAudio comes last.
    if (music_) mix_->FreeMusic(music_);
    for (auto& [key, loaded] : chunks_) mix_->FreeChunk(loaded.chunk);
    mix_->CloseAudio();
  }
  if (mix_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// When OpenAudio fails the audio subsystem stays started; open() ends it before trying the dummy
// driver.
bool SdlMixerAudio::tryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mix_->OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) return false;
  open_ = true;
  return true;
}

std::string SdlMixerAudio::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

AudioBackend::Voice SdlMixerAudio::openVoice() {
  const auto freeSlot = std::find(channelUsed_.begin(), channelUsed_.end(), false);
  // The lowest free slot is reused: used, free, used gives voice 1, while three used slots give
  // voice 3 and a new channel. The number is taken before push_back, which invalidates the
  // iterator.
  const auto voice = static_cast<Voice>(freeSlot - channelUsed_.begin());
  if (freeSlot == channelUsed_.end()) {
    channelUsed_.push_back(true);
    channelClips_.emplace_back();
    if (open_) mix_->AllocateChannels(static_cast<int>(channelUsed_.size()));
  } else {
    *freeSlot = true;
  }
  return voice;
}

void SdlMixerAudio::closeVoice(Voice voice) {
  if (!valid(voice)) return;
  // Must come before the slot is marked free, since stop() ignores a voice that is not in use.
  stop(voice);
  channelUsed_[static_cast<std::size_t>(voice)] = false;
}

void SdlMixerAudio::play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!valid(voice) || !clip || !open()) return;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return;
  channelClips_[static_cast<std::size_t>(voice)] = std::move(clip);
  mix_->Volume(voice, mixVolume(volume));
  // The last argument counts repeats: -1 loops without end, 0 plays once.
  mix_->PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SdlMixerAudio::stop(Voice voice) {
  if (!valid(voice)) return;
  if (open_) mix_->HaltChannel(voice);
  channelClips_[static_cast<std::size_t>(voice)].reset();
}

void SdlMixerAudio::pause(Voice voice) {
  if (valid(voice) && open_) mix_->Pause(voice);
}

void SdlMixerAudio::resume(Voice voice) {
  if (valid(voice) && open_) mix_->Resume(voice);
}

void SdlMixerAudio::setVolume(Voice voice, float volume) {
  if (valid(voice) && open_) mix_->Volume(voice, mixVolume(volume));
}

// The mixer counts a paused channel as playing, hence the second check.
bool SdlMixerAudio::playing(Voice voice) const {
  return valid(voice) && open_ && mix_->Playing(voice) != 0 && mix_->Paused(voice) == 0;
}

void SdlMixerAudio::playMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip || !open()) return;
  // The same clip starts again without being reloaded. For another one, the old stream is freed
  // while musicClip_ still holds the bytes it reads, and only then is the clip replaced.
  if (clip != musicClip_) {
    stopMusic();
    if (music_) mix_->FreeMusic(music_);
    const std::vector<std::uint8_t>& wav = clip->wav();  // the clip keeps it while the music streams
    // The final 1 lets the mixer close the SDL_RWops itself; the WAV bytes stay the clip's.
    music_ = mix_->LoadMUS_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!music_) {
      musicClip_.reset();
      if (log_) log_("Cannot load the music \"" + clip->name() + "\": " + SDL_GetError());
      return;
    }
    musicClip_ = std::move(clip);
  }
  if (!music_) return;
  mix_->VolumeMusic(mixVolume(volume));
  mix_->PlayMusic(music_, loop ? -1 : 0);
}

void SdlMixerAudio::stopMusic() {
  if (open_) mix_->HaltMusic();
}

void SdlMixerAudio::pauseMusic() {
  if (open_) mix_->PauseMusic();
}

void SdlMixerAudio::resumeMusic() {
  if (open_) mix_->ResumeMusic();
}

void SdlMixerAudio::setMusicVolume(float volume) {
  if (open_) mix_->VolumeMusic(mixVolume(volume));
}

bool SdlMixerAudio::musicPlaying() const { return open_ && mix_->PlayingMusic() != 0 && mix_->PausedMusic() == 0; }

void SdlMixerAudio::suspend(bool on) {
  if (on == suspended_) return;
  suspended_ = on;
  if (!open_) return;
  if (on) {
    // Only what is sounding now is noted. With channel 0 playing, 1 paused by the game and 2 idle,
    // just channel 0 is held, and so only channel 0 is resumed later.
    heldChannels_.clear();
    for (std::size_t c = 0; c < channelUsed_.size(); ++c)
      if (mix_->Playing(static_cast<int>(c)) != 0 && mix_->Paused(static_cast<int>(c)) == 0) {
        mix_->Pause(static_cast<int>(c));
        heldChannels_.push_back(static_cast<int>(c));
      }
    heldMusic_ = mix_->PlayingMusic() != 0 && mix_->PausedMusic() == 0;
    if (heldMusic_) mix_->PauseMusic();
    return;
  }
  for (int c : heldChannels_) mix_->Resume(c);
  heldChannels_.clear();
  if (heldMusic_) mix_->ResumeMusic();
  heldMusic_ = false;
}

// Channels let go of their clips before the chunks are checked, so a clip whose last owner was a
// finished channel has its chunk freed in the same call. A paused channel still counts as playing
// and keeps its clip.
void SdlMixerAudio::update(double /*realSeconds*/, std::uint64_t /*frame*/) {
  // A channel that ran to its end lets go of its clip.
  for (std::size_t c = 0; c < channelClips_.size(); ++c)
    if (channelClips_[c] && open_ && mix_->Playing(static_cast<int>(c)) == 0) channelClips_[c].reset();
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    if (!it->second.clip.expired()) {
      ++it;
      continue;
    }
    mix_->FreeChunk(it->second.chunk);
    it = chunks_.erase(it);
  }
}

Mix_Chunk* SdlMixerAudio::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  // The address alone does not identify a clip, so the weak pointer must also lead to this very
  // one. Being weak, it lets the cache remember a clip without keeping it alive.
  if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk;
  if (it != chunks_.end()) {
    mix_->FreeChunk(it->second.chunk);  // an old clip that lived at the same address
    chunks_.erase(it);
  }
  const std::vector<std::uint8_t>& wav = clip->wav();
  Mix_Chunk* chunk = mix_->LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    if (log_) log_("Cannot load the sound \"" + clip->name() + "\": " + SDL_GetError());
    return nullptr;
  }
  chunks_.emplace(clip.get(), Loaded{clip, chunk});
  return chunk;
}

// The sign is tested before the cast, which would turn a negative voice into a huge index. A
// closed voice is refused until openVoice() hands out its number again.
bool SdlMixerAudio::valid(Voice voice) const {
  return voice >= 0 && static_cast<std::size_t>(voice) < channelUsed_.size() && channelUsed_[static_cast<std::size_t>(voice)];
}

}  // namespace sky
