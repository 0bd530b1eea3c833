// A template: data plus a builder. Placing it builds a fresh object tree whose
// root is named "<name>(Clone)"; there is no generic deep copy.
#pragma once

#include <functional>
#include <string>

namespace sky {

class GameObject;

struct Template {
  std::string name;
  // Fills the new root (already named and placed in the tree) with children and components.
  std::function<void(GameObject& root)> build;
};

}  // namespace sky
