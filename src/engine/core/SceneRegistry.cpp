/*
 * Keeps scenes in the order they were added and never removes one, so an index stays valid; among
 * duplicate names the first is found.
 */
#include "engine/core/SceneRegistry.h"

namespace sky {

int SceneRegistry::add(std::string name, Builder build) {
  scenes_.push_back({std::move(name), std::move(build)});
  return count() - 1;
}

int SceneRegistry::indexOf(std::string_view name) const {
  for (int i = 0; i < count(); ++i)
    if (scenes_[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

const SceneRegistry::Scene* SceneRegistry::get(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &scenes_[static_cast<std::size_t>(index)];
}

}  // namespace sky
