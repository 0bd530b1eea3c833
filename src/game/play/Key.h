// A key: spins, is picked up by any flying object, and counts towards the
// gift boxes only if the level is won.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class Key : public Behaviour {
 public:
  static Published<Key> keyInHere;

  void onTriggerEnter(GameObject& other) override;

 protected:
  void awake() override;
  void update() override;
};

}  // namespace sky
