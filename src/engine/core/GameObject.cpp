/*
 * Keeps an object's place in the hierarchy, its active flag and its components. Changes that reach
 * beyond the object, such as activation, reparenting and a new component, are passed to the world,
 * while sibling order is edited directly in the parent's child list, or in the world's root list
 * for an object without a parent.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace sky {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  life_->alive = false;
  // Marks every component dead before the first is freed, so a handle used during teardown never
  // yields a half-destroyed neighbour.
  for (auto& c : components_) c->life_->alive = false;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed()) return;
  activeSelf_ = active;
  world_.refreshActive(*this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this || destroyed()) return;
  // A cycle would make walks up the parents, such as isChildOf, run for ever.
  if (parent && parent->isChildOf(*this)) {
    world_.reportError("setParent: '" + name_ + "' cannot move below its own child '" + parent->name() + "'");
    return;
  }
  world_.reparent(*this, parent, keepWorldPose);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Takes the first match at each level without backtracking: for "a/b", a second child named "a" is
// not tried. Empty parts are skipped, so "a//b" equals "a/b", and a path with no names gives
// nullptr.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const auto& kids = at->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [&](GameObject* c) { return c->name_ == part; });
    if (it == kids.end()) return nullptr;
    at = *it;
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::vector<GameObject*>& GameObject::siblings() {
  return parent_ ? parent_->children_ : const_cast<std::vector<GameObject*>&>(world_.roots());
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_.roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
  auto& list = siblings();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The range is taken after removal. Moving A to 3 in A, B, C leaves two entries, so the index
  // becomes 2 and A ends last; setAsLastSibling relies on this.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void GameObject::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size())); }

void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

bool GameObject::isChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner must be set before the world is told, since the component reaches its world and
  // transform through it.
  c.owner_ = this;
  components_.push_back(std::move(component));
  world_.componentAttached(c);
}

}  // namespace sky
