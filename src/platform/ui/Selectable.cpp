/*
 * Keeps a control's flag and the dimming of its own object's picture in step.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace sky {

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  if (Graphic* picture = gameObject().getComponent<Graphic>()) picture->setDimmed(!on);
}

}  // namespace sky
