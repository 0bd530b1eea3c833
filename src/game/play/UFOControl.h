// A UFO: planes and drones that touch it break; the missile shoots it down,
// and every field reset brings it back.
#pragma once

#include "engine/core/Behaviour.h"

namespace sky {

class UFOControl : public Behaviour {
 public:
  void HideUfo();
  void ReturnUfo();

  void onCollisionEnter(GameObject& other) override;
};

}  // namespace sky
