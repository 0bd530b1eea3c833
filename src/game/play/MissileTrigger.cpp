/*
 * Contact with a listed tag sets off a chain of delayed calls. The effects run at once, HideItself
 * follows after 0.3 s, and BoomVoice clears isBoom 1 s later. While isBoom is set, PlaneMove::Move
 * skips its own explosion at the path's end.
 */
#include "game/play/MissileTrigger.h"

#include <array>
#include <string_view>

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "game/play/CrashSequence.h"

namespace sky {

Published<MissileTrigger> MissileTrigger::missileTriggerInhere;

void MissileTrigger::awake() { missileTriggerInhere = this; }

void MissileTrigger::onCollisionEnter(GameObject& other) {
  // Touching any other tag, such as "Cannon", does not set the missile off.
  static constexpr std::array<std::string_view, 7> kTargets{"DarkCloud", "UFO", "Red", "Green", "UAV", "Yellow", "Blue"};
  world().log().info("大炮碰到了" + other.tag());
  if (isDead) return;
  bool target = false;
  for (std::string_view t : kTargets) target = target || other.tag() == t;
  if (!target) return;
  world().log().info("trigger");
  playBreakEffects(gameObject());
  isBoom = true;
  crashFeedback(gameObject());  // vibration when switched on, then the explosion
  invoke(&MissileTrigger::HideItself, 0.3f, "HideItself");
}

void MissileTrigger::HideItself() {
  gameObject().setActive(false);
  invoke(&MissileTrigger::BoomVoice, 1.0f, "BoomVoice");
}

void MissileTrigger::BoomVoice() { isBoom = false; }

}  // namespace sky
