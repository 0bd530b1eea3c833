// Keeps the main camera's screen size equal to the interface's, so the finger's
// rays and the renderer use the same projection whatever the window size.
#pragma once

#include "engine/time/FrameSystem.h"

namespace sky {

class World;

class ScreenSync : public FrameSystem {
 public:
  explicit ScreenSync(World& world) : world_(world) {}
  void beginFrame(const FrameStep& frame) override;
  // Also right away, for code that asks before the first frame.
  static void apply(World& world);

 private:
  World& world_;
};

}  // namespace sky
