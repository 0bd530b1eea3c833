/*
 * Copies the interface's screen size to the main camera as each frame begins, writing only when
 * the two differ and doing nothing without a main camera.
 */
#include "game/scenes/ScreenSync.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace sky {

void ScreenSync::apply(World& world) {
  const Vec2 screen = world.events().screenSize();
  if (Camera* cam = Camera::main(world))
    if (cam->screenSize() != screen) cam->setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void ScreenSync::beginFrame(const FrameStep&) { apply(world_); }

}  // namespace sky
