// The field registry and the win judge.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/AllPlanes.h"
#include "game/play/PlaneTrigger.h"
#include "game/state/SaveData.h"

namespace sky {
namespace {

// A level with `slots` planes, each slot holding `skins` complete planes.
struct Field : ::testing::Test {
  // Nothing exists until loadSceneNow runs the stored lambda, and the tests look at the field
  // after that load and one step. slots can be at most 4, the length of colours.
  void build(int slots, int skins) {
    world.scenes().add("Level", [=](World& w) {
      GameObject& level = w.createObject("1(Clone)");
      level.addComponent<AllPlanes>();
      GameObject& judge = w.createObject("Planes", &level);
      judge.addComponent<AllPlaneWin>();
      const char* colours[] = {"Red", "Blue", "Green", "Yellow"};
      for (int s = 0; s < slots; ++s) {
        GameObject& slot = w.createObject("Slot" + std::to_string(s), &judge);
        for (int k = 0; k < skins; ++k) {
          GameObject& plane = w.createObject("skin_" + std::to_string(k), &slot);
          plane.setTag(colours[s]);
          plane.addComponent<PlaneTrigger>();
          plane.setActive(k == 0);
        }
      }
      // Each tag gets a visible object ending in a and a hidden one ending in b, so the last
      // letter of a name tells which of the two was registered.
      for (const char* tag : {"pillar", "DarkCloud", "UFO", "Coin"}) {
        w.createObject(std::string(tag) + " a", &level).setTag(tag);
        GameObject& hidden = w.createObject(std::string(tag) + " b", &level);
        hidden.setTag(tag);
        hidden.setActive(false);
      }
    });
    world.loadSceneNow(0);
    world.step(0.02f);
  }
  // SaveData outlives the world of one test. Without the reset a finalPick of 13 would carry into
  // the next field, whose slots may hold just 3 skins.
  void TearDown() override { SaveData::ResetForNewRun(); }
  int shownInSlot(int s) {
    GameObject* slot = world.find("1(Clone)/Planes")->child(s);
    int shown = 0;
    for (GameObject* c : slot->children()) shown += c->activeSelf() ? 1 : 0;
    return shown;
  }
  World world;
};

TEST_F(Field, RegistryHoldsOnlyObjectsActiveAtStart) {
  build(1, 2);
  AllPlanes& reg = *AllPlanes::PlaneInhereNow;
  for (const auto* list : {&reg.allPillars, &reg.allCloud, &reg.allUFO, &reg.allCoins}) {
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->name().back(), 'a');
  }
  EXPECT_TRUE(reg.allMove.empty());
}

TEST_F(Field, JudgeOpensWithThePickedSkinInEverySlot) {
  // Set before build, since the judge takes the pick as the scene opens. With 18 skins in a slot,
  // 13 is a valid index.
  SaveData::finalPick = 13;
  build(3, 18);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(shownInSlot(s), 1);
    EXPECT_TRUE(world.find("1(Clone)/Planes")->child(s)->child(13)->activeSelf());
  }
  EXPECT_EQ(AllPlaneWin::JudgeInHere->PlaneAllWin.size(), 3u);
}

TEST_F(Field, ChangePlaneShowsExactlyOneSkinPerSlot) {
  build(2, 18);
  AllPlaneWin& judge = *AllPlaneWin::JudgeInHere;
  // The repeated 5 checks that picking the skin already shown does not hide it; 17 and 0 are the
  // last and the first of 18.
  for (int pick : {5, 5, 17, 0}) {
    judge.ChangePlane(pick);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(shownInSlot(s), 1) << pick;
      EXPECT_TRUE(world.find("1(Clone)/Planes")->child(s)->child(pick)->activeSelf());
    }
  }
}

TEST_F(Field, JudgeWinNeedsEveryLandingAndRePlaneWinRetargets) {
  build(2, 3);
  AllPlaneWin& judge = *AllPlaneWin::JudgeInHere;
  // A copy, so it still holds the skin_0 triggers after RePlaneWin has changed the judge's own
  // list.
  auto triggers = judge.PlaneAllWin;
  EXPECT_FALSE(judge.JudgeWin());
  triggers[0]->isWin = true;
  EXPECT_FALSE(judge.JudgeWin());
  triggers[1]->isWin = true;
  EXPECT_TRUE(judge.JudgeWin());
  judge.JudgeFalse();
  EXPECT_FALSE(triggers[0]->isWin);

  judge.ChangePlane(2);  // the old triggers are still judged until RePlaneWin
  triggers[0]->isWin = triggers[1]->isWin = true;
  EXPECT_TRUE(judge.JudgeWin());
  judge.RePlaneWin();
  // False although both old triggers are set: the list now holds the skin_2 triggers, which have
  // not landed.
  EXPECT_FALSE(judge.JudgeWin());
  for (auto& t : judge.PlaneAllWin) EXPECT_EQ(t->gameObject().name(), "skin_2");
}

TEST_F(Field, JudgeWinIsTrueWithNoPlanes) {
  build(0, 0);
  EXPECT_TRUE(AllPlaneWin::JudgeInHere->PlaneAllWin.empty());
  // With an empty list there is no plane that has yet to land, so the answer is true.
  EXPECT_TRUE(AllPlaneWin::JudgeInHere->JudgeWin());
}

}  // namespace
}  // namespace sky
