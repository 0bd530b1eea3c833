#include "backends/sdl/gl/FrameDrawer.h"

#include "backends/sdl/gl/GlRenderer.h"
#include "engine/core/World.h"

namespace sky {

FrameDrawer::FrameDrawer(World& world, GlRenderer& renderer) : world_(world), renderer_(renderer) {
  world_.addSystem(*this);
}

FrameDrawer::~FrameDrawer() { world_.removeSystem(*this); }

void FrameDrawer::endFrame(const FrameStep& frame) {
  if (frame.sceneLoaded)
    renderer_.prefetchLabels(world_);  // the new scene's labels are made during its start steps
  else
    renderer_.draw(world_);
}

}  // namespace sky
