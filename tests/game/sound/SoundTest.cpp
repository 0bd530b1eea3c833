// The three inverted switches, read at every use, and the music that carries on from
// level to level.
#include "game/support/GameFixture.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/look/SoundBank.h"
#include "game/play/Canvas.h"
#include "game/scenes/GameScenes.h"
#include "game/sound/BGMManager.h"
#include "game/sound/SoundManager.h"
#include "game/state/StoredKeys.h"

namespace sky {
namespace {

using testing::GameFixture;

struct Sound : GameFixture {
  int plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : audio.plays()) n += e.clip == clip ? 1 : 0;
    return n;
  }
  bool musicPlaying() { return audio.musicPlaying(); }
  int musicPlays() {
    int n = 0;
    for (const auto& e : audio.plays()) n += e.voice == HeadlessAudio::kMusic ? 1 : 0;
    return n;
  }
  double musicPosition() { return audio.position(HeadlessAudio::kMusic); }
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
  world.settings().setInt("MusicSwitch", 1);
  playLevel(1);
  run.runFrames(1);
  SoundManager::SoundInhere->PlayVictoryAudio();
  EXPECT_EQ(plays("victory"), 0);
  EXPECT_EQ(plays("engineLoop"), 0);
  EXPECT_TRUE(musicPlaying());
  world.settings().setInt("MusicSwitch", 0);  // read again at the next effect
  SoundManager::SoundInhere->PlayVictoryAudio();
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

TEST_F(Sound, TheMusicStartsOnceFromItsBeginning) {
  playLevel(1);
  run.runFrames(1);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(musicPlays(), 1);
  EXPECT_EQ(audio.plays().back().clip, "music");
  AudioSource* source = BGMManager::bgmManager->_audioSource.get();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(audio.volumeOf(HeadlessAudio::kMusic), 0.4f);
  BGMManager::bgmManager->AudioManager();  // already playing: it carries on
  EXPECT_EQ(musicPlays(), 1);
}

TEST_F(Sound, TheMusicCarriesOnFromLevelToLevel) {
  playLevel(1);
  run.runSeconds(2.0);
  ASSERT_TRUE(musicPlaying());
  const Handle<BGMManager> first = BGMManager::bgmManager;
  const AudioDevice::Voice voice = world.audio().musicOwner();
  ASSERT_GE(voice, 0);
  const double before = musicPosition();
  EXPECT_GT(before, 1.5);

  keys::write(world.settings(), keys::LoadLevel, 2);  // as a win leaves it
  Canvas::canvasInhere->NextLevel();                   // the level scene is loaded again, with level 2
  run.runFrames(2);
  EXPECT_FALSE(first) << "the last level's manager ended with its scene";
  ASSERT_TRUE(BGMManager::bgmManager);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(musicPlays(), 1) << "the music was started again";
  EXPECT_EQ(world.audio().musicOwner(), voice);
  EXPECT_GT(musicPosition(), before);

  Canvas::canvasInhere->RestartGame();  // and again, the same level
  run.runSeconds(1.0);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(musicPlays(), 1);
  EXPECT_EQ(world.audio().musicOwner(), voice);
  EXPECT_GT(musicPosition(), before + 1.0);
}

TEST_F(Sound, MusicSwitchedOffStaysOffAcrossLoadsAndOnAgainStartsIt) {
  playLevel(1);
  run.runFrames(1);
  world.settings().setInt("BgmSwitch", 1);
  BGMManager::bgmManager->AudioManager();  // as when an advert closes
  EXPECT_FALSE(musicPlaying());
  world.loadScene(kLevelScene);
  run.runFrames(2);
  EXPECT_FALSE(musicPlaying());

  world.settings().setInt("BgmSwitch", 0);
  world.loadScene(kLevelScene);  // the next level's start reads the switch
  run.runFrames(2);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(musicPlays(), 2);
  EXPECT_LT(musicPosition(), 0.1);

  world.settings().setInt("BgmSwitch", 1);  // switched off between levels: the next start stops it
  world.loadScene(kLevelScene);
  run.runFrames(2);
  EXPECT_FALSE(musicPlaying());
}

TEST_F(Sound, BgmStopStopsTheMusicUntilTheNextStart) {
  playLevel(1);
  run.runFrames(1);
  BGMManager::bgmManager->BgmStop();
  EXPECT_FALSE(musicPlaying());
  run.runFrames(1);
  EXPECT_FALSE(musicPlaying());
  world.loadScene(kLevelScene);
  run.runFrames(2);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(musicPlays(), 2);
}

// Nothing is heard headless, so nothing is synthesised: the voices run on the clips'
// lengths alone.
TEST_F(Sound, AHeadlessLevelPlaysItsClipsWithoutMakingTheirSamples) {
  playLevel(1);
  SoundManager::SoundInhere->PlayCoinAudio();
  SoundManager::SoundInhere->PlayBoomAudio();
  run.runSeconds(1.5);
  EXPECT_TRUE(musicPlaying());
  EXPECT_NEAR(musicPosition(), 1.5, 0.05);
  EXPECT_EQ(plays("coin"), 1);
  for (const auto& clip : {SoundBank::explosion(), SoundBank::coin(), SoundBank::bestGift(), SoundBank::victory(),
                           SoundBank::failure(), SoundBank::engineLoop(), SoundBank::music()}) {
    SCOPED_TRACE(clip->name());
    EXPECT_GT(clip->duration(), 0.2);
    EXPECT_FALSE(clip->made());
  }
}

// Each cue is written to the log at debug level by its clip's name, so a machine with no
// sound card can tell which were heard.
const testing::LevelFolder& headOn() {
  static const testing::LevelFolder folder({{1, testing::kHeadOnLevel}});
  return folder;
}

struct SoundCues : testing::GameFixture {
  SoundCues() : GameFixture(headOn().dir()) {}
  int logged(const std::string& name) {
    const auto& lines = world.log().lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "Sound: " + name));
  }
};

TEST_F(SoundCues, EachCuePlaysItsOwnClipAndIsLoggedByName) {
  world.log().keepDebugLines();
  playLevel(1);
  const struct {
    void (SoundManager::*play)();
    const char* clip;
  } kCues[] = {{&SoundManager::PlayButtonAudio, "button"},     {&SoundManager::PlayDrawAudio, "draw"},
               {&SoundManager::PlayLandingAudio, "landing"},   {&SoundManager::PlayCardTurnAudio, "cardTurn"},
               {&SoundManager::PlayUnlockAudio, "unlock"},     {&SoundManager::PlayBoxOpenAudio, "boxOpen"}};
  for (const auto& cue : kCues) {
    SCOPED_TRACE(cue.clip);
    (SoundManager::SoundInhere.get()->*cue.play)();
    EXPECT_EQ(logged(cue.clip), 1);
    EXPECT_EQ(audio.plays().back().clip, cue.clip);
  }
  world.settings().setInt("MusicSwitch", 1);  // effects off: no cue is heard or logged
  for (const auto& cue : kCues) (SoundManager::SoundInhere.get()->*cue.play)();
  for (const auto& cue : kCues) EXPECT_EQ(logged(cue.clip), 1) << cue.clip;
}

// The cues come from play itself: a button pressed, a path begun, planes on their strips.
TEST_F(SoundCues, AButtonADrawnPathAndEachLandingAreHeard) {
  world.log().keepDebugLines();
  playLevel(1);
  tap("SettingButton");
  EXPECT_EQ(logged("button"), 1);
  tap("SettingPanel/Card/CloseButton");
  EXPECT_EQ(logged("button"), 2);
  // Red straight up to its strip, blue the same a little later: they never meet.
  double t = draw({{-4, 0, 0}, {-4, 0, 9}}, now() + 0.1);
  t = draw({{4, 0, 0}, {4, 0, 9}}, t + 0.1);
  runUntil(t + 0.2);
  EXPECT_EQ(logged("draw"), 2);
  EXPECT_EQ(logged("landing"), 0);
  run.runSeconds(3.0);
  EXPECT_EQ(logged("landing"), 2);
  EXPECT_EQ(logged("victory"), 1);
}

}  // namespace
}  // namespace sky
