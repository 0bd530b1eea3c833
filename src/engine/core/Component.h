// A part of a game object: colliders, renderers, sources, interface elements
// and (through Behaviour) the game's own classes. The world calls its hooks.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Handle.h"

namespace sky {

class GameObject;
class Transform;
class World;
struct WorldServices;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  // The services of its world that components use (physics, interface events, the clock).
  const WorldServices& services() const;

  // The enabled flag of this component alone; switching it runs enable/disable.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, woken, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool destroyed() const { return !life_->alive; }

  std::shared_ptr<const Lifetime> lifetime() const { return life_; }

 protected:
  // Hooks, in the order the world calls them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not since
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

}  // namespace sky
