/*
 * Plays the first child's effect when a missile hits, then hides the object.
 */
#include "game/play/UFOControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEffect.h"

namespace sky {

void UFOControl::onCollisionEnter(GameObject& other) {
  if (!other.compareTag("Missile")) return;
  if (GameObject* effect = gameObject().child(0))
    if (auto* p = effect->getComponent<ParticleEffect>()) p->play();
  // Hiding at once would take the child's effect with it; the delay leaves it half a second.
  invoke(&UFOControl::HideUfo, 0.5f, "HideUfo");
}

void UFOControl::HideUfo() { gameObject().setActive(false); }

void UFOControl::ReturnUfo() { gameObject().setActive(true); }

}  // namespace sky
