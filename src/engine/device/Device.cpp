/*
 * Counts each vibration before running the optional callback, and holds the reachability last set
 * for later reads.
 */
#include "engine/device/Device.h"

#include <utility>

namespace sky {

void Device::vibrate() {
  ++vibrations_;
  if (onVibrate_) onVibrate_();
}

void Device::onVibrate(std::function<void()> callback) { onVibrate_ = std::move(callback); }

void Device::setReachability(Reachability reachability) { reachability_ = reachability; }

}  // namespace sky
