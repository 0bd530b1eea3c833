// Crashes: two planes meeting break apart in slow motion, the level is lost
// once, and the failure panel follows half a game second later.
#include "game/support/GameFixture.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/device/Device.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameClock.h"
#include "game/play/Canvas.h"
#include "game/play/PlaneMove.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/UAVTrigger.h"
#include "engine/ui/Text.h"

namespace sky {
namespace {

using testing::GameFixture;
using testing::LevelFolder;

const LevelFolder& headOn() {
  static const LevelFolder folder({{1, testing::kHeadOnLevel}});
  return folder;
}

struct Crash : GameFixture {
  Crash() : GameFixture(headOn().dir()) {}
  GameObject& plane(const char* tag) { return *world.findWithTag(tag); }
  // Both planes get a path towards each other; the second release launches both.
  double flyAtEachOther() {
    double t = draw({plane("Red").transform().position(), {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, now() + 0.1);
    t = draw({plane("Blue").transform().position(), {2, 0, 0}, {0, 0, 0}, {-2, 0, 0}, {-4, 0, 0}}, t + 0.2);
    return t;
  }
};

TEST_F(Crash, PlanesThatMeetBothBreakAndTheLevelIsLostOnce) {
  playLevel(1);
  PlaneTrigger& red = *plane("Red").getComponent<PlaneTrigger>();
  PlaneTrigger& blue = *plane("Blue").getComponent<PlaneTrigger>();
  const int childrenBefore = plane("Red").childCount();
  runUntil(flyAtEachOther());
  for (int frame = 0; frame < 180 && !red.isDead; ++frame) run.runFrames(1);
  ASSERT_TRUE(red.isDead);
  ASSERT_TRUE(blue.isDead);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.2f);
  EXPECT_TRUE(Canvas::canvasInhere->isFailed);
  EXPECT_EQ(world.saves().loadIntArray("nowMissionState", {}), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(world.device().vibrationCount(), 2);
  // Every child but the last fell off as a piece with a body of its own.
  EXPECT_EQ(plane("Red").childCount(), 1);
  EXPECT_EQ(static_cast<int>(red.planeList.size()), childrenBefore);
  GameObject* piece = red.planeList.front().get();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->parent(), nullptr);
  EXPECT_NE(piece->getComponent<Rigidbody>(), nullptr);
  // 0.5 game seconds in slow motion are 2.5 real seconds; then normal time and the panel.
  GameObject* failed = world.find("Canvas")->findChild("FailedPanel");
  run.runSeconds(2.3);
  EXPECT_FALSE(failed->activeSelf());
  run.runSeconds(0.3);
  EXPECT_TRUE(failed->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  run.runSeconds(3.0);  // the pieces go 3 game seconds after the crash
  EXPECT_FALSE(red.planeList.front());
}

TEST_F(Crash, NoVibrationWhenItIsSwitchedOff) {
  world.settings().setInt("HypiticSwitch", 1);
  playLevel(1);
  runUntil(flyAtEachOther());
  run.runSeconds(3.0);
  EXPECT_TRUE(plane("Red").getComponent<PlaneTrigger>()->isDead);
  EXPECT_EQ(world.device().vibrationCount(), 0);
  bool boom = false;  // the explosion is still heard
  for (const auto& e : audio.plays()) boom = boom || e.clip == "explosion";
  EXPECT_TRUE(boom);
}

TEST_F(Crash, RestartAfterAFailureReloadsTheSameLevelWithAnInterstitial) {
  playLevel(1);
  runUntil(flyAtEachOther());
  run.runSeconds(4.0);
  ASSERT_TRUE(Canvas::canvasInhere->isFailed);
  Canvas::canvasInhere->FailedRestartGame();
  EXPECT_EQ(world.settings().getInt("isFailed"), 1);
  const int shownBefore = world.adNetwork().advertsShown();
  run.runFrames(2);  // the reload, then the new level's start
  EXPECT_FALSE(Canvas::canvasInhere->isFailed);
  EXPECT_EQ(world.settings().getInt("isFailed"), 0);
  EXPECT_EQ(world.settings().getInt("LoadLevel"), 1);
  EXPECT_EQ(world.adNetwork().advertsShown(), shownBefore + 1);
  ASSERT_TRUE(world.adNetwork().showing());
  EXPECT_EQ(world.adNetwork().showing()->format, AdFormat::Interstitial);
}

// The failure panel names what broke the flier up: the real plane (or drone) of a level meets
// an object of each tag that hurts it, and the panel opens with that line.
TEST(CrashReason, TheFailurePanelNamesWhatHappened) {
  const struct {
    const char* flier;
    const char* tag;  // what it meets; "" for the rising pillar's blow
    const char* shown;
  } kCases[] = {
      {"Red", "Blue", "Two planes met"},         {"Red", "UAV", "A plane met the drone"},
      {"UAV", "Red", "A plane met the drone"},   {"Red", "DarkCloud", "Flew into a storm cloud"},
      {"Red", "UFO", "Caught by a UFO"},         {"UAV", "UFO", "Caught by a UFO"},
      {"Red", "Missile", "Hit by the missile"},  {"Red", "Cannon", "Flew into the cannon"},
      {"Red", "", "Hit by a rising pillar"},     {"UAV", "", "Hit by a rising pillar"},
  };
  static const LevelFolder folder({{1, R"({
    "planes": [{"colour": "Red", "position": [-4, 0], "heading": 0}],
    "tarmacs": [{"colour": "Red", "position": [-4, 9]}],
    "drones": [{"position": [4, 0], "heading": 0}]
  })"}});
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.flier) + " meets " + c.tag);
    testing::HeadlessGame g(folder.dir());
    g.playLevel(1);
    GameObject& flier = *g.world.findWithTag(c.flier);
    GameObject& other = g.world.createObject("other");
    if (*c.tag) other.setTag(c.tag);
    const bool drone = std::string(c.flier) == "UAV";
    if (drone && *c.tag) flier.getComponent<UAVTrigger>()->onCollisionEnter(other);
    if (drone && !*c.tag) flier.getComponent<UAVTrigger>()->Boom();
    if (!drone && *c.tag) flier.getComponent<PlaneTrigger>()->onCollisionEnter(other);
    if (!drone && !*c.tag) flier.getComponent<PlaneTrigger>()->Boom();
    ASSERT_TRUE(Canvas::canvasInhere->isFailed);
    g.run.runSeconds(3.0);
    GameObject& reason = g.item("FailedPanel/Card/Reason");
    EXPECT_TRUE(reason.activeInHierarchy());
    EXPECT_EQ(reason.getComponent<Text>()->shownText(), c.shown);
  }
}

// Two crashes in one level: the panel names the first, which lost the level.
TEST_F(Crash, TheFailurePanelNamesTheFirstCrashOfTheLevel) {
  playLevel(1);
  GameObject& cloud = world.createObject("cloud");
  cloud.setTag("DarkCloud");
  plane("Red").getComponent<PlaneTrigger>()->onCollisionEnter(cloud);
  plane("Blue").getComponent<PlaneTrigger>()->Boom();
  run.runSeconds(3.0);
  EXPECT_EQ(item("FailedPanel/Card/Reason").getComponent<Text>()->shownText(), "Flew into a storm cloud");
}

// Level 13 as a player found it: the drone's path ends on the red strip and meets the red
// plane after it landed (a win, then a crash). The slow motion ends with that level.
struct ShippedLevelCrash : GameFixture {};

TEST_F(ShippedLevelCrash, SlowMotionFromACrashAfterTheWinDoesNotReachTheNextLevel) {
  playLevel(13);
  GameObject& drone = *world.findWithTag("UAV");
  GameObject& red = *world.findWithTag("Red");
  double t = draw({drone.transform().position(), {-4, 0, 0}, {-4, 0, 10}, {0, 0, 10}, {0, 0, 5}}, now() + 0.1);
  t = draw({red.transform().position(), {0, 0, -3}, {0, 0, 3}, {0, 0, 7}}, t + 0.2);
  runUntil(t);
  for (int frame = 0; frame < 600 && !Canvas::canvasInhere->isVic; ++frame) run.runFrames(1);
  ASSERT_TRUE(Canvas::canvasInhere->isVic);
  for (int frame = 0; frame < 600 && world.time().timeScale() == 1.0f; ++frame) run.runFrames(1);
  ASSERT_FLOAT_EQ(world.time().timeScale(), 0.2f);  // the drone broke on the landed plane
  Canvas::canvasInhere->NextLevel();
  run.runFrames(2);
  ASSERT_EQ(world.settings().getInt("LoadLevel"), 14);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  // Level 14's red plane flies its 14 units and lands in about two seconds, not ten.
  GameObject& next = *world.findWithTag("Red");
  const double lift = draw({next.transform().position(), {-4, 0, -4}, {-4, 0, 4}, {-2, 0, 7}}, now() + 0.1);
  runUntil(lift);
  for (int frame = 0; frame < 600 && !Canvas::canvasInhere->isVic; ++frame) run.runFrames(1);
  ASSERT_TRUE(Canvas::canvasInhere->isVic);
  EXPECT_LT(now() - lift, 3.0);
}

}  // namespace
}  // namespace sky
