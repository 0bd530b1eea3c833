// Starting a level: the launch, the home panel, the HUD, the language, the
// tall-screen rule, the advert buttons and the level files behind it all.
#include "game/support/GameFixture.h"

#include <algorithm>
#include <sstream>

#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelLibrary.h"
#include "game/play/AdsManager.h"
#include "game/play/Canvas.h"
#include "tools/LevelTools.h"

namespace sky {
namespace {

using testing::GameFixture;

// Both helpers look their object up on every call, because loading a level scene replaces the
// canvas. They need a level scene to be loaded, and home() finds the panel even while it is
// hidden.
struct LevelStart : GameFixture {
  Canvas& canvas() { return *Canvas::canvasInhere; }
  GameObject* home() { return world.find("Canvas")->findChild("Home"); }
};

TEST_F(LevelStart, ALaunchClearsTheHomeMarkThenOpensLevelOneWithItsHomePanel) {
  world.settings().setInt("isStart", 1);  // left from the last launch
  game.boot();
  run.runFrames(1);
  EXPECT_EQ(world.settings().getInt("isStart"), 0);
  run.runSeconds(2.0);
  ASSERT_EQ(world.activeSceneIndex(), 1);
  EXPECT_EQ(canvas().initialLevel, "Level/1");
  EXPECT_NE(world.find("1(Clone)"), nullptr);
  EXPECT_TRUE(home()->activeSelf());
  // The level number is written a little after the scene opens: still empty here, filled within
  // the next 0.35 s.
  EXPECT_EQ(canvas().levelShow->text(), "");
  run.runSeconds(0.35);
  EXPECT_EQ(canvas().levelShow->text(), "1");
  EXPECT_EQ(canvas().Coin->text(), "0");
}

TEST_F(LevelStart, TheHomeTapOnTheFirstLevelFadesThePictureInStartsTheHintsAndCloses) {
  game.bootIntoLevel();
  run.runFrames(1);
  Image* picture = home()->child(0)->getComponent<Image>();
  // Starts the picture nearly clear so that a fade towards 1 can be seen; from full alpha it would
  // look like no change.
  picture->setAlpha(0.2f);
  home()->getComponent<Button>()->click();
  run.runSeconds(0.3);
  EXPECT_GT(picture->alpha(), 0.2f);  // towards 1, not 0
  EXPECT_TRUE(world.find("Canvas")->findChild("GuidePanel")->activeSelf());
  EXPECT_TRUE(home()->activeSelf());
  // The panel is open at 0.3 s and closed by 0.65 s after the tap, so the closing waits for the
  // fade.
  run.runSeconds(0.35);
  EXPECT_FALSE(home()->activeSelf());
  // The tap sets the mark that a launch clears to 0.
  EXPECT_EQ(world.settings().getInt("isStart"), 1);
}

TEST_F(LevelStart, TheHintsTakeNoTouchesOverTheField) {
  game.bootIntoLevel();
  run.runFrames(1);
  home()->getComponent<Button>()->click();
  run.runSeconds(0.7);  // home closed, hints shown
  ASSERT_TRUE(world.find("Canvas")->findChild("GuidePanel")->activeSelf());
  // Samples one column of the screen from low to high. A hit on any UI element there would come
  // between the finger and the path it draws on the field.
  for (float y : {200.0f, 400.0f, 540.0f, 700.0f, 880.0f})
    EXPECT_TRUE(world.events().raycastAll({270.0f, y}).empty()) << "at y " << y;
}

TEST_F(LevelStart, TheHomeTapOnALaterLevelFadesThePictureOutWithoutHints) {
  world.settings().setInt("LevelNum", 4);
  // LoadLevel picks the level to open, here the fifth, so the tap takes the way without hints.
  world.settings().setInt("LoadLevel", 5);
  game.bootIntoLevel();
  run.runFrames(1);
  Image* picture = home()->child(0)->getComponent<Image>();
  home()->getComponent<Button>()->click();
  run.runSeconds(0.3);
  // The picture was left at its starting alpha, so a value below 1 shows it fading out, the
  // opposite of the first level.
  EXPECT_LT(picture->alpha(), 1.0f);
  EXPECT_FALSE(world.find("Canvas")->findChild("GuidePanel")->activeSelf());
  run.runSeconds(0.35);
  EXPECT_FALSE(home()->activeSelf());
}

TEST_F(LevelStart, TheSecondLevelSceneOfALaunchHidesHomeBeforeItsFirstFrame) {
  // No tap is made here: the panel is already closed when playLevel returns.
  playLevel(2);
  EXPECT_FALSE(home()->activeSelf());
  EXPECT_EQ(canvas().levelShow->text(), "");
  run.runSeconds(0.35);
  EXPECT_EQ(canvas().levelShow->text(), "2");
}

TEST_F(LevelStart, StoredLanguageIsApplied) {
  // Languages count from 0 with English first, then Chinese and Arabic, so 3 is Indonesian. The
  // label and the localisation are both checked, as one could change without the other.
  world.settings().setInt("CurrentLanguage", 3);
  playLevel(1);
  EXPECT_EQ(canvas().setLanguageText->text(), "Indonesian");
  EXPECT_EQ(world.localisation().language(), "Indonesian");
}

TEST_F(LevelStart, AStoredLanguageOutOfRangePlaysInEnglishInsteadOfCrashing) {
  world.settings().setInt("CurrentLanguage", 9);
  playLevel(1);
  EXPECT_EQ(canvas().setLanguageText->text(), "English");
  EXPECT_EQ(world.localisation().language(), "English");
  EXPECT_EQ(world.settings().getInt("CurrentLanguage"), 9);  // the stored value is left alone
}

TEST_F(LevelStart, HeldKeysAreMarkedOnTheHud) {
  world.settings().setInt("AllKey", 2);
  playLevel(1);
  GameObject* row = canvas().keys.get();
  // Keys fill the row from its first child: with two held, children 0 and 1 carry the unlocked
  // sprite and child 2 does not.
  ASSERT_EQ(row->childCount(), 3);
  EXPECT_EQ(row->child(0)->getComponent<Image>()->activeSprite(), canvas().keyUnlock);
  EXPECT_EQ(row->child(1)->getComponent<Image>()->activeSprite(), canvas().keyUnlock);
  EXPECT_NE(row->child(2)->getComponent<Image>()->activeSprite(), canvas().keyUnlock);
  EXPECT_EQ(canvas().keyCount, 2);
}

TEST_F(LevelStart, TallScreensRaiseTheCameraAndMatchTheWidth) {
  EXPECT_FLOAT_EQ(Canvas::roundedAspect(1080, 2160), 2.0f);
  // 2150 / 1080 is 1.9907, which rounds to 1.99 and so stays below the 2.0 that counts as tall.
  EXPECT_FLOAT_EQ(Canvas::roundedAspect(1080, 2150), 1.99f);
  EXPECT_FLOAT_EQ(Canvas::roundedAspect(1000, 1125), 1.12f);  // 1.125: the tie goes to the even digit
  const struct {
    int w, h;
    bool tall;
  } screens[] = {{1080, 2160, true}, {1080, 2150, false}, {1080, 1920, false}, {1536, 2048, false}};
  for (const auto& s : screens) {
    // Each size gets its own World and Game, with the screen size set before the level scene
    // loads, since the camera takes its height from it. canvasInhere then points at this inner
    // world's canvas, not the fixture's.
    World w(testing::headlessOptions());
    Game g(w);
    w.events().setScreenSize(s.w, s.h);
    w.settings().setInt("isStart", 1);
    g.bootIntoLevel();
    w.step(1.0f / 60);
    const float y = Canvas::canvasInhere->camera->transform().localPosition().y;
    // Compares both ways: a tall screen must put the camera at exactly 24.4, and any other must
    // not.
    EXPECT_EQ(y == 24.4f, s.tall) << s.w << "x" << s.h << " camera at " << y;
  }
}

TEST_F(LevelStart, AdvertButtonsFollowTheRewardedAdvertButNineNeverWaits) {
  playLevel(1);
  Canvas& c = canvas();
  ASSERT_EQ(c.adBtn.size(), 11u);
  auto waiting = [](Button& b) { return b.gameObject().findChild("AdLoad")->activeSelf(); };
  // Called directly, so the buttons' state here does not depend on when the simulated network has
  // an advert.
  c.RefreshAdBtn(false);
  for (int i = 0; i <= 8; ++i) {
    EXPECT_FALSE(c.adBtn[i]->interactable()) << i;
    EXPECT_TRUE(waiting(*c.adBtn[i])) << i;
  }
  // Button 9 stays usable and shows no loading mark even with no advert ready.
  EXPECT_TRUE(c.adBtn[9]->interactable());
  EXPECT_FALSE(waiting(*c.adBtn[9]));
  c.RefreshAdBtn(true);
  for (int i = 0; i <= 9; ++i) EXPECT_TRUE(c.adBtn[i]->interactable()) << i;
  // The facade's announcement reaches the live level controller only.
  run.runSeconds(1.5);  // the simulated network fills the first rewarded advert
  EXPECT_TRUE(AdsManager::instance->isLoaded);
  EXPECT_TRUE(c.adBtn[0]->interactable());
}

TEST_F(LevelStart, AMissingLevelFallsBackToOneThatExistsAndSaysSo) {
  LevelLibrary& levels = game.levels();
  const std::vector<int>& numbers = levels.numbers();
  ASSERT_FALSE(numbers.empty());
  const int last = numbers.back();
  EXPECT_EQ(levels.fallbackFor(0), 1);
  // The remainder is 0 for the first number past the end, so it falls back to level 2; level 1 is
  // not part of the round.
  EXPECT_EQ(levels.fallbackFor(last + 1), 2 + (last - 1) % (last - 1));
  // Cleared first, so a matching line can only come from the load below.
  world.log().clearLines();
  playLevel(last + 3);
  EXPECT_EQ(canvas().initialLevel, "Level/" + std::to_string(last + 3));
  // The object built carries the fallback's number, while initialLevel above still names the level
  // asked for.
  EXPECT_NE(world.find(std::to_string(levels.fallbackFor(last + 3)) + "(Clone)"), nullptr);
  bool said = false;
  for (const auto& line : world.log().lines())
    said = said || line.find("Level/" + std::to_string(last + 3) + " has no good level file") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_EQ(world.settings().getInt("LoadLevel"), last + 3);  // the stored index is left as it was
}

TEST_F(LevelStart, EveryShippedLevelBuildsItsWholeField) {
  const std::vector<int> numbers = game.levels().numbers();
  // Played in order the levels run from 1 to 97 before the random choice of 2 to 95 takes over:
  // every one of those indices has its own file.
  for (int n = 1; n <= 97; ++n)
    EXPECT_TRUE(std::find(numbers.begin(), numbers.end(), n) != numbers.end()) << "no level file " << n;
  for (int n : numbers) {
    // The file is read here a second time, apart from the game's own load, to give the figures the
    // built scene is held to.
    const LevelParse file = loadLevelFile(Game::assetsDir() / "levels", n);
    ASSERT_TRUE(file.level) << n;
    world.log().clearLines();
    playLevel(n);
    GameObject* level = world.find(std::to_string(n) + "(Clone)");
    ASSERT_NE(level, nullptr) << n;
    for (const LevelPlane& p : file.level->planes) {
      GameObject* plane = world.findWithTag(p.colour);
      ASSERT_NE(plane, nullptr) << "level " << n << " " << p.colour;
      EXPECT_GT(plane->childCount(), 3) << "level " << n << ": the shown skin has its model";
      // Looked up under this level's own object, so a strip elsewhere in the world would not
      // count.
      EXPECT_NE(level->findChild("Tarmacs/" + p.colour), nullptr) << "level " << n;
    }
    // Counts over the whole world, so objects left behind by the level before would fail it as
    // well as missing ones.
    EXPECT_EQ(world.findAllWithTag("UFO").size(), file.level->ufos.size()) << n;
    EXPECT_EQ(world.findAllWithTag("Coin").size(), file.level->coins.size()) << n;
    EXPECT_EQ(world.findWithTag("Cannon") != nullptr, file.level->cannon.has_value()) << n;
    // A fallback level would also build a field, so the log is searched to prove that this level's
    // own file was used.
    for (const auto& line : world.log().lines())
      EXPECT_EQ(line.find("no good level file"), std::string::npos) << n << ": " << line;
  }
}

// Needs no world or fixture: it runs the level tool's check over the shipped folder, where 0 means
// no faults, and prints both streams if it fails.
TEST(LevelFiles, EveryShippedLevelReadsWithoutAFault) {
  std::ostringstream out, err;
  EXPECT_EQ(checkLevels(Game::assetsDir() / "levels", out, err), 0) << out.str() << err.str();
}

}  // namespace
}  // namespace sky
