// Turns a level's data into the object tree the game plays: the registry and
// its plane slots (one complete plane per skin), tarmacs, the floor, and the
// drone, cannon, pillars, clouds, UFOs, coins, keys and decorations.
#pragma once

#include "game/levels/LevelData.h"
#include "game/play/Line.h"

namespace sky {

class GameObject;

// Flying height of planes and the drone: the height their paths are drawn at.
inline constexpr float kFlyingHeight = Line::kFloorHeight + Line::kRaise;

// Fills `root` (the placed copy, at the world's origin) with the level.
void buildLevel(GameObject& root, const LevelData& level);
// One complete plane in skin `skin` below `slot`: tag, flight, landing and crash
// handling, colliders, effects and model. Built inactive; the win judge shows it.
GameObject& buildPlane(GameObject& slot, const LevelPlane& plane, int skin);

}  // namespace sky
