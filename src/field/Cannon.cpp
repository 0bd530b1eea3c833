/*
 * Aims the cannon's barrel at the second point of the missile's drawn path and launches missiles
 * from the cannon's own position.
 */
#include "field/Cannon.h"

#include "drawing/Line.h"
#include "field/PlaneMove.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"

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
  if (!cannonLine || cannonLine->positionCount() <= 2) return;
  PlaneMove* path = PlaneMove::PlaneMoveInhere.get();
  if (!path || path->paintPos.size() < 2) return;
  // Only x and z come from the path. With the fixed aim height, the barrel's target does not move
  // up or down with the painted points.
  worldPos = {path->paintPos[1].x, kAimHeight, path->paintPos[1].z};
  if (GameObject* barrel = gameObject().child(0)) barrel->transform().lookAt(worldPos, kUp);
}

}  // namespace sky
