/*
 * Sorts what a flier hit into one of a few causes, then gives the text key that belongs to that
 * cause; neither step keeps any state.
 */
#include "game/play/CrashCause.h"

namespace sky {

CrashCause crashCauseOf(std::string_view tag) {
  // Matching is exact, letter case included: "pillar" is a Pillar, while "Pillar" would fall
  // through to None.
  if (tag == "Red" || tag == "Blue" || tag == "Green" || tag == "Yellow") return CrashCause::Planes;
  if (tag == "UAV") return CrashCause::Drone;
  if (tag == "DarkCloud") return CrashCause::Cloud;
  if (tag == "UFO") return CrashCause::Ufo;
  if (tag == "Missile") return CrashCause::Missile;
  if (tag == "Cannon") return CrashCause::Cannon;
  if (tag == "pillar") return CrashCause::Pillar;
  return CrashCause::None;
}

std::string_view crashCauseKey(CrashCause cause) {
  switch (cause) {
    case CrashCause::Planes: return "failPlanes";
    case CrashCause::Drone: return "failDrone";
    case CrashCause::Cloud: return "failCloud";
    case CrashCause::Ufo: return "failUfo";
    case CrashCause::Missile: return "failMissile";
    case CrashCause::Cannon: return "failCannon";
    case CrashCause::Pillar: return "failPillar";
    // Leaves the switch for the empty key below.
    case CrashCause::None: break;
  }
  return "";
}

}  // namespace sky
