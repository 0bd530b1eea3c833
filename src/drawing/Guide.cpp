/*
 * Runs the hints on a timetable: ShowTips() queues the other steps with invoke(), and show() skips
 * objects that are not set.
 */
#include "drawing/Guide.h"

#include "platform/core/World.h"

namespace sky {

Handle<Guide> Guide::guideInHere;

namespace {
void show(const Handle<GameObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void Guide::awake() { guideInHere = this; }

void Guide::ShowTips() {
  show(GuidePanel, true);
  invoke(&Guide::HandTipHide, 4.5f, "HandTipHide");
  // Both notes open half a second before the hand goes at 4.5 and stay up for four seconds, until
  // 8.0.
  invoke(&Guide::MissileTipOpen, 4.0f, "MissileTipOpen");
  invoke(&Guide::UfoTipOpen, 4.0f, "UfoTipOpen");
  invoke(&Guide::CloseTip, 8.0f, "CloseTip");
  if (hand) world().tweens().scale(hand->transform(), Vec3(0.8f), 0.5f).setLoops(-1, LoopType::Yoyo);
}

void Guide::HandTipHide() {
  show(hand, false);
  show(Tip, false);
}

void Guide::MissileTipOpen() { show(missileTip, true); }

void Guide::UfoTipOpen() { show(ufoTip, true); }

void Guide::CloseTip() {
  show(ufoTip, false);
  show(missileTip, false);
}

}  // namespace sky
