// The one line that tells the player their progress is not being saved (a full disk, a
// read-only disk, a data folder this program could not lock): shown once a run, for a few
// seconds, at the top of the screen, the first time the stores stop reaching the disk.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Handle.h"

namespace sky {

class SavingNotice : public Behaviour {
 public:
  // How long the line stays, in real seconds.
  static constexpr double kSeconds = 6.0;

  // Builds the notice as a root object that lives for the whole run, hidden until needed.
  static SavingNotice& create(World& world);

 protected:
  void update() override;

 private:
  Handle<GameObject> line_;
  double shownAt_ = -1.0;  // when it came; below zero while it has not
};

}  // namespace sky
