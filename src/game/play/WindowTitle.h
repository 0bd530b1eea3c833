// The window's title: which level is being played ("Skylanes — Level 7"), as the HUD counts
// it, in the language in effect; the game's name alone before a level scene is up.
#pragma once

#include <string>

namespace sky {

class World;

std::string windowTitle(World& world);

}  // namespace sky
