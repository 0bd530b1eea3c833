// What broke a flier up, told from the tag of what it met: the failure panel names it.
#pragma once

#include <string_view>

namespace sky {

enum class CrashCause { None, Planes, Drone, Cloud, Ufo, Missile, Cannon, Pillar };

// The cause of a crash into an object tagged `tag` (a plane colour, "UAV", "DarkCloud",
// "UFO", "Missile", "Cannon", "pillar"); None for anything else.
CrashCause crashCauseOf(std::string_view tag);
// The failure panel's text key for a cause; "" for None.
std::string_view crashCauseKey(CrashCause cause);

}  // namespace sky
