/*
 * Switches the slots under this object to the picked skin in awake() and gathers their triggers in
 * start(), so the list is built from the skins already chosen.
 */
#include "game/play/AllPlaneWin.h"

#include "engine/core/GameObject.h"
#include "game/play/PlaneTrigger.h"
#include "game/state/SaveData.h"

namespace sky {

Published<AllPlaneWin> AllPlaneWin::JudgeInHere;

void AllPlaneWin::awake() {
  JudgeInHere = this;
  ChangePlane(SaveData::finalPick);
}

void AllPlaneWin::start() { RePlaneWin(); }

void AllPlaneWin::ChangePlane(int planeInt) {
  for (GameObject* slot : gameObject().children()) {
    const int count = slot->childCount();
    for (int i = 0; i < count; ++i)
      if (GameObject* skin = slot->child(i); skin->activeSelf()) skin->setActive(false);
    if (GameObject* chosen = slot->child(planeInt)) chosen->setActive(true);
  }
}

void AllPlaneWin::RePlaneWin() {
  // The list doesn't follow a later ChangePlane(); call this again after one.
  PlaneAllWin.clear();
  for (PlaneTrigger* t : gameObject().getComponentsInChildren<PlaneTrigger>()) PlaneAllWin.emplace_back(t);
}

bool AllPlaneWin::JudgeWin() const {
  // A trigger that no longer exists counts as not landed, so it blocks the win until the list is
  // rebuilt.
  for (const auto& t : PlaneAllWin)
    if (!t || !t->isWin) return false;
  return true;
}

void AllPlaneWin::JudgeFalse() {
  for (auto& t : PlaneAllWin)
    if (t) t->isWin = false;
}

}  // namespace sky
