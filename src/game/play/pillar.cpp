/*
 * Arms a pillar when a plane or drone leaves contact with it, after which it spins and calls Boom
 * on a flier that touches it. isUp links the steps: the exit sets it, and both spinning and
 * breaking depend on it.
 */
#include "game/play/pillar.h"

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/FrameClock.h"
#include "game/play/Line.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/UAVTrigger.h"

namespace sky {

namespace {
bool isPlaneTag(const std::string& tag) { return tag == "Blue" || tag == "Red" || tag == "Green" || tag == "Yellow"; }
}  // namespace

void pillar::awake() { initialPillar = transform().position(); }

void pillar::update() {
  if (isUp) transform().rotate(kUp, static_cast<float>(pillarSpeed) * world().time().deltaTime());
}

// Arming on exit lets the first flier through, since its own enter came while isUp was still
// false.
void pillar::onCollisionExit(GameObject& other) {
  if (Line::LineInhere && Line::LineInhere->isCanUp) return;
  if (!isPlaneTag(other.tag()) && other.tag() != "UAV") return;
  world().log().info("上升");
  riseTween = world().tweens().moveAxis(transform(), 1, 1.9f, 1.0f);
  if (auto* r = gameObject().getComponent<MeshRenderer>()) r->setMaterial(2, dangerousColor);
  isUp = true;
}

void pillar::onCollisionEnter(GameObject& other) {
  if (!isUp) return;
  if (isPlaneTag(other.tag())) {
    if (auto* t = other.getComponent<PlaneTrigger>()) t->Boom();
  } else if (other.compareTag("UAV")) {
    if (auto* t = other.getComponent<UAVTrigger>()) t->Boom();
  }
}

// Restores the look only; isUp and the height stay as they are.
void pillar::ReturnSafeColor() {
  if (auto* r = gameObject().getComponent<MeshRenderer>()) r->setMaterial(2, safeColor);
}

}  // namespace sky
