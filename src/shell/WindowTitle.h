// The window's title: which level is being played ("Skylanes — Level 7"), as the HUD counts
// it; "Skylanes" before a level scene is up.
#pragma once

#include <string>

namespace sky {

std::string windowTitle();

}  // namespace sky
