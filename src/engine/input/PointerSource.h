// Where the finger comes from: the SDL mouse and first touch, or a script.
#pragma once

#include "engine/base/Math.h"

namespace sky {

// The primary pointer as a source sees it at the start of a frame.
struct PointerSample {
  bool down = false;
  Vec2 position{0.0f};  // screen pixels, origin at the bottom left, y up
};

class PointerSource {
 public:
  virtual ~PointerSource() = default;
  // The pointer at `realTime` seconds since the program started.
  virtual PointerSample sample(double realTime) = 0;
};

}  // namespace sky
