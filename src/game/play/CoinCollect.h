// A coin: spins, is picked up by any flying object that passes through it,
// and is given back when the field is reset.
#pragma once

#include "engine/core/Behaviour.h"

namespace sky {

class CoinCollect : public Behaviour {
 public:
  int speed = 200;     // degrees a second
  bool isEat = false;  // picked up at least once in this level

  void ReturnCoins();
  void onTriggerEnter(GameObject& other) override;

  // Planes of every colour, the drone and the missile collect pick-ups.
  static bool isCollector(const GameObject& other);

 protected:
  void update() override;
};

}  // namespace sky
