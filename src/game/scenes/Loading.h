// The start-up scene's controller: spins the loading mark, marks the launch
// as fresh ("isStart" 0) and loads the level scene two seconds later.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class Loading : public Behaviour {
 public:
  static Published<Loading> inhere;

  Vec3 loadingV3{0.0f};  // target local rotation of the spinner

  // Starts the spinner (the third child) and schedules the scene change.
  void LoadingRotate();
  // Loads scene 1, the level scene.
  void hideLoading();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace sky
