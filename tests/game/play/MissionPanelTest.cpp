// The missions panel played with the finger on the real level scene: counters raised by
// wins, losses and advert presses, the red dot, the rows in the current language, the
// receive and advert payouts, the countdown to midnight with the period's end, and damaged
// stored arrays and date-times.
#include "game/play/CountUp.h"
#include "game/support/GameFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/adnet/AdNetwork.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/Canvas.h"
#include "game/play/GameManager.h"
#include "game/play/Middleware.h"
#include "game/play/Mission.h"

namespace sky {
namespace {

using testing::GameFixture;
using testing::LevelFolder;

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Level 1 as shipped (one plane, won by a straight path); level 2 two planes head on.
const LevelFolder& winAndLose() {
  static const LevelFolder folder({{1, fileText(Game::assetsDir() / "levels" / "1.json")}, {2, testing::kHeadOnLevel}});
  return folder;
}

struct Missions : GameFixture {
  Missions() : GameFixture(winAndLose().dir()) {}
  std::string row(int i) { return "MissionPanel/Card/Row" + std::to_string(i); }
  std::string rowText(int i) { return item(row(i) + "/Text").getComponent<Text>()->text(); }
  bool shown(const std::string& path) { return item(path).activeInHierarchy(); }
  bool redDot() { return item("MissionButton/RedPoint").activeSelf(); }
  std::vector<int> counters() { return world.saves().loadIntArray("nowMissionState", {}); }
  std::vector<bool> claimed() { return world.saves().loadBoolArray("missionStateBool", {}); }
  int coins() { return world.settings().getInt("AllCoin"); }
  void openPanel() { tap("MissionButton"); }
  void closePanel() { tap("MissionPanel/Card/CloseButton"); }
  int logged(const std::string& text) {
    const auto& lines = world.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  // Level 1 won by the finger: the red plane's path straight onto its strip.
  void winLevelOne() {
    playLevel(1);
    GameObject* red = world.findWithTag("Red");
    finger.drag(now() + 0.1, screenOf(red->transform().position()), screenOf({0.0f, 0.0f, 6.0f}), 1.0).up(now() + 1.2);
    for (int frame = 0; frame < 900 && !Canvas::canvasInhere->isVic; ++frame) run.runFrames(1);
    ASSERT_TRUE(Canvas::canvasInhere->isVic);
    run.runSeconds(1.2);  // the win panel and its coins
  }
  // Level 2 lost: the two planes fly into each other.
  void loseLevelTwo() {
    playLevel(2);
    double t = draw({world.findWithTag("Red")->transform().position(), {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}},
                    now() + 0.1);
    t = draw({world.findWithTag("Blue")->transform().position(), {2, 0, 0}, {0, 0, 0}, {-2, 0, 0}, {-4, 0, 0}},
             t + 0.2);
    runUntil(t);
    for (int frame = 0; frame < 600 && !Canvas::canvasInhere->isFailed; ++frame) run.runFrames(1);
    ASSERT_TRUE(Canvas::canvasInhere->isFailed);
  }
  void setCounters(std::vector<int> c) { world.saves().saveIntArray("nowMissionState", c); }
  void setClaimed(std::vector<bool> c) { world.saves().saveBoolArray("missionStateBool", c); }
};

TEST_F(Missions, WinsAndLossesRaiseTheirCountersAndTheRedDotShowsAReachedMission) {
  playLevel(1);
  EXPECT_FALSE(redDot());
  loseLevelTwo();
  EXPECT_EQ(counters(), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_FALSE(redDot());  // nothing reached: five losses are wanted
  winLevelOne();
  EXPECT_EQ(counters(), (std::vector<int>{1, 2, 0, 1}));
  EXPECT_TRUE(redDot());  // one win is mission 0's target
  playLevel(1);
  EXPECT_TRUE(redDot());  // the next level scene shows it too

  // Received and the panel closed: no dot, until another mission is reached.
  openPanel();
  tap(row(0) + "/ReceiveButton");
  closePanel();
  EXPECT_FALSE(redDot());
  setCounters({1, 2, 0, 4});
  loseLevelTwo();
  EXPECT_EQ(counters(), (std::vector<int>{1, 3, 0, 5}));
  EXPECT_TRUE(redDot());
}

TEST_F(Missions, TheHudAdvertButtonCountsTowardMissionTwoEvenWithNoAdvert) {
  world.adNetwork().settings().fill = 0.0f;  // no advert ever loads
  playLevel(1);
  Canvas::canvasInhere->AdWatchBtn("CoinsReward");
  EXPECT_EQ(counters(), (std::vector<int>{0, 0, 1, 0}));
  EXPECT_TRUE(redDot());
  EXPECT_EQ(coins(), 0);
}

TEST_F(Missions, RowsShowEachDescriptionAndProgressInTheCurrentLanguage) {
  setCounters({3, 12, 0, 1});
  setClaimed({false, true, false, false});
  playLevel(1);
  openPanel();
  EXPECT_EQ(rowText(0), "Win a level(3/1)");
  EXPECT_EQ(rowText(1), "Finish 10 levels, won or lost(12/10)");
  EXPECT_EQ(rowText(2), "Watch an ad(0/1)");
  // Reached and not received: the receive button beside the advert button.
  EXPECT_TRUE(shown(row(0) + "/ReceiveButton"));
  EXPECT_TRUE(shown(row(0) + "/AdButton"));
  EXPECT_FALSE(shown(row(0) + "/Complete"));
  // Received: only the mark, though the counter is past the target.
  EXPECT_TRUE(shown(row(1) + "/Complete"));
  EXPECT_FALSE(shown(row(1) + "/ReceiveButton"));
  EXPECT_FALSE(shown(row(1) + "/AdButton"));
  // Not reached: the advert button alone.
  EXPECT_FALSE(shown(row(3) + "/ReceiveButton"));
  EXPECT_TRUE(shown(row(3) + "/AdButton"));
  closePanel();

  // One step forward each: Chinese, Arabic, Indonesian, Portuguese.
  for (const char* row3 : {"失败5关(1/5)", "اخسر 5 مراحل(1/5)", "Kalah di 5 level(1/5)", "Perca 5 fases(1/5)"}) {
    tap("LanguageNext");
    openPanel();
    EXPECT_EQ(rowText(3), row3);
    closePanel();
  }
}

TEST_F(Missions, ReceivingPaysTwoHundredToTheHudOnceAndAWinLaterKeepsThem) {
  world.settings().setInt("AllCoin", 50);
  setCounters({0, 0, 0, 0});
  winLevelOne();  // +5 for the win; mission 0 reached
  ASSERT_EQ(coins(), 55);
  playLevel(1);
  openPanel();
  tap(row(0) + "/ReceiveButton");
  EXPECT_EQ(coins(), 255);
  run.runSeconds(CountUp::kSeconds);  // the HUD counts up to it
  EXPECT_EQ(Canvas::canvasInhere->Coin->text(), "255");
  EXPECT_EQ(claimed(), (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(shown(row(0) + "/Complete"));
  EXPECT_FALSE(shown(row(0) + "/ReceiveButton"));
  EXPECT_FALSE(shown(row(0) + "/AdButton"));
  closePanel();
  openPanel();  // reopened: still received, no button to receive it twice
  EXPECT_TRUE(shown(row(0) + "/Complete"));
  EXPECT_FALSE(shown(row(0) + "/ReceiveButton"));
  closePanel();

  // The win pays its 5 on the stored balance: the mission's coins stay.
  GameObject* red = world.findWithTag("Red");
  finger.drag(now() + 0.1, screenOf(red->transform().position()), screenOf({0.0f, 0.0f, 6.0f}), 1.0).up(now() + 1.2);
  for (int frame = 0; frame < 900 && !Canvas::canvasInhere->isVic; ++frame) run.runFrames(1);
  run.runSeconds(1.2 + CountUp::kSeconds);
  EXPECT_EQ(coins(), 260);
  EXPECT_EQ(Canvas::canvasInhere->Coin->text(), "260");
}

TEST_F(Missions, AWatchedAdvertPaysAMissionWhateverItsProgressAndAnEarlyCloseNothing) {
  world.settings().setInt("AllCoin", 10);
  playLevel(1);
  run.runSeconds(1.5);  // a rewarded advert is ready
  openPanel();
  world.adNetwork().settings().viewerClosesAfter = 2.0f;  // leaves before the reward
  tap(row(3) + "/AdButton");
  EXPECT_EQ(rowText(2), "Watch an ad(1/1)");  // the row follows the press at once
  EXPECT_TRUE(shown(row(2) + "/ReceiveButton"));
  run.runSeconds(2.5);
  EXPECT_EQ(counters(), (std::vector<int>{0, 0, 1, 0}));  // the press counted
  EXPECT_EQ(coins(), 10);
  EXPECT_FALSE(shown(row(3) + "/Complete"));
  EXPECT_TRUE(shown(row(3) + "/AdButton"));

  run.runSeconds(1.5);  // the next advert loads
  world.adNetwork().settings().viewerClosesAfter = 6.0f;
  tap(row(3) + "/AdButton");
  run.runSeconds(6.5 + CountUp::kSeconds);
  EXPECT_EQ(coins(), 210);  // mission 3 wants five losses; the advert pays it anyway
  EXPECT_EQ(Canvas::canvasInhere->Coin->text(), "210");
  EXPECT_EQ(counters(), (std::vector<int>{0, 0, 2, 0}));
  EXPECT_EQ(rowText(2), "Watch an ad(2/1)");
  EXPECT_EQ(claimed(), (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(shown(row(3) + "/Complete"));
  EXPECT_FALSE(shown(row(3) + "/AdButton"));
}

// Open across midnight: the rows and their receive buttons follow the reset at once (a button
// left from before would pay a mission not reached again); the marks wait for the next opening.
TEST_F(Missions, ThePanelOpenAcrossMidnightClearsTheRowsAndTheirReceiveButtonsAtOnce) {
  clock->set(*parseDateTime("2026-06-15 23:59:58"));
  setCounters({2, 4, 1, 0});
  setClaimed({false, false, true, false});
  world.settings().setInt("AllCoin", 40);
  playLevel(1);
  openPanel();
  Text& countdown = *item("MissionPanel/Card/CountDown").getComponent<Text>();
  EXPECT_EQ(countdown.text(), "00:00:02");  // the time left, at once
  ASSERT_TRUE(shown(row(0) + "/ReceiveButton"));
  const Vec2 receive = centreOf(item(row(0) + "/ReceiveButton"));
  run.runSeconds(0.8);
  EXPECT_EQ(countdown.text(), "00:00:02");  // the first tick comes a second after opening
  run.runSeconds(0.3);
  EXPECT_EQ(countdown.text(), "00:00:01");
  EXPECT_EQ(rowText(0), "Win a level(2/1)");
  run.runSeconds(1.0);  // midnight
  EXPECT_EQ(countdown.text(), "24:00:00");
  EXPECT_EQ(rowText(0), "Win a level(0/1)");
  EXPECT_EQ(rowText(1), "Finish 10 levels, won or lost(0/10)");
  EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(claimed(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(shown(row(0) + "/ReceiveButton"));
  finger.tap(now() + 0.02, receive);  // where it was: nothing to receive
  run.runSeconds(0.1);
  EXPECT_EQ(coins(), 40);
  EXPECT_EQ(claimed(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(shown(row(2) + "/Complete"));  // as it was until the panel opens again
  run.runSeconds(0.9);
  EXPECT_EQ(countdown.text(), "23:59:59");
  closePanel();
  openPanel();  // the new period's rows: nothing reached, nothing received
  for (int i : {0, 2}) {
    EXPECT_FALSE(shown(row(i) + "/ReceiveButton")) << i;
    EXPECT_FALSE(shown(row(i) + "/Complete")) << i;
    EXPECT_TRUE(shown(row(i) + "/AdButton")) << i;
  }
}

TEST_F(Missions, AMidnightWhileThePanelIsClosedClearsNothing) {
  clock->set(*parseDateTime("2026-06-15 23:59:58"));
  setCounters({1, 1, 0, 0});
  playLevel(1);
  run.runSeconds(5.0);
  clock->set(*parseDateTime("2026-06-16 00:00:03"));
  EXPECT_EQ(counters(), (std::vector<int>{1, 1, 0, 0}));
  openPanel();
  EXPECT_EQ(Mission::instance->gameTime, 86397);
  EXPECT_EQ(rowText(0), "Win a level(1/1)");
}

// Put away, the game's time stops but the clock does not: back, the open panel counts to the
// real midnight, and a midnight passed while away ends the period as the countdown would have.
TEST_F(Missions, BackFromAPauseTheCountdownReadsTheClockAndAMidnightAwayEndsThePeriod) {
  clock->set(*parseDateTime("2026-06-15 23:00:00"));
  setCounters({1, 1, 0, 0});
  playLevel(1);
  openPanel();
  Text& countdown = *item("MissionPanel/Card/CountDown").getComponent<Text>();
  run.runSeconds(1.1);
  EXPECT_EQ(countdown.text(), "00:59:59");
  world.applicationPaused(true);
  clock->set(*parseDateTime("2026-06-15 23:30:00"));
  world.applicationPaused(false);
  EXPECT_EQ(countdown.text(), "00:30:00");
  EXPECT_EQ(counters(), (std::vector<int>{1, 1, 0, 0}));
  world.applicationPaused(true);
  clock->set(*parseDateTime("2026-06-16 00:00:05"));
  world.applicationPaused(false);
  EXPECT_EQ(countdown.text(), "23:59:55");
  EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(rowText(0), "Win a level(0/1)");
}

TEST_F(Missions, TheCountdownRunsToTheMidnightThatStartsTheNextDay) {
  const struct {
    const char* now;
    int seconds;
    int year, month, day;
  } cases[] = {
      {"2026-06-15 12:00:00", 43200, 2026, 6, 16},
      {"2026-04-30 23:00:00", 3600, 2026, 5, 1},      // end of a 30-day month
      {"2028-02-28 00:00:01", 86399, 2028, 2, 29},    // a leap year's February
      {"2026-12-31 23:59:50", 10, 2027, 1, 1},        // end of the year
      {"2026-06-15 00:00:00", 86400, 2026, 6, 16},
  };
  playLevel(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now);
    clock->set(*parseDateTime(c.now));
    openPanel();
    Mission& panel = *Mission::instance;
    EXPECT_EQ(panel.gameTime, c.seconds);
    EXPECT_EQ(panel.year, c.year);
    EXPECT_EQ(panel.month, c.month);
    EXPECT_EQ(panel.day, c.day);
    closePanel();
  }
  clock->set(*parseDateTime("2026-12-31 23:59:50"));
  openPanel();
  run.runSeconds(10.3);
  EXPECT_EQ(item("MissionPanel/Card/CountDown").getComponent<Text>()->text(), "24:00:00");
}

TEST_F(Missions, TheCountdownTextHasTwoDigitsAPart) {
  playLevel(1);
  openPanel();
  Mission& panel = *Mission::instance;
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{3725, "01:02:05"}, {86400, "24:00:00"}, {0, "00:00:00"}, {59, "00:00:59"}, {36000, "10:00:00"},
               {86399, "23:59:59"}};
  for (const auto& c : cases) EXPECT_EQ(panel.UpdateTime(c.seconds), c.text) << c.seconds;
}

TEST_F(Missions, TheStoredCountdownStartIsRewrittenOnCloseOnlyWhenItExists) {
  playLevel(1);
  openPanel();
  closePanel();
  EXPECT_FALSE(world.settings().hasKey("MissionCountTime"));  // nothing creates it

  world.settings().setString("MissionCountTime", "2026-06-15 11:00:00");
  clock->set(*parseDateTime("2026-06-15 12:00:00"));
  openPanel();
  EXPECT_EQ(Mission::instance->gameTime, 43200);  // an earlier start still counts to midnight
  clock->set(*parseDateTime("2026-06-15 12:30:00"));
  closePanel();
  EXPECT_EQ(world.settings().getString("MissionCountTime"), "2026-06-15 12:30:00");
}

TEST_F(Missions, AnUnreadableCountdownStartCountsAsNowWithOneLogLine) {
  clock->set(*parseDateTime("2026-06-15 12:00:00"));
  playLevel(1);
  for (const char* damaged : {"garbage", "15/06/2026 11:00:00", "2026-13-01 00:00:00", ""}) {
    SCOPED_TRACE(damaged);
    world.settings().setString("MissionCountTime", damaged);
    const int before = logged("Stored setting \"MissionCountTime\" is not a date-time");
    openPanel();
    EXPECT_EQ(Mission::instance->gameTime, 43200);
    EXPECT_EQ(logged("Stored setting \"MissionCountTime\" is not a date-time"), before + 1);
    closePanel();  // and the text is rewritten readable
    EXPECT_EQ(world.settings().getString("MissionCountTime"), "2026-06-15 12:00:00");
  }
}

TEST_F(Missions, StoredArraysOfTheWrongLengthOrKindKeepFourMissions) {
  world.saves().saveIntArray("nowMissionState", {3, 12});
  world.saves().saveBoolArray("missionStateBool", {false, false, false, true, true, true});
  playLevel(1);
  openPanel();
  EXPECT_EQ(rowText(0), "Win a level(3/1)");
  EXPECT_EQ(rowText(2), "Watch an ad(0/1)");
  EXPECT_EQ(rowText(3), "Lose 5 levels(0/5)");
  EXPECT_TRUE(shown(row(3) + "/Complete"));
  EXPECT_TRUE(shown(row(0) + "/ReceiveButton"));
  EXPECT_EQ(logged("Saved \"nowMissionState\""), 1);
  EXPECT_EQ(logged("Saved \"missionStateBool\""), 1);
  closePanel();
  Canvas::canvasInhere->AdWatchBtn("CoinsReward");
  EXPECT_EQ(counters(), (std::vector<int>{3, 12, 1, 0}));  // stored again as four
  world.adNetwork().closeAdvert();  // the advert it asked for, closed unwatched

  // An array of the other kind reads as no progress.
  world.saves().saveBoolArray("nowMissionState", {true, true, true, true});
  world.saves().saveIntArray("missionStateBool", {1, 1, 1, 1});
  playLevel(1);
  openPanel();
  EXPECT_EQ(rowText(1), "Finish 10 levels, won or lost(0/10)");
  EXPECT_TRUE(shown(row(0) + "/AdButton"));
  EXPECT_FALSE(shown(row(0) + "/Complete"));
  EXPECT_EQ(logged("Saved \"nowMissionState\" is not an array"), 1);
  EXPECT_EQ(logged("Saved \"missionStateBool\" is not an array"), 1);
}

}  // namespace
}  // namespace sky
