// The game's scenes by index and by name, each a builder function.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class World;

class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;
  struct Scene {
    std::string name;
    Builder build;
  };

  // Adds a scene and returns its index (0 for the first).
  int add(std::string name, Builder build);
  // Index of the scene called `name`, or -1.
  int indexOf(std::string_view name) const;
  const Scene* get(int index) const;
  int count() const { return static_cast<int>(scenes_.size()); }

 private:
  std::vector<Scene> scenes_;
};

}  // namespace sky
