// Draws a world with a renderer at the end of each of its frames (tests and benchmarks; the
// windowed runner draws once a display frame instead). A frame that loaded a scene draws
// nothing (its start steps come next frame) and starts the new scene's labels.
#pragma once

#include "engine/time/FrameSystem.h"

namespace sky {

class GlRenderer;
class World;

class FrameDrawer : public FrameSystem {
 public:
  // Takes part in `world`'s frames until it ends.
  FrameDrawer(World& world, GlRenderer& renderer);
  ~FrameDrawer() override;
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  void endFrame(const FrameStep& frame) override;

 private:
  World& world_;
  GlRenderer& renderer_;
};

}  // namespace sky
