// The ad network's banner, drawn for the whole run: a strip across the bottom of the
// screen, as high as the network makes it, shown while a banner is loaded. The level's
// layout leaves its room free (room()); the strip comes and goes only while no finger is
// down, so the field never moves under a path being drawn.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class BannerStrip : public Behaviour {
 public:
  static Published<BannerStrip> instance;
  // Units of the strip's own canvas from its bottom to its top, whatever its height in pixels.
  static constexpr float kUnits = 100.0f;

  // Builds the strip as a root object that lives for the whole run.
  static BannerStrip& create(World& world);
  // Screen pixels at the bottom that the banner takes now: 0 while none shows.
  static float room(World& world);

 protected:
  void awake() override;
  void update() override;

 private:
  Handle<GameObject> strip_;
  bool shown_ = false;
};

}  // namespace sky
