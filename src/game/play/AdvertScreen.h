// The full-screen advert of the (simulated) ad network, drawn over the game:
// a countdown while it plays and a close button; it takes every touch while shown.
#pragma once

#include "engine/core/Behaviour.h"

namespace sky {

class Text;

class AdvertScreen : public Behaviour {
 public:
  // Builds the screen as a root object that lives for the whole run.
  static AdvertScreen& create(World& world);

 protected:
  void update() override;

 private:
  Handle<GameObject> panel_;
  Handle<Text> countdown_;
  Handle<Text> title_;
};

}  // namespace sky
