/*
 * Maps layer names to indices by a linear scan, and back by direct access, over a table built at
 * compile time.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace sky {

namespace {
constexpr std::array<std::string_view, Layers::kCount> kNames = [] {
  std::array<std::string_view, Layers::kCount> names{};
  names[Layers::kDefault] = "Default";
  names[Layers::kIgnoreRaycast] = "Ignore Raycast";
  names[Layers::kUI] = "UI";
  names[Layers::kAirPlane] = "AirPlane";
  return names;
}();
}  // namespace

int Layers::index(std::string_view name) {
  // Unnamed slots are empty strings, so an empty name would otherwise match index 1.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string_view Layers::name(int index) {
  if (index < 0 || index >= kCount) return {};
  return kNames[static_cast<std::size_t>(index)];
}

}  // namespace sky
