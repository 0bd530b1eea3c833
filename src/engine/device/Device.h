// The handset's vibration motor and network reachability, as the game asks for them.
// Headless it only counts vibrations; the window front end may hook a callback.
#pragma once

#include <functional>

namespace sky {

class Device {
 public:
  enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

  // One short vibration.
  void vibrate();
  int vibrationCount() const { return vibrations_; }
  // Called on every vibration, after it is counted; replaces any earlier callback.
  void onVibrate(std::function<void()> callback);

  Reachability reachability() const { return reachability_; }
  void setReachability(Reachability reachability);

 private:
  int vibrations_ = 0;
  std::function<void()> onVibrate_;
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

}  // namespace sky
