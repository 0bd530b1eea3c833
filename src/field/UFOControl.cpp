/*
 * Plays the first child's particles when a missile hits, then hides the object. The half-second
 * delay keeps that child active long enough for the effect to be seen.
 */
#include "field/UFOControl.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleEffect.h"

namespace sky {

void UFOControl::onCollisionEnter(GameObject& other) {
  if (!other.compareTag("Missile")) return;
  if (GameObject* effect = gameObject().child(0))
    if (auto* p = effect->getComponent<ParticleEffect>()) p->play();
  invoke(&UFOControl::HideUfo, 0.5f, "HideUfo");
}

void UFOControl::HideUfo() { gameObject().setActive(false); }

void UFOControl::ReturnUfo() { gameObject().setActive(true); }

}  // namespace sky
