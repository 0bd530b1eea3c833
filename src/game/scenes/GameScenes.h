// The game's two scenes, its resources and the run-long advert objects.
#pragma once

#include <filesystem>

namespace sky {

class LevelLibrary;
class World;

inline constexpr int kStartupScene = 0;
inline constexpr int kLevelScene = 1;

// Registers the start-up scene (0) and the level scene (1), and "Level/" + n from `levels`.
void registerGame(World& world, LevelLibrary& levels);
// Makes the objects that live for the whole run ("AD": the ad facade and its binding;
// the advert screen);
// call once, before the first level scene.
void createRunObjects(World& world);

}  // namespace sky
