// Small builders for physics tests: a behaviour that writes every contact report
// into a shared journal as "<frame> <receiver> <enter|exit|trigger> <other>",
// and one-line makers for walls, movers and triggers. Worlds run at 50 frames a
// second, so frame n holds physics step n.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/FrameClock.h"

namespace sky::test {

using Journal = std::vector<std::string>;

class ContactLog : public Behaviour {
 public:
  explicit ContactLog(Journal& journal) : journal_(journal) {}
  void onCollisionEnter(GameObject& other) override { write("enter", other); if (onEnter) onEnter(other); }
  void onCollisionExit(GameObject& other) override { write("exit", other); }
  void onTriggerEnter(GameObject& other) override { write("trigger", other); if (onTrigger) onTrigger(other); }
  std::function<void(GameObject&)> onEnter;
  std::function<void(GameObject&)> onTrigger;

 private:
  void write(const char* what, GameObject& other) {
    journal_.push_back(std::to_string(world().time().frameCount()) + " " + gameObject().name() + " " + what + " " +
                       other.name());
  }
  Journal& journal_;
};

inline GameObject& wall(World& w, const std::string& name, const Vec3& at, const Vec3& halfExtents, Journal* log = nullptr) {
  GameObject& o = w.createObject(name);
  o.transform().setPosition(at);
  o.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = halfExtents});
  if (log) o.addComponent<ContactLog>(*log);
  return o;
}

// A ball with a body of `kind`.
inline GameObject& ball(World& w, const std::string& name, const Vec3& at, float radius, BodyKind kind,
                        Journal* log = nullptr) {
  GameObject& o = w.createObject(name);
  o.transform().setPosition(at);
  o.addComponent<Rigidbody>(RigidbodyDef{.kind = kind});
  o.addComponent<SphereCollider>(SphereColliderDef{.radius = radius});
  if (log) o.addComponent<ContactLog>(*log);
  return o;
}

}  // namespace sky::test
