// The SDL mixer back end on SDL's dummy driver: it opens, plays, overlaps,
// pauses, loops music, and recovers when the configured driver is missing.
#include "backends/sdl/audio/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/World.h"
#include "game/look/SoundBank.h"

namespace sky {
namespace {

// Every test here runs on SDL's dummy driver, as on a machine without a sound card.
class SdlMixerAudioTest : public ::testing::Test {
 protected:
  SdlMixerAudioTest() {
    if (const char* before = std::getenv("SDL_AUDIODRIVER")) saved_ = before;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~SdlMixerAudioTest() override {
    if (saved_)
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::optional<std::string> saved_;
};

// Waits up to two seconds of real time for `done`.
template <class Done>
bool within2s(Done done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST_F(SdlMixerAudioTest, OpensOnTheDummyDriverWithoutComplaint) {
  std::vector<std::string> log;
  SdlMixerAudio audio([&](const std::string& line) { log.push_back(line); });
  EXPECT_TRUE(audio.open());
  EXPECT_EQ(audio.driver(), "dummy");
  EXPECT_TRUE(log.empty());
}

TEST_F(SdlMixerAudioTest, VoicesPlayAtOnceAndPauseResumeAndStopEachAlone) {
  SdlMixerAudio audio;
  const auto boom = SoundBank::synth().byName("explosion");
  const auto hum = SoundBank::synth().byName("engineLoop");
  const auto a = audio.openVoice(), b = audio.openVoice();
  ASSERT_NE(a, b);
  audio.play(a, boom, 1.0f, false);
  audio.play(b, hum, 0.4f, true);
  EXPECT_TRUE(audio.playing(a));
  EXPECT_TRUE(audio.playing(b));
  audio.pause(a);
  EXPECT_FALSE(audio.playing(a));
  EXPECT_TRUE(audio.playing(b));
  audio.resume(a);
  EXPECT_TRUE(audio.playing(a));
  audio.stop(b);
  EXPECT_FALSE(audio.playing(b));
  EXPECT_TRUE(audio.playing(a));
}

TEST_F(SdlMixerAudioTest, OneShotRunsOutInRealTime) {
  SdlMixerAudio audio;
  const auto v = audio.openVoice();
  audio.play(v, SoundBank::synth().byName("coin"), 1.0f, false);
  EXPECT_TRUE(audio.playing(v));
  EXPECT_TRUE(within2s([&] { return !audio.playing(v); }));
}

TEST_F(SdlMixerAudioTest, ClosedVoiceIsSilencedAndItsChannelReused) {
  SdlMixerAudio audio;
  const auto v = audio.openVoice();
  audio.play(v, SoundBank::synth().byName("engineLoop"), 1.0f, true);
  audio.closeVoice(v);
  EXPECT_FALSE(audio.playing(v));
  EXPECT_EQ(audio.openVoice(), v);
}

TEST_F(SdlMixerAudioTest, MusicLoopsUntilStopped) {
  SdlMixerAudio audio;
  audio.playMusic(SoundBank::synth().byName("coin"), 0.4f, true);  // 0.25 s, looping
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_TRUE(audio.musicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.musicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.musicPlaying());
  audio.stopMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

// Put away, every sound holds; back, what was playing goes on and what the game had paused
// itself stays paused. A one-shot held for longer than it lasts has not run out meanwhile.
TEST_F(SdlMixerAudioTest, SuspendHoldsEverySoundAndResumesOnlyWhatItHeld) {
  SdlMixerAudio audio;
  const auto coin = SoundBank::synth().byName("coin"), loop = SoundBank::synth().byName("engineLoop");
  coin->wav();  // made beforehand, so the short one-shot starts right before the suspend
  loop->wav();
  // SDL_mixer marks a paused channel with SDL's tick count at the pause, and 0 reads as "not
  // paused": in a fresh process the pauses wait for SDL's clock to pass its first millisecond.
  ASSERT_TRUE(audio.open());
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto shot = audio.openVoice(), hum = audio.openVoice(), held = audio.openVoice();
  audio.play(hum, loop, 0.4f, true);
  audio.play(held, loop, 0.4f, true);
  audio.pause(held);
  audio.playMusic(coin, 0.4f, true);
  audio.play(shot, coin, 1.0f, false);  // 0.25 s
  ASSERT_TRUE(audio.playing(shot));
  audio.suspend(true);
  EXPECT_TRUE(audio.suspended());
  for (auto v : {shot, hum, held}) EXPECT_FALSE(audio.playing(v)) << v;
  EXPECT_FALSE(audio.musicPlaying());
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  audio.suspend(false);
  EXPECT_TRUE(audio.playing(shot));
  EXPECT_TRUE(audio.playing(hum));
  EXPECT_FALSE(audio.playing(held));
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_TRUE(within2s([&] { return !audio.playing(shot); }));
}

TEST_F(SdlMixerAudioTest, SourcesOfAWorldPlayThroughIt) {
  SdlMixerAudio audio;
  AudioDevice device(audio);
  World world;
  world.addSystem(device);
  GameObject& manager = world.createObject("SoundManager");
  AudioSource& coin = manager.addComponent<AudioSource>(device);
  AudioSource& music = manager.addComponent<AudioSource>(device);
  coin.setClip(SoundBank::synth().byName("coin"));
  music.setClip(SoundBank::synth().byName("engineLoop"));
  music.setMusic(true);
  music.setLoop(true);
  coin.play();
  music.play();
  world.step(1.0f / 60);
  EXPECT_TRUE(coin.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(within2s([&] {
    world.step(1.0f / 60);
    return !coin.isPlaying();
  }));
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(SdlMixerAudioTest, MissingDriverFallsBackToDummyAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> log;
  {
    SdlMixerAudio audio([&](const std::string& line) { log.push_back(line); });
    EXPECT_TRUE(audio.open());
    EXPECT_EQ(audio.driver(), "dummy");
    const auto v = audio.openVoice();
    audio.play(v, SoundBank::synth().byName("coin"), 1.0f, false);
    EXPECT_TRUE(audio.playing(v));
  }
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("runs silent on SDL's dummy audio driver"), std::string::npos) << log[0];
}

// Finding the device can take a tenth of a second, so nothing is opened before a sound is
// wanted: the program opens it once its first frame is on screen.
TEST_F(SdlMixerAudioTest, TheDeviceOpensAtTheFirstSoundNotBefore) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> log;
  SdlMixerAudio audio([&](const std::string& line) { log.push_back(line); });
  const auto early = audio.openVoice();  // voices can be handed out before the device is there
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(audio.driver(), "");
  EXPECT_FALSE(audio.playing(early));
  audio.play(early, SoundBank::synth().byName("coin"), 1.0f, false);
  EXPECT_TRUE(audio.playing(early));
  EXPECT_EQ(audio.driver(), "dummy");
  const auto later = audio.openVoice();
  audio.play(later, SoundBank::synth().byName("coin"), 1.0f, true);
  EXPECT_TRUE(audio.playing(later));
  EXPECT_TRUE(audio.open());
  EXPECT_EQ(log.size(), 1u) << "the missing device is reported once";
}

}  // namespace
}  // namespace sky
