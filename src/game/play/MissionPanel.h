// The missions panel in the level scene: "MissionPanel" with the panel controller Mission,
// four rows (description, receive button, advert button, completed mark) and the countdown.
#pragma once

#include <vector>

#include "engine/base/Handle.h"

namespace sky {

class Button;
class Canvas;
class GameObject;
class World;

// Fills the mission rows' advert buttons into `ads` at 4 to 7.
void buildMissionPanel(World& world, GameObject& canvasRoot, Canvas& canvas, std::vector<Handle<Button>>& ads);

}  // namespace sky
