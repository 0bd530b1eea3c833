// Sources playing through the headless back end: what is asked for, when it
// ends, pausing, overlapping effects, the music stream, and object lifetimes.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

using Kind = HeadlessAudio::Event::Kind;

// Sources are played in a simulated world and judged by their own state and by the events and
// voices the headless back end records. Running frames moves time on, which is how a sound that
// does not loop reaches its end. The clips are silent because only their names and lengths matter
// here. Effects take voices of their own, while music sources share one stream that the latest to
// play holds.
std::shared_ptr<const AudioClip> silentClip(const std::string& name, double seconds) {
  return std::make_shared<const AudioClip>(name, 1,
                                           std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.0f));
}

// A world at 60 frames a second with a recording back end.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Makes the device a system of the world, so it is part of the frames the runner steps.
  AudioSourceTest() { world.addSystem(device); }

  // The world's object owns the source, so the reference is good only until that object is
  // destroyed. A null clip is accepted.
  AudioSource& source(const char* object, std::shared_ptr<const AudioClip> clip) {
    AudioSource& s = world.createObject(object).addComponent<AudioSource>(device);
    s.setClip(std::move(clip));
    return s;
  }

  // The order of these members matters: each refers to an earlier one, and they are destroyed in
  // reverse, so the world and its sources go before the device and the back end they use.
  HeadlessAudio backend;
  AudioDevice device{backend};
  World world;
  HeadlessRunner run{world, 60.0f};
  std::shared_ptr<const AudioClip> coin = silentClip("coin", 0.25);
  std::shared_ptr<const AudioClip> boom = silentClip("explosion", 1.2);
};

TEST_F(AudioSourceTest, PlayRecordsClipVolumeLoopAndFrame) {
  AudioSource& s = source("sound", coin);
  s.setVolume(0.4f);
  s.setLoop(true);
  run.runFrames(3);
  s.play();
  const auto plays = backend.plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "coin");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[0].frame, 3u);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOfRealTimeEvenInSlowMotion) {
  AudioSource& s = source("sound", coin);
  // At this scale the 16 frames below are only about 0.053 s of game time, so the 0.25 s clip can
  // only end by real time.
  world.time().setTimeScale(0.2f);
  s.play();
  run.runFrames(14);  // 0.233 s
  EXPECT_TRUE(s.isPlaying());
  run.runFrames(2);  // 0.267 s
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.isPaused());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingPastItsLength) {
  AudioSource& s = source("hum", coin);
  s.setLoop(true);
  s.play();
  // Twelve times the length of the clip.
  run.runSeconds(3.0);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnpauseCarriesOn) {
  AudioSource& s = source("sound", boom);
  s.play();
  run.runSeconds(0.5);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  run.runSeconds(2.0);  // longer than the clip: a paused source does not run out
  s.unpause();
  EXPECT_TRUE(s.isPlaying());
  run.runSeconds(0.6);
  EXPECT_TRUE(s.isPlaying());
  run.runSeconds(0.2);  // 0.5 + 0.6 + 0.2 s heard in all: past the 1.2 s clip
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartWhetherPlayingPausedOrStopped) {
  AudioSource& s = source("sound", boom);
  // The sound is interrupted 1.0 s in and heard for another 1.0 s. Without a restart that would be
  // 2.0 s, well past the 1.2 s clip. The same source is reused, so the later rounds also begin
  // with a play over a sound in progress.
  auto restartAfter = [&](auto interrupt) {
    s.play();
    run.runSeconds(1.0);
    interrupt();
    s.play();
    run.runSeconds(1.0);  // the whole clip is 1.2 s: a restart is still sounding
    return s.isPlaying();
  };
  EXPECT_TRUE(restartAfter([] {}));
  EXPECT_TRUE(restartAfter([&] { s.pause(); }));
  EXPECT_TRUE(restartAfter([&] { s.stop(); }));
}

TEST_F(AudioSourceTest, StopEndsTheSoundAndUnpauseDoesNotBringItBack) {
  AudioSource& s = source("sound", boom);
  s.play();
  s.pause();
  s.stop();
  EXPECT_FALSE(s.isPaused());
  s.unpause();
  EXPECT_FALSE(s.isPlaying());
  // Stop is still the last event, so the unpause after it never reached the back end.
  EXPECT_EQ(backend.events().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, PauseAfterTheEndAndUnpauseWithoutPauseDoNothing) {
  AudioSource& s = source("sound", coin);
  s.play();
  run.runSeconds(0.5);
  // Clears the events of the play itself, so whatever is left afterwards comes from the two calls
  // below.
  backend.clearEvents();
  s.pause();
  s.unpause();
  EXPECT_FALSE(s.isPaused());
  EXPECT_TRUE(backend.events().empty());
}

TEST_F(AudioSourceTest, EffectsOnTheirOwnSourcesOverlapAndRestartAlone) {
  GameObject& manager = world.createObject("SoundManager");
  AudioSource& coinSource = manager.addComponent<AudioSource>(device);
  AudioSource& boomSource = manager.addComponent<AudioSource>(device);
  coinSource.setClip(coin);
  boomSource.setClip(boom);
  boomSource.play();
  run.runSeconds(0.1);
  coinSource.play();
  run.runSeconds(0.1);
  coinSource.play();  // a second coin restarts the coin sound only
  EXPECT_TRUE(boomSource.isPlaying());
  // The second coin reuses its source's voice; a third voice here would mean the sounds pile up.
  EXPECT_EQ(backend.playingVoices(), 2u);
  run.runSeconds(0.2);
  // Had the second play not restarted it, the coin would be 0.3 s in and already over.
  EXPECT_TRUE(coinSource.isPlaying());  // 0.2 s into the restarted 0.25 s coin
  run.runSeconds(0.1);
  EXPECT_FALSE(coinSource.isPlaying());
  EXPECT_TRUE(boomSource.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndHeardAtOnce) {
  AudioSource& s = source("sound", boom);
  s.play();
  s.setVolume(1.7f);
  EXPECT_FLOAT_EQ(s.volume(), 1.0f);
  s.setVolume(-0.5f);
  EXPECT_FLOAT_EQ(s.volume(), 0.0f);
  s.setVolume(0.4f);
  // The new volume reaches the voice that is already sounding, without another play.
  EXPECT_FLOAT_EQ(backend.volumeOf(backend.plays().back().voice), 0.4f);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneAndTheSameClipChangesNothing) {
  AudioSource& s = source("sound", boom);
  s.play();
  s.setClip(boom);
  EXPECT_TRUE(s.isPlaying());
  // A different clip stops the source and does not start by itself, so play has to be called
  // again.
  s.setClip(coin);
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_EQ(backend.plays().back().clip, "coin");
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
  // Three separate reasons to stay silent: no clip, an inactive object and a disabled component.
  // None may leave a play event behind.
  AudioSource& empty = source("empty", nullptr);
  empty.play();
  AudioSource& hidden = source("hidden", coin);
  hidden.gameObject().setActive(false);
  hidden.play();
  AudioSource& off = source("off", coin);
  off.setEnabled(false);
  off.play();
  EXPECT_TRUE(backend.plays().empty());
  EXPECT_FALSE(empty.isPlaying() || hidden.isPlaying() || off.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
  AudioSource& s = source("sound", boom);
  // Looping rules out a natural end, and no frame runs before the checks, so the deactivation
  // itself must stop the sound.
  s.setLoop(true);
  s.play();
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(backend.playingVoices(), 0u);
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsAndFreesItsVoice) {
  AudioSource& s = source("sound", boom);
  s.play();
  ASSERT_EQ(backend.openVoices(), 1u);
  world.destroy(s.gameObject());
  // The voice is checked after one more frame. The source must not be used once its object is
  // destroyed, so only the back end is asked.
  run.runFrames(1);
  EXPECT_EQ(backend.openVoices(), 0u);
  // The sound was still playing, so freeing its voice also records a stop.
  EXPECT_EQ(backend.events().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, MusicSourcePlaysOnTheMusicStreamAndTheLatestOneHoldsIt) {
  const auto song = silentClip("music", 20.0);
  AudioSource& first = source("BGM", song);
  first.setMusic(true);
  first.setLoop(true);
  first.setVolume(0.4f);
  first.play();
  EXPECT_TRUE(backend.musicPlaying());
  // Music has a fixed voice id of its own, which is why the count of playing effect voices stays
  // at 0 below.
  EXPECT_EQ(backend.plays().back().voice, HeadlessAudio::kMusic);
  EXPECT_EQ(backend.plays().back().clip, "music");
  EXPECT_TRUE(backend.plays().back().loop);
  EXPECT_EQ(backend.playingVoices(), 0u);  // no effect voice taken

  AudioSource& second = source("BGM next level", song);
  second.setMusic(true);
  second.play();
  // Starting the second source takes the stream from the first, although nobody stopped that one.
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  first.stop();  // a source that lost the stream cannot stop the new owner's music
  EXPECT_TRUE(backend.musicPlaying());
  second.pause();
  EXPECT_FALSE(backend.musicPlaying());
  second.unpause();
  EXPECT_TRUE(backend.musicPlaying());
  // No frame runs before the check, so the music must stop within the destroy call.
  world.destroy(second.gameObject());
  EXPECT_FALSE(backend.musicPlaying());
}

TEST_F(AudioSourceTest, MusicEndsInRealTimeWhenNotLooping) {
  AudioSource& s = source("BGM", coin);
  s.setMusic(true);
  s.play();
  // 0.3 s is just past the 0.25 s clip, so the stream must have ended by itself.
  run.runSeconds(0.3);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(backend.musicPlaying());
}

}  // namespace
}  // namespace sky
