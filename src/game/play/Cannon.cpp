/*
 * Places copies of the missile template at the cannon and turns the barrel along the path drawn
 * for the missile; awake publishes the cannon through CannonInhere.
 */
#include "game/play/Cannon.h"

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "game/play/Line.h"
#include "game/play/PlaneMove.h"

namespace sky {

Published<Cannon> Cannon::CannonInhere;

void Cannon::awake() { CannonInhere = this; }

void Cannon::ShootMissile() {
  if (!missile) return;
  world().instantiate(*missile, transform().position(), Quat(1, 0, 0, 0), missileParent.get());
}

void Cannon::LookAt() {
  Line* line = Line::LineInhere.get();
  if (!line || !line->IsMissile("Cannon")) return;
  LineRenderer* cannonLine = line->Lines[4] ? line->Lines[4]->getComponent<LineRenderer>() : nullptr;
  // A line of two points or fewer leaves the barrel as it was, as does a path without a second
  // point.
  if (!cannonLine || cannonLine->positionCount() <= 2) return;
  PlaneMove* path = PlaneMove::PlaneMoveInhere.get();
  if (!path || path->paintPos.size() < 2) return;
  worldPos = {path->paintPos[1].x, kAimHeight, path->paintPos[1].z};
  if (GameObject* barrel = gameObject().child(0)) barrel->transform().lookAt(worldPos, kUp);
}

}  // namespace sky
