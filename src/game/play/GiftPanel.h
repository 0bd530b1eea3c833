// The gift box screen in the level scene: fills "GiftPanel" with its card (the best prize,
// the panel's keys, the nine-box grid, the hints and the button bar), puts the gift panel
// controller on it, and makes the overlay that shows the best box's sparks.
#pragma once

#include <functional>
#include <string>

#include "game/look/UiKit.h"

namespace sky {

class Button;
class GameObject;
class World;

// Makes a button that needs a rewarded advert (it shows "loading" while none is ready).
using AdButtonMaker = std::function<Button&(GameObject& parent, const std::string& name, const ui::Place& place,
                                            const std::string& key)>;

// Returns the panel's advert button, for the level controller's list of advert buttons.
Button& buildGiftPanel(World& world, GameObject& giftPanel, const AdButtonMaker& adButton);

}  // namespace sky
