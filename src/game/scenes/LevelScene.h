// The level scene: camera, the level controller Canvas with its HUD and
// panels, the path drawing controller with its six lines, the hints, the
// mission manager, the sound managers and the advert entry point.
#pragma once

namespace sky {

class World;

void buildLevelScene(World& world);

}  // namespace sky
