// The named physics and ray layers of the game (0 is "Default"); an object's
// layer is its index here. Names are fixed at build time.
#pragma once

#include <string_view>

namespace sky {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  // Everything the finger can point at: planes, the drone, the cannon, tarmacs, the floor.
  static constexpr int kAirPlane = 8;

  // The index of a named layer, or -1 when no layer has that name.
  static int index(std::string_view name);
  // The name of a layer, or "" for an unnamed or out-of-range index.
  static std::string_view name(int index);
};

}  // namespace sky
