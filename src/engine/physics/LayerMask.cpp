/*
 * Joins one bit per name; an unknown name's index of -1 yields an empty mask.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/Layers.h"

namespace sky {

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) mask = mask | layer(Layers::index(name));
  return mask;
}

}  // namespace sky
