// The daily reward in the level scene: "DailyPanel" holds the controller DailySignIn and
// its hidden panel "DailyLotteryPanel" (three face-down cards, the mask that blocks them,
// the advert button for another card and the button that takes the prizes).
#pragma once

#include <vector>

#include "engine/base/Handle.h"

namespace sky {

class Button;
class Canvas;
class GameObject;
class World;

// Puts the advert button for another card into `ads` at 8.
void buildDailyPanel(World& world, GameObject& canvasRoot, Canvas& canvas, std::vector<Handle<Button>>& ads);

}  // namespace sky
