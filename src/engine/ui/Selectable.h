// Base of the interface controls the finger presses: buttons and toggles.
// The pictures and labels on or below the control take the hits for it.
#pragma once

#include "engine/core/Component.h"

namespace sky {

class Selectable : public Component {
 public:
  // A control that is not interactable still takes hits (it shields what is
  // below it) but never reacts to a click.
  bool interactable() const { return interactable_; }
  // A control that does not react shows its own picture greyed.
  void setInteractable(bool on);
  // Interactable, enabled and on an active object.
  bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

  // What a click does; nothing when not interactable. The event system calls
  // it when a press and its release land on this control; code may call it too.
  virtual void click() = 0;

 private:
  bool interactable_ = true;
};

}  // namespace sky
