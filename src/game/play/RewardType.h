// The kinds of gift box: the best box paying coins or a skin, and an ordinary box.
#pragma once

namespace sky {

enum class RewardType {
  Coin = 0,    // the best box, paying 1000 coins
  Role = 1,    // the best box, paying a skin
  Normal = 2,  // an ordinary box, paying coins
};

}  // namespace sky
