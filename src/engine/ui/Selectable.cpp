/*
 * Keeps the interactable flag and dims the object's own picture, if any, to match.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace sky {

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  if (Graphic* picture = gameObject().getComponent<Graphic>()) picture->setDimmed(!on);
}

}  // namespace sky
