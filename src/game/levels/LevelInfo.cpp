/*
 * Moves the main camera, if there is one: position.y becomes z, height becomes y.
 */
#include "game/levels/LevelInfo.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace sky {

void LevelInfo::awake() {
  if (Camera* cam = Camera::main(world()))
    cam->transform().setLocalPosition({camera.position.x, camera.height, camera.position.y});
}

}  // namespace sky
