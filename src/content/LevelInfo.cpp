/*
 * Places the main camera, if there is one, taking ground z from Vec2's y.
 */
#include "content/LevelInfo.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace sky {

void LevelInfo::awake() {
  if (Camera* cam = Camera::main(world()))
    cam->transform().setLocalPosition({camera.position.x, camera.height, camera.position.y});
}

}  // namespace sky
