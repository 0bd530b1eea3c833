// Makes the control the finger holds look pressed: drawn a little smaller until the finger
// lifts or drags away. One on a canvas's root serves every button and toggle below it.
#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Behaviour.h"

namespace sky {

class UiGroup;

class PressDip : public Behaviour {
 protected:
  void update() override;
  void onDisable() override;

 private:
  void release();
  Handle<UiGroup> dipped_;
};

}  // namespace sky
