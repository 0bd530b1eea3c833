// The settings panel: its three buttons show the stored switches when it first opens, flip
// them when pressed, start and stop the music and the looping sound at once, and the crash
// code obeys the vibration switch.
#include "game/support/GameFixture.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/PlaneTrigger.h"
#include "game/sound/BGMManager.h"
#include "game/sound/SetUp.h"
#include "game/sound/SoundManager.h"

namespace sky {
namespace {

using testing::GameFixture;
using testing::LevelFolder;

// Picture names as overrideSprite() reports them; a third result, the empty text, means neither
// was set.
constexpr const char* kOn = "switch/on";
constexpr const char* kOff = "switch/off";

// The inherited constructors let a derived fixture hand over its own level folder. The helpers
// look objects up in the running scene, so the tests call playLevel() before open().
struct SettingsPanel : GameFixture {
  using GameFixture::GameFixture;
  GameObject& canvas() { return *world.find("Canvas"); }
  // The HUD's settings button opens the panel.
  void open() {
    tap("SettingButton");
    ASSERT_TRUE(item("SettingPanel").activeSelf());
  }
  // The row name and the stored key differ: row "Sound" goes with "MusicSwitch", and row "Music"
  // with "BgmSwitch".
  GameObject& switchOf(const std::string& row) { return item("SettingPanel/Card/" + row + "/Switch"); }
  std::string picture(const std::string& row) { return switchOf(row).getComponent<Image>()->overrideSprite(); }
  // Keeps an absent key apart from a stored 0, which getInt() alone would not show; both mean
  // switched on.
  std::optional<int> stored(const char* key) {
    if (!world.settings().hasKey(key)) return std::nullopt;
    return world.settings().getInt(key);
  }
};

// Stored values before the level, and the picture each button shows when the panel opens:
// "" is no override, the button left as it was built.
struct StartCase {
  // A stored 0 means on and 1 means off, and an absent key counts as on. Another number, such as
  // 7, is neither, so the button gets no picture.
  std::optional<int> effects, music, vibration;  // "MusicSwitch", "BgmSwitch", "HypiticSwitch"
  const char *sound, *musicPicture, *vibrationPicture;
};

struct SettingsStart : SettingsPanel, ::testing::WithParamInterface<StartCase> {};

TEST_P(SettingsStart, ButtonsShowTheStoredSwitches) {
  const StartCase& c = GetParam();
  // An empty optional writes nothing, so the panel meets a key that is really absent. The values
  // go in before the level starts.
  if (c.effects) world.settings().setInt("MusicSwitch", *c.effects);
  if (c.music) world.settings().setInt("BgmSwitch", *c.music);
  if (c.vibration) world.settings().setInt("HypiticSwitch", *c.vibration);
  playLevel(1);
  open();
  EXPECT_EQ(picture("Sound"), c.sound);
  EXPECT_EQ(picture("Music"), c.musicPicture);
  EXPECT_EQ(picture("Vibration"), c.vibrationPicture);
}

// Names are picked by position, so this list must keep the order and length of the cases below; a
// case added there without a name here would index past the end.
std::string startCaseName(const ::testing::TestParamInfo<StartCase>& info) {
  static const char* const names[] = {"AllAbsent", "EffectsOffVibrationSeven", "MusicSevenVibrationOff",
                                      "EffectsSevenMusicOff"};
  return names[info.index];
}

// In the second case effects 1 gives the off picture, music 0 the on picture and vibration 7 no
// override. Across the four cases each switch is tried absent, 0, 1 and 7.
INSTANTIATE_TEST_SUITE_P(AbsentZeroOneSeven, SettingsStart,
                         ::testing::Values(StartCase{std::nullopt, std::nullopt, std::nullopt, kOn, kOn, kOn},
                                           StartCase{1, 0, 7, kOff, kOn, ""},
                                           StartCase{0, 7, 1, kOn, "", kOff},
                                           StartCase{7, 1, 0, "", kOff, kOn}),
                         startCaseName);

struct Press {
  const char* row;
  const char* key;
};

struct SettingsPress : SettingsPanel, ::testing::WithParamInterface<Press> {};

// The key starts absent, which shows as on. The first press stores 1 and the second stores 0; the
// key is not removed again.
TEST_P(SettingsPress, PressingTwiceRestoresTheValueAndThePicture) {
  const Press& p = GetParam();
  playLevel(1);
  open();
  ASSERT_EQ(picture(p.row), kOn);
  tap(switchOf(p.row));
  EXPECT_EQ(stored(p.key), 1);
  EXPECT_EQ(picture(p.row), kOff);
  tap(switchOf(p.row));
  EXPECT_EQ(stored(p.key), 0);
  EXPECT_EQ(picture(p.row), kOn);
}

// Pressing swaps 0 and 1 only, so a stored 7 survives the press and the button still has no
// override picture.
TEST_P(SettingsPress, AValueTheGameNeverWritesIsLeftAlone) {
  const Press& p = GetParam();
  world.settings().setInt(p.key, 7);
  playLevel(1);
  open();
  tap(switchOf(p.row));
  EXPECT_EQ(stored(p.key), 7);
  EXPECT_EQ(picture(p.row), "");
}

// The row name becomes the end of the test's name, so it must hold only characters GoogleTest
// allows there.
INSTANTIATE_TEST_SUITE_P(EachButton, SettingsPress,
                         ::testing::Values(Press{"Music", "BgmSwitch"}, Press{"Sound", "MusicSwitch"},
                                           Press{"Vibration", "HypiticSwitch"}),
                         [](const auto& info) { return std::string(info.param.row); });

TEST_F(SettingsPanel, TheCloseButtonHidesThePanel) {
  playLevel(1);
  open();
  tap("SettingPanel/Card/CloseButton");
  EXPECT_FALSE(item("SettingPanel").activeSelf());
}

// Switched on from the panel, the music and the looping sound play as at a level start:
// looping at 0.4, not once at full volume.
TEST_F(SettingsPanel, TheMusicStartsAndStopsAtOnceAndLoops) {
  // Starting switched off makes the first press the one that starts the music.
  world.settings().setInt("BgmSwitch", 1);
  playLevel(1);
  open();
  AudioSource& music = *BGMManager::bgmManager->_audioSource.get();
  EXPECT_FALSE(music.isPlaying());
  tap(switchOf("Music"));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_TRUE(music.loop());
  EXPECT_FLOAT_EQ(audio.volumeOf(HeadlessAudio::kMusic), 0.4f);
  tap(switchOf("Music"));
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(SettingsPanel, TheLoopingSoundStartsAndStopsAtOnceAndEffectsFollowAtTheirNextPlay) {
  // "MusicSwitch" governs the effects and the looping sound, not the music.
  world.settings().setInt("MusicSwitch", 1);
  playLevel(1);
  open();
  AudioSource& loop = *SoundManager::SoundInhere->_audioSource.get();
  EXPECT_FALSE(loop.isPlaying());
  tap(switchOf("Sound"));
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_TRUE(loop.loop());
  EXPECT_FLOAT_EQ(loop.volume(), 0.4f);
  // The switch's own click cue comes after it: the loop's start is the play before.
  ASSERT_GE(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays().back().clip, "button");
  const HeadlessAudio::Event last = audio.plays()[audio.plays().size() - 2];
  EXPECT_EQ(last.clip, "engineLoop");
  EXPECT_TRUE(last.loop);
  EXPECT_FLOAT_EQ(last.volume, 0.4f);
  tap(switchOf("Sound"));
  EXPECT_FALSE(loop.isPlaying());
  // Counted after the press, so a play made by the press itself cannot be mistaken for the coin's.
  const std::size_t before = audio.plays().size();
  SoundManager::SoundInhere->PlayCoinAudio();
  EXPECT_EQ(audio.plays().size(), before);  // effects are off now
  tap(switchOf("Sound"));
  SoundManager::SoundInhere->PlayCoinAudio();
  EXPECT_EQ(audio.plays().back().clip, "coin");
}

// Built at the first call and kept until the program ends, so the tests share one folder whose
// level 1 is the head-on level.
const LevelFolder& headOn() {
  static const LevelFolder folder({{1, testing::kHeadOnLevel}});
  return folder;
}

struct SettingsCrash : SettingsPanel {
  SettingsCrash() : SettingsPanel(headOn().dir()) {}
  // Two planes sent at each other; both break.
  void crash() {
    // Both paths cross the origin: red runs from its start through x = -2 to 4, blue through x = 2
    // to -4. Blue's stroke is timed from the value red's draw() returns, plus 0.2, so the two
    // strokes follow one another. The three seconds after the last stroke leave time for the
    // planes to meet.
    Vec3 red = world.findWithTag("Red")->transform().position();
    Vec3 blue = world.findWithTag("Blue")->transform().position();
    double t = draw({red, {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, now() + 0.1);
    t = draw({blue, {2, 0, 0}, {0, 0, 0}, {-2, 0, 0}, {-4, 0, 0}}, t + 0.2);
    runUntil(t);
    run.runSeconds(3.0);
    // Without this check the test that expects no vibration would also pass if the planes had
    // missed each other.
    ASSERT_TRUE(world.findWithTag("Red")->getComponent<PlaneTrigger>()->isDead);
  }
};

// The key is absent at the start, so vibration is on and a single press turns it off.
TEST_F(SettingsCrash, VibrationSwitchedOffInThePanelMeansNoneAtACrash) {
  playLevel(1);
  open();
  tap(switchOf("Vibration"));
  tap("SettingPanel/Card/CloseButton");
  crash();
  EXPECT_EQ(world.device().vibrationCount(), 0);
}

TEST_F(SettingsCrash, VibrationSwitchedBackOnVibratesAtACrash) {
  // Starts from off, so the one press below stores 0 and turns vibration on; the crash that breaks
  // both planes must then give exactly two vibrations.
  world.settings().setInt("HypiticSwitch", 1);
  playLevel(1);
  open();
  tap(switchOf("Vibration"));
  tap("SettingPanel/Card/CloseButton");
  crash();
  EXPECT_EQ(world.device().vibrationCount(), 2);
}

}  // namespace
}  // namespace sky
