// The three inverted switches, read at every use.
#include "game/support/GameFixture.h"

#include "audio/BGMManager.h"
#include "audio/SoundManager.h"

namespace sky {
namespace {

using testing::GameFixture;

// Each test starts level 1, runs one frame, asks SoundManager for effects and checks what the
// audio backend recorded.
struct Sound : GameFixture {
  // Counts recorded starts of a clip, not what sounds now, so two coin calls give 2 even though
  // the second restarts the first.
  int plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : audio.plays()) n += e.clip == clip ? 1 : 0;
    return n;
  }
  bool musicPlaying() { return audio.musicPlaying(); }
};

TEST_F(Sound, AFreshInstallPlaysEverything) {
  playLevel(1);
  run.runFrames(1);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(plays("engineLoop"), 1);
  SoundManager::SoundInhere->PlayCoinAudio();
  SoundManager::SoundInhere->PlayCoinAudio();  // restarts the coin's own source
  SoundManager::SoundInhere->PlayBoomAudio();
  EXPECT_EQ(plays("coin"), 2);
  EXPECT_EQ(plays("explosion"), 1);
}

TEST_F(Sound, EffectsOffSilencesEffectsAndTheLoopButNotTheMusic) {
  // MusicSwitch governs the effects and BgmSwitch the music; 1 means off.
  world.settings().setInt("MusicSwitch", 1);
  playLevel(1);
  run.runFrames(1);
  SoundManager::SoundInhere->PlayVictoryAudio();
  EXPECT_EQ(plays("victory"), 0);
  EXPECT_EQ(plays("engineLoop"), 0);
  EXPECT_TRUE(musicPlaying());
  world.settings().setInt("MusicSwitch", 0);  // read again at the next effect
  SoundManager::SoundInhere->PlayVictoryAudio();
  // One, not two: the call made while effects were off was dropped, not queued for later.
  EXPECT_EQ(plays("victory"), 1);
}

TEST_F(Sound, MusicOffLeavesTheEffects) {
  world.settings().setInt("BgmSwitch", 1);
  playLevel(1);
  run.runFrames(1);
  EXPECT_FALSE(musicPlaying());
  SoundManager::SoundInhere->PlayFailedAudio();
  EXPECT_EQ(plays("failure"), 1);
}

}  // namespace
}  // namespace sky
