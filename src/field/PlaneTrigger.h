// A plane's landing and crash reports. Holds `isWin`, set when the plane
// touches the tarmac of its own colour and cleared before every launch.
#pragma once

#include "platform/core/Behaviour.h"

namespace sky {

class PlaneTrigger : public Behaviour {
 public:
  bool isWin = false;  // landed on its own tarmac in this set of flights
};

}  // namespace sky
