/*
 * Blows the missile up when it hits something on its target list. The hit sets isBoom and plays
 * the feedback, HideItself follows after 0.3, and it schedules BoomVoice, which clears isBoom, 1.0
 * later.
 */
#include "field/MissileTrigger.h"

#include <array>
#include <string_view>

#include "audio/SoundManager.h"
#include "platform/core/World.h"
#include "platform/render/ParticleEffect.h"
#include "shell/StoredKeys.h"

namespace sky {

Handle<MissileTrigger> MissileTrigger::missileTriggerInhere;

void MissileTrigger::awake() { missileTriggerInhere = this; }

void MissileTrigger::onCollisionEnter(GameObject& other) {
  // Compared exactly with the other object's tag. A tag not listed, such as "pillar", is logged
  // and otherwise ignored.
  static constexpr std::array<std::string_view, 7> kTargets{"DarkCloud", "UFO", "Red", "Green", "UAV", "Yellow", "Blue"};
  world().log().info("大炮碰到了" + other.tag());
  if (isDead) return;
  bool target = false;
  for (std::string_view t : kTargets) target = target || other.tag() == t;
  if (!target) return;
  world().log().info("trigger");
  for (const char* name : {"Broke", "Boom"})
    if (GameObject* c = gameObject().findChild(name))
      if (auto* effect = c->getComponent<ParticleEffect>()) effect->play();
  isBoom = true;
  if (world().settings().getInt(std::string(keys::HypiticSwitch.name)) == 0) world().device().vibrate();
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayBoomAudio();
  // The effects are children of this object, so hiding it at once would hide them too.
  invoke(&MissileTrigger::HideItself, 0.3f, "HideItself");
}

void MissileTrigger::HideItself() {
  gameObject().setActive(false);
  invoke(&MissileTrigger::BoomVoice, 1.0f, "BoomVoice");
}

void MissileTrigger::BoomVoice() { isBoom = false; }

}  // namespace sky
