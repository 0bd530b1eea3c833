/*
 * Flies an object along paintPos as a chain of tweens: Move starts one segment and its completion
 * calls Move again, until presentPointNum stands on the last point. The sphere collider is off
 * during the flight and comes back on at the end. The finishing call also resets the counter, so
 * the next path starts from its first point.
 */
#include "game/play/PlaneMove.h"

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/physics/SphereCollider.h"
#include "game/play/Canvas.h"
#include "game/play/CrashSequence.h"
#include "game/play/Line.h"
#include "game/play/MissileTrigger.h"
#include "game/sound/SoundManager.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<PlaneMove> PlaneMove::PlaneMoveInhere;

void PlaneMove::awake() { PlaneMoveInhere = this; }

void PlaneMove::start() {
  planeFly();
  isPlaneDone = true;
  initialPosition = transform().position();
  initialRotation = transform().rotation();
}

void PlaneMove::planeFly() {
  // The missile and the drone never bob, nor does anything already on a path.
  if (presentPointNum != 0 || gameObject().compareTag("Missile") || gameObject().compareTag("UAV")) return;
  world().tweens().moveLocalAxis(transform(), 1, 2.0f, 1.0f).setLoops(-1, LoopType::Yoyo);
}

void PlaneMove::Move() {
  if (Canvas::canvasInhere) Canvas::canvasInhere->ShopButtonInteractableFalse();
  AllColliderRemove();
  isLastPoint = false;
  if (Line::LineInhere) Line::LineInhere->isCanUp = false;
  // Ends the idle bob, which loops without end and would otherwise keep moving the object's height
  // during the flight.
  world().tweens().killAll(gameObject());

  // With 4 points, three calls fly to points 1, 2 and 3, and the fourth finds 3 + 1 == 4 and
  // finishes.
  if (presentPointNum + 1 == static_cast<int>(paintPos.size())) {
    if (Canvas::canvasInhere) Canvas::canvasInhere->ShopButtonInteractableTrue();
    if (gameObject().compareTag("Missile")) {
      initialPosition = paintPos.front();
      // A missile that hit something has already exploded in MissileTrigger, so the effects are
      // not played twice.
      const bool exploded = MissileTrigger::missileTriggerInhere && MissileTrigger::missileTriggerInhere->isBoom;
      if (!exploded) {
        playBreakEffects(gameObject());
        if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayBoomAudio();
        if (keys::read(world().settings(), keys::HypiticSwitch) == 0) world().device().vibrate();
      }
      invoke(&PlaneMove::HideMissile, 0.3f, "HideMissile");
    }
    // Makes the check below return; with presentPointNum back at 0, the path would otherwise be
    // flown again.
    isLastPoint = true;
    isPlaneDone = true;
    presentPointNum = 0;
    AllColliderReback();
  }

  if (paintPos.size() < kPointsToFly || isLastPoint) return;

  const int n = presentPointNum;
  const Vec3 a = paintPos[static_cast<std::size_t>(n)];
  const Vec3 b = paintPos[static_cast<std::size_t>(n) + 1];
  distance = glm::distance(a, b);
  // The duration comes from the segment's length, so speed stays even: 0.7 units take 0.1 s. The
  // target lies 0.25 above the drawn point.
  tweener = world().tweens()
                .moveLocal(transform(), {b.x, b.y + 0.25f, b.z}, distance / kSpeed)
                .setEase(Ease::Linear)
                .onComplete([this] { Move(); });
  // Two points in the same place give no direction, so the old heading is kept.
  if (glm::length(b - a) > 1e-6f) transform().setRotation(lookRotation(b - a, kUp));
  isPlaneDone = false;
  presentPointNum = n + 1;
}

void PlaneMove::AllColliderRemove() {
  if (auto* sphere = gameObject().getComponent<SphereCollider>()) sphere->setEnabled(false);
}

void PlaneMove::AllColliderReback() {
  if (auto* sphere = gameObject().getComponent<SphereCollider>()) sphere->setEnabled(true);
}

void PlaneMove::HideMissile() { gameObject().setActive(false); }

}  // namespace sky
