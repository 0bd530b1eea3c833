// Taking back a path through a rewarded advert, the ad facade's readiness and
// payouts, and the handler that an ended level controller withdraws.
#include "game/support/GameFixture.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/device/Device.h"
#include "engine/device/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/play/AdsManager.h"
#include "game/play/AllPlanes.h"
#include "game/play/Canvas.h"
#include "game/play/Line.h"
#include "game/play/Middleware.h"
#include "game/play/PlaneMove.h"

namespace sky {
namespace {

using testing::GameFixture;

struct RedoAndAds : GameFixture {
  AdsManager& ads() { return *AdsManager::instance; }
  PlaneMove& plane(const char* colour) { return *world.findWithTag(colour)->getComponent<PlaneMove>(); }
  Vec3 at(const char* colour) { return world.findWithTag(colour)->transform().position(); }
  // Asks for a rewarded advert of `type` and watches it for `seconds` before closing.
  void watch(const std::string& type, double seconds) {
    world.adNetwork().settings().viewerClosesAfter = static_cast<float>(seconds);
    Middleware::adInhere->ShowRewardAd(type);
    run.runSeconds(seconds + 0.2);
  }
};

TEST_F(RedoAndAds, ARedoTakesBackTheLastPathAndReplaysTheRest) {
  playLevel(3);  // side by side: the paths never meet
  runUntil(draw({at("Red"), {-3, 0, -4}, {-4, 0, -1}, {-3, 0, 2}}, now() + 0.1));
  runUntil(draw({at("Blue"), {3, 0, -4}, {4, 0, -1}, {3, 0, 2}}, now() + 0.2));
  ASSERT_FALSE(Canvas::canvasInhere->isFailed);
  Line& line = *Line::LineInhere;
  ASSERT_EQ(line.redoLines.size(), 2u);
  run.runSeconds(1.5);  // a rewarded advert is ready
  ASSERT_TRUE(ads().isLoaded);
  watch("RefreshLevel", 6.0);
  EXPECT_TRUE(plane("Blue").paintPos.empty());
  EXPECT_FALSE(plane("Red").paintPos.empty());
  EXPECT_EQ(line.redoLines.size(), 1u);
  EXPECT_FALSE(line.ren);
  EXPECT_EQ(line.Lines[1]->getComponent<LineRenderer>()->positionCount(), 0);
  EXPECT_FALSE(plane("Red").isPlaneDone);  // sent off again from its start
}

// A plane put back at its start, by a redo or by the freeze of a new touch, faces the way it
// faced when the level began, not the way its last flight left it.
TEST_F(RedoAndAds, APlanePutBackAtItsStartFacesItsStartingHeading) {
  playLevel(3);  // both planes start facing up the field
  const Vec3 redStart = world.findWithTag("Red")->transform().forward();
  const Vec3 blueStart = world.findWithTag("Blue")->transform().forward();
  auto facing = [&](const char* colour) { return world.findWithTag(colour)->transform().forward(); };
  auto same = [](const Vec3& a, const Vec3& b) { return glm::dot(a, b) > 0.999f; };

  // Both paths swing out sideways at once, so the first flight step turns each plane.
  runUntil(draw({at("Red"), {-5, 0, -6}, {-5, 0, -3}, {-3, 0, 0}}, now() + 0.1));
  run.runSeconds(0.3);
  ASSERT_FALSE(plane("Red").isPlaneDone);
  ASSERT_FALSE(same(facing("Red"), redStart));
  const double lift = draw({at("Blue"), {5, 0, -6}, {5, 0, -3}, {3, 0, 0}}, now() + 0.1);
  run.runSeconds(0.15);  // the touch on blue has frozen the red flight
  EXPECT_LT(glm::distance(at("Red"), plane("Red").initialPosition), 1e-4f);
  EXPECT_TRUE(same(facing("Red"), redStart));
  runUntil(lift);
  run.runSeconds(1.5);  // both flights end off their strips; a rewarded advert is ready
  ASSERT_TRUE(ads().isLoaded);
  ASSERT_FALSE(same(facing("Blue"), blueStart));
  watch("RefreshLevel", 6.0);  // takes back the blue path
  ASSERT_TRUE(plane("Blue").paintPos.empty());
  EXPECT_LT(glm::distance(at("Blue"), plane("Blue").initialPosition), 1e-4f);
  EXPECT_TRUE(same(facing("Blue"), blueStart));
}

TEST_F(RedoAndAds, TheRedoButtonFollowsTheAdvertAfterARelease) {
  world.adNetwork().settings().fill = 0.0f;  // nothing ever loads
  playLevel(1);
  runUntil(draw({at("Red"), {0, 0, -3}, {0, 0, 0}}, now() + 0.1));
  Button& redo = *Canvas::canvasInhere->adBtn[10];
  EXPECT_FALSE(redo.interactable());
  EXPECT_TRUE(redo.gameObject().findChild("AdLoad")->activeSelf());
}

// The redo button: its "AdLoad" mark follows the rewarded advert's readiness from the level's
// start, with or without a release; it reacts only while a path can be taken back, and a
// press with none shows no advert.
TEST_F(RedoAndAds, TheRedoButtonFollowsTheAdvertAndWaitsForAPathToTakeBack) {
  playLevel(3);  // the run's first rewarded advert is ready as the level starts
  ASSERT_TRUE(ads().isLoaded);
  Button& redo = *Canvas::canvasInhere->adBtn[10];
  auto marked = [&redo] { return redo.gameObject().findChild("AdLoad")->activeSelf(); };
  auto press = [&] {  // a press however it comes: a tap, or the button's handler itself
    tap("RedoButton");
    Canvas::canvasInhere->RefreshButton();
    run.runFrames(2);
  };
  EXPECT_FALSE(marked()) << "reads \"Ad loading...\" with its advert ready";
  EXPECT_FALSE(redo.interactable()) << "nothing to take back";
  press();
  EXPECT_EQ(world.adNetwork().advertsShown(), 0) << "an advert for a redo that undoes nothing";

  // A tap on a plane without a drag leaves no path to take back.
  finger.tap(now() + 0.02, screenOf(at("Red")));
  run.runSeconds(0.3);
  EXPECT_FALSE(redo.interactable());
  press();
  EXPECT_EQ(world.adNetwork().advertsShown(), 0);

  runUntil(draw({at("Red"), {-3, 0, -4}, {-4, 0, -1}, {-3, 0, 2}}, now() + 0.1));
  EXPECT_TRUE(redo.interactable());
  EXPECT_FALSE(marked());
  // The advert goes (shown for another button) and comes back, with no release between.
  world.adNetwork().settings().viewerClosesAfter = 1.0f;
  Middleware::adInhere->ShowRewardAd("CoinsReward");
  run.runFrames(2);
  EXPECT_TRUE(marked());
  EXPECT_FALSE(redo.interactable());
  run.runSeconds(2.5);  // closed, and the next one loaded
  ASSERT_TRUE(ads().isLoaded);
  EXPECT_FALSE(marked());
  EXPECT_TRUE(redo.interactable());

  // Taking the only path back leaves nothing more to take back.
  watch("RefreshLevel", 6.0);
  run.runSeconds(1.5);
  ASSERT_TRUE(plane("Red").paintPos.empty());
  ASSERT_TRUE(ads().isLoaded);
  EXPECT_FALSE(marked());
  EXPECT_FALSE(redo.interactable());
  const int shown = world.adNetwork().advertsShown();
  press();
  EXPECT_EQ(world.adNetwork().advertsShown(), shown);
}

TEST_F(RedoAndAds, AnEarnedRewardPaysItsTypeAndAnEarlyCloseNothing) {
  playLevel(3);
  run.runSeconds(1.5);
  watch("PassLevel", 2.0);  // closed before the end
  EXPECT_EQ(world.settings().getInt("LevelNum"), 2);
  EXPECT_EQ(ads().adType, "PassLevel");
  run.runSeconds(1.5);  // the next one has loaded
  watch("passlevel", 6.0);  // another letter case pays nothing
  EXPECT_EQ(world.settings().getInt("LevelNum"), 2);
  run.runSeconds(1.5);
  watch("PassLevel", 6.0);
  run.runFrames(2);
  EXPECT_EQ(world.settings().getInt("LevelNum"), 3);
  EXPECT_EQ(world.settings().getInt("LoadLevel"), 4);
  EXPECT_EQ(Canvas::canvasInhere->levelResource, 4);  // the scene was loaded again
  bool said = false;
  for (const auto& l : world.log().lines()) said = said || l == "广告看完adTypePassLevel";
  EXPECT_TRUE(said);
}

TEST_F(RedoAndAds, TheAdvertScreenCoversTheGameAndItsCloseButtonEndsTheAdvertEarly) {
  playLevel(1);
  run.runSeconds(1.5);
  world.adNetwork().settings().viewerClosesAfter = -1.0f;  // only the close button closes it
  Middleware::adInhere->ShowRewardAd("CoinsReward");
  run.runFrames(2);
  GameObject* screen = world.find("AdvertScreen")->findChild("Advert");
  ASSERT_TRUE(screen->activeSelf());
  finger.tap(now() + 0.05, screenOf(at("Red")));  // the plane is under the advert
  run.runSeconds(0.3);
  EXPECT_TRUE(plane("Red").paintPos.empty());
  const Vec2 close = screen->findChild("Close")->getComponent<RectTransform>()->screenRect().center();
  finger.tap(now() + 0.05, close);
  run.runSeconds(0.3);
  EXPECT_FALSE(world.adNetwork().showing());
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(world.settings().getInt("AllCoin"), 0);  // closed before the end: nothing paid
}

TEST_F(RedoAndAds, ARequestWithNothingLoadedShowsNothingAndKeepsTheType) {
  world.adNetwork().settings().fill = 0.0f;
  playLevel(1);
  run.runSeconds(1.5);
  Middleware::adInhere->ShowRewardAd("CoinsReward");
  run.runSeconds(7.0);
  EXPECT_FALSE(world.adNetwork().showing());
  EXPECT_EQ(ads().adType, "CoinsReward");
  EXPECT_EQ(world.settings().getInt("AllCoin"), 0);
  EXPECT_FALSE(Canvas::canvasInhere->adBtn[0]->interactable());
}

TEST_F(RedoAndAds, AFailedLoadIsRetriedAfterFiveSecondsOnlyWithTheNetworkReachable) {
  for (bool reachable : {true, false}) {
    World w(testing::headlessOptions(3));
    Game g(w);
    w.device().setReachability(reachable ? Device::Reachability::ViaLocalAreaNetwork
                                         : Device::Reachability::NotReachable);
    w.adNetwork().settings().fill = 0.0f;
    w.settings().setInt("isStart", 1);
    g.bootIntoLevel();
    HeadlessRunner r(w, 60);
    r.runSeconds(1.2);  // the first rewarded and interstitial loads fail
    const int afterFirst = w.adNetwork().loadsRequested();
    r.runSeconds(4.5);  // under five seconds since the failure
    EXPECT_EQ(w.adNetwork().loadsRequested(), afterFirst);
    r.runSeconds(1.0);
    EXPECT_EQ(w.adNetwork().loadsRequested(), afterFirst + (reachable ? 1 : 0)) << reachable;
  }
}

TEST_F(RedoAndAds, AnEndedLevelControllerIsNeverCalled) {
  playLevel(1);
  for (int i = 0; i < 3; ++i) {  // three reloads
    Canvas::canvasInhere->RestartGame();
    run.runFrames(2);
  }
  EXPECT_EQ(ads().refreshAdBtnHandlers(), 1u);
  // The announcement reaches the live controller (an ended one would be freed memory).
  ads().isLoaded = false;
  ads().ShowAdBtn();
  EXPECT_FALSE(Canvas::canvasInhere->adBtn[0]->interactable());
  run.runFrames(1);  // the frame check takes the change in
  ads().isLoaded = true;
  run.runFrames(1);  // the frame check announces the change
  EXPECT_TRUE(Canvas::canvasInhere->adBtn[0]->interactable());
}

}  // namespace
}  // namespace sky
