// What one gift box holds: its kind and its prize (coins, or a skin number for a skin box).
// The gift panel sets both when it makes the box.
#pragma once

#include "engine/core/Component.h"
#include "game/play/RewardType.h"

namespace sky {

class RewardBox : public Component {
 public:
  RewardType type = RewardType::Normal;
  int result = 0;  // coins for Coin and Normal, skin number (page * 9 + slot) for Role
};

}  // namespace sky
