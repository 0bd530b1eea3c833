// The start-up scene: the game's title over a spinning loading mark; its
// Loading controller moves on to the level scene after two seconds.
#pragma once

namespace sky {

class World;

void buildStartupScene(World& world);

}  // namespace sky
