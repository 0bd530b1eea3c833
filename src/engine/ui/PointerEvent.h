// What the interface tells an element about the finger: where it is, where it
// went down, how far it moved this frame, and which elements it is working on.
#pragma once

#include "engine/base/Math.h"

namespace sky {

class GameObject;

struct PointerEvent {
  Vec2 position{0.0f};       // screen pixels, origin bottom left, y up
  Vec2 pressPosition{0.0f};  // where the finger went down
  Vec2 delta{0.0f};          // movement since the last frame
  bool dragging = false;     // the finger has moved past the drag threshold since the press
  // Valid only during the call that receives the event.
  GameObject* pressed = nullptr;  // the button or toggle the press went to, if any
  GameObject* dragged = nullptr;  // the scroll view being dragged, if any
};

}  // namespace sky
