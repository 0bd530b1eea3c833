/*
 * Holds a game world's objects and drives them through their lives, frame by frame. A new object
 * joins the live list and wakes at once or, inside a build, when the outermost build ends; its
 * behaviours then queue for their start, which must come before they are updated. Destroying an
 * object empties its handles and moves it to a graveyard, so pointers still in use during the
 * frame stay readable until freeDestroyed. step() fixes the order of it all: starts, physics,
 * updates, timed calls, routines, tweens, delayed destroys, freeing, and a scene load last. Since
 * game callbacks can add, destroy or switch off objects at almost any point, the loops here work
 * on handles or indices and check state again after calls.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TweenManager.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/input/Pointer.h"
#include "engine/store/Stores.h"
#include "engine/text/Localisation.h"
#include "engine/time/FrameSystem.h"

namespace sky {

// Defined here, where Log and Clock are complete types: the header only declares them, and a
// unique_ptr needs the full type to delete what it holds.
WorldOptions::WorldOptions() = default;
WorldOptions::WorldOptions(WorldOptions&&) noexcept = default;
WorldOptions& WorldOptions::operator=(WorldOptions&&) noexcept = default;
WorldOptions::~WorldOptions() = default;

SettingsStore& World::settings() { return services_.stores->settings(); }

SaveStore& World::saves() { return services_.stores->saves(); }

// Passing an empty function brings back the log, since reportError tests report_ on each call.
void World::onError(std::function<void(const std::string&)> report) { report_ = std::move(report); }

void World::reportError(const std::string& message) const {
  if (report_)
    report_(message);
  else
    services_.log->error(message);
}

// ---- objects ----

GameObject& World::createObject(std::string name, GameObject* parent) {
  // Makes this world's WorldLocal values current for the callbacks below; if another world's code
  // made the call, that world's values return when this goes out of scope.
  const WorldLocals::Entered entered(locals_);
  // A destroyed parent counts as none, so the object becomes a root.
  if (parent && parent->destroyed()) parent = nullptr;
  std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
  GameObject& o = *owned;
  // The object's own index in objects_, which lets destroyNow take it out without a search.
  o.slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  o.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&o);
    // Under an inactive parent the object starts inactive, and its components do not wake as they
    // are added.
    o.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(&o);
  }
  // During a build the object is only listed. While placed_ is unset wakeComponent turns its
  // components away, so none wakes in a half-built tree.
  if (buildDepth_ > 0)
    building_.push_back(&o);
  else
    o.placed_ = true;
  return o;
}

// Builds nest: a template placed while a scene is building takes the depth from 1 to 2 and back to
// 1, and its objects wake with the scene, not here.
GameObject& World::instantiate(const Template& t, GameObject* parent) {
  const WorldLocals::Entered entered(locals_);
  beginBuild();
  GameObject& root = createObject(t.name + "(Clone)", parent);
  if (t.build) t.build(root);
  endBuild();
  return root;
}

GameObject& World::instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
  const WorldLocals::Entered entered(locals_);
  beginBuild();
  GameObject& root = createObject(t.name + "(Clone)", parent);
  if (t.build) t.build(root);
  // The pose replaces whatever the template set, and comes before endBuild so that awake() already
  // sees the final position when this is the outermost build.
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  endBuild();
  return root;
}

void World::endBuild() {
  if (--buildDepth_ > 0) return;
  // The list is taken over before anything wakes, because an awake() may instantiate and so start
  // a build that fills building_ afresh.
  std::vector<GameObject*> built = std::move(building_);
  building_.clear();
  std::vector<Handle<GameObject>> handles;
  handles.reserve(built.size());
  for (GameObject* o : built) {
    o->placed_ = true;
    handles.emplace_back(o);
  }
  // Wake each built tree from its top, in tree order.
  std::vector<GameObject*> sorted = built;  // searched once per object: a scene is a thousand of them
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < built.size(); ++i) {
    GameObject* o = handles[i].get();
    if (!o) continue;
    // Only objects whose parent was not built along with them start a wake. If A is built below an
    // existing P, and B below A, then A is a top and B is reached through A's tree.
    const bool top = !o->parent_ || !std::binary_search(sorted.begin(), sorted.end(), o->parent_);
    if (top) wakeTree(*o);
  }
}

// Lists a parent ahead of its children, an order refreshActive depends on.
void World::collectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (std::size_t i = 0; i < root.children_.size(); ++i) collectTree(*root.children_[i], out);
}

void World::wakeTree(GameObject& root) {
  std::vector<GameObject*> tree;
  collectTree(root, tree);
  // Waking one object may destroy others in the list; their handles then read as null.
  std::vector<Handle<GameObject>> handles(tree.begin(), tree.end());
  for (auto& h : handles)
    if (GameObject* o = h.get(); o && o->activeInHierarchy_) wakeObject(*o);
}

void World::wakeObject(GameObject& o) {
  // Indexed with the size read anew, since awake() may add components. Those have already woken
  // through componentAttached, and a second wakeComponent does nothing.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    if (o.destroyed() || !o.activeInHierarchy_) return;
    wakeComponent(*o.components_[i]);
  }
}

// Safe to repeat: each flag is set before its callback, so a nested call cannot run awake() or
// onEnable() twice. A disabled component still gets awake(), but onEnable() waits until it is
// enabled.
void World::wakeComponent(Component& c) {
  if (c.destroyed() || !c.owner_->placed_ || !c.owner_->activeInHierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    // Queued before awake(), so a behaviour starts ahead of those its own awake() creates.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) pendingStarts_.emplace_back(b);
    c.awake();
  }
  // All is tested again because awake() may have disabled, deactivated or destroyed the component.
  if (c.enabled_ && !c.enableCalled_ && !c.destroyed() && c.owner_->activeInHierarchy_) {
    c.enableCalled_ = true;
    c.onEnable();
  }
}

void World::disableComponent(Component& c) {
  // onDisable() only ever answers an earlier onEnable(), so a component that was never enabled
  // hears nothing.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.onDisable();
}

void World::componentAttached(Component& c) {
  const WorldLocals::Entered entered(locals_);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    // Behaviours run in the order they were attached; the slot number leads back to the entry for
    // restUpdates and destroyNow.
    b->updateSlot_ = behaviours_.size();
    behaviours_.push_back({b});
  }
  if (c.owner_->placed_ && c.owner_->activeInHierarchy_) wakeComponent(c);
}

void World::setComponentEnabled(Component& c, bool on) {
  const WorldLocals::Entered entered(locals_);
  // Nothing to do yet in these cases: enabled_ is read when the component wakes or its object
  // turns active. For the same reason the caller must set enabled_ before calling.
  if (!c.awoken_ || !c.owner_->activeInHierarchy_ || c.destroyed()) return;
  if (on)
    wakeComponent(c);
  else
    disableComponent(c);
}

void World::refreshActive(GameObject& root) {
  const WorldLocals::Entered entered(locals_);
  std::vector<GameObject*> tree;
  collectTree(root, tree);
  // All flags are settled first and callbacks run after, so each callback sees the whole tree in
  // its new state.
  std::vector<Handle<GameObject>> turnedOn, turnedOff;
  for (GameObject* o : tree) {  // parents come before their children
    // The parent's flag is already up to date here. With the root switched off, a child whose own
    // switch is on gets true && false, so it goes off too.
    const bool now = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
    if (now == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = now;
    (now ? turnedOn : turnedOff).emplace_back(o);
  }
  for (auto& h : turnedOff) {
    GameObject* o = h.get();
    if (!o) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      disableComponent(c);
      // Deactivating an object ends its behaviours' routines; setComponentEnabled makes no such
      // call when one component is disabled.
      if (auto* b = dynamic_cast<Behaviour*>(&c)) services_.routines->stopAll(*b);
    }
  }
  // Checked again, as an onDisable() above may have switched the object back off.
  for (auto& h : turnedOn)
    if (GameObject* o = h.get(); o && o->placed_ && o->activeInHierarchy_) wakeObject(*o);
}

// `parent` must not lie inside o's own tree, or collectTree would recurse without end.
void World::reparent(GameObject& o, GameObject* parent, bool keepWorldPose) {
  // The world pose and the sibling list are both read while parent_ still names the old parent.
  const Vec3 pos = o.transform_.position();
  const Quat rot = o.transform_.rotation();
  const Vec3 scale = o.transform_.lossyScale();
  auto& from = o.siblings();
  from.erase(std::remove(from.begin(), from.end(), &o), from.end());
  o.parent_ = parent;
  if (parent)
    parent->children_.push_back(&o);
  else
    roots_.push_back(&o);
  if (keepWorldPose) {
    o.transform_.setPosition(pos);
    o.transform_.setRotation(rot);
    const Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3(1.0f);
    // Local scale is world scale over the parent's: 2 below a parent of 4 gives 0.5. The floor
    // avoids dividing by zero when the parent's scale is 0.
    o.transform_.setLocalScale(scale / glm::max(ps, Vec3(1e-6f)));
  }
  refreshActive(o);
}

void World::keepAcrossLoads(GameObject& o) {
  // loadSceneNow looks at the flag on roots alone and destroys the rest with their trees, so a
  // kept object has to be a root.
  if (o.parent_) o.setParent(nullptr, true);
  o.keptAcrossLoads_ = true;
}

void World::destroy(GameObject& o, float seconds) {
  const WorldLocals::Entered entered(locals_);
  // dying_ stops an onDisable() or onDestroy() from destroying its own tree a second time.
  if (o.destroyed() || o.dying_) return;
  if (seconds > 0.0f) {
    // The object lives on as usual until then. If it is scheduled twice the earlier time wins, and
    // the later entry is dropped once its handle is empty.
    delayedDestroys_.push_back({Handle<GameObject>(&o), frameClock_.time() + static_cast<double>(seconds)});
    return;
  }
  destroyNow(o);
}

void World::destroyNow(GameObject& root) {
  if (root.dying_ || root.destroyed()) return;
  std::vector<GameObject*> tree;
  collectTree(root, tree);
  // The whole tree is marked before any callback runs. Then every component is disabled, then each
  // gets onDestroy(), and only after that do handles go null, so these callbacks can still reach
  // the rest of the tree.
  for (GameObject* o : tree) o->dying_ = true;
  // Detach at once, so no look-up finds the dying tree.
  auto& from = root.siblings();
  from.erase(std::remove(from.begin(), from.end(), &root), from.end());
  if (root.parent_) root.parent_ = nullptr;
  for (GameObject* o : tree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) disableComponent(*o->components_[i]);
  }
  for (GameObject* o : tree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // A component that never woke gets no onDestroy().
      if (c.awoken_) c.onDestroy();
    }
  }
  for (GameObject* o : tree) {
    o->life_->alive = false;
    for (auto& c : o->components_) {
      c->life_->alive = false;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        services_.scheduler->cancel(*b);
        services_.routines->stopAll(*b);
        if (b->updateSlot_ < behaviours_.size() && behaviours_[b->updateSlot_].behaviour == b) {
          // The slot is emptied, not erased, because an update loop may be walking behaviours_ by
          // index; freeDestroyed closes the gaps.
          behaviours_[b->updateSlot_].behaviour = nullptr;
          behaviourHoles_ = true;
        }
      }
    }
    for (FrameSystem* s : systems_) s->objectDestroyed(*o);
    // Move the object from the live list to the graveyard; it is freed at the end of the frame.
    const std::size_t slot = o->slot_;
    if (slot < objects_.size() && objects_[slot].get() == o) {
      // Memory is kept for now, as the object being destroyed may be the one whose code is
      // running.
      graveyard_.push_back(std::move(objects_[slot]));
      if (slot + 1 != objects_.size()) {
        // The last object fills the gap. Of five objects, removing slot 1 moves the one in slot 4
        // there and sets its slot_ to 1.
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->slot_ = slot;
      }
      objects_.pop_back();
    }
  }
  // Objects destroyed during a build must leave this list, since endBuild reads its raw pointers.
  building_.erase(std::remove_if(building_.begin(), building_.end(), [](GameObject* o) { return o->destroyed(); }),
                  building_.end());
}

// Must not run while a loop walks behaviours_, as slots move. In [A, empty, C], C goes from slot 2
// to 1 and its updateSlot_ follows.
void World::freeDestroyed() {
  if (behaviourHoles_) {
    std::erase_if(behaviours_, [](const BehaviourSlot& s) { return !s.behaviour; });
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i].behaviour->updateSlot_ = i;
    behaviourHoles_ = false;
  }
  std::erase_if(pendingStarts_, [](const Handle<Behaviour>& h) { return !h; });
  graveyard_.clear();
}

// ---- look-ups ----

namespace {
// Depth first; `visit` returns true to stop the walk. An inactive object hides everything below
// it.
template <class Visit>
bool walkActive(const std::vector<GameObject*>& list, Visit&& visit) {
  for (GameObject* o : list) {
    if (!o->activeInHierarchy()) continue;
    if (visit(*o)) return true;
    if (walkActive(o->children(), visit)) return true;
  }
  return false;
}
}  // namespace

// For "/a/b" the leading slash goes, "a" is matched at any depth and "b" is looked up from there.
// If that "a" has no active match, the search moves on to the next "a".
GameObject* World::find(std::string_view nameOrPath) const {
  while (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  const auto slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  GameObject* found = nullptr;
  walkActive(roots_, [&](GameObject& o) {
    if (o.name() != first) return false;
    GameObject* at = rest.empty() ? &o : o.findChild(rest);
    if (at && at->activeInHierarchy()) found = at;
    return found != nullptr;
  });
  return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  walkActive(roots_, [&](GameObject& o) {
    if (o.compareTag(tag)) found = &o;
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  walkActive(roots_, [&](GameObject& o) {
    if (o.compareTag(tag)) out.push_back(&o);
    return false;
  });
  return out;
}

// ---- scenes ----

void World::loadScene(int index) {
  // An unknown index leaves any earlier request standing; among valid requests in one frame the
  // last wins.
  if (!scenes_.get(index)) {
    reportError("loadScene: no scene with index " + std::to_string(index) + " is registered");
    return;
  }
  pendingLoad_ = index;
}

void World::loadScene(std::string_view name) {
  const int index = scenes_.indexOf(name);
  if (index < 0) {
    reportError("loadScene: no scene named '" + std::string(name) + "' is registered");
    return;
  }
  pendingLoad_ = index;
}

std::string World::activeSceneName() const {
  const auto* s = scenes_.get(activeScene_);
  return s ? s->name : std::string();
}

void World::loadSceneNow(int index) {
  const WorldLocals::Entered entered(locals_);
  const SceneRegistry::Scene* scene = scenes_.get(index);
  if (!scene) {
    reportError("loadScene: no scene with index " + std::to_string(index) + " is registered");
    return;
  }
  // Cleared before any callback, so a load requested by an onDestroy() or by the new scene is kept
  // for a later frame.
  pendingLoad_.reset();
  // A copy, because destroyNow edits roots_; handles, because destroying one root may destroy
  // another.
  std::vector<GameObject*> old;
  for (GameObject* o : roots_)
    if (!o->keptAcrossLoads_) old.push_back(o);
  std::vector<Handle<GameObject>> handles(old.begin(), old.end());
  for (auto& h : handles)
    if (GameObject* o = h.get()) destroyNow(*o);
  // Entries for objects kept across the load stay and still fall due.
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [](const DelayedDestroy& d) { return !d.object; }),
                         delayedDestroys_.end());
  freeDestroyed();
  for (FrameSystem* s : systems_) s->sceneUnloaded();
  services_.stores->checkpoint();  // between scenes, so no play frame waits on it
  activeScene_ = index;
  const SceneRegistry::Builder build = scene->build;  // the registry may grow while building
  // Building as one batch means the first awake() already finds every object of the scene.
  beginBuild();
  build(*this);
  endBuild();
}

// ---- the frame ----

void World::addSystem(FrameSystem& system) { systems_.push_back(&system); }

// Systems must not be added or removed from inside a system's own frame call: the loops in step()
// iterate systems_ directly.
void World::removeSystem(FrameSystem& system) { std::erase(systems_, &system); }

void World::step(float realSeconds) {
  const WorldLocals::Entered entered(locals_);
  sceneLoadedThisFrame_ = false;
  frameClock_.beginFrame(realSeconds);
  const FrameStep frame = frameStep();
  for (FrameSystem* s : systems_) s->beginFrame(frame);
  runPendingStarts();
  runPhysicsSteps();
  runUpdates();
  for (FrameSystem* s : systems_) s->interfaceEvents(frame);
  services_.scheduler->runDue(frameClock_.time());
  services_.routines->tick();
  services_.tweens->advance(frameClock_.deltaTime());
  runDelayedDestroys();
  // Freed once the frame's loops are over, and before a load brings in new objects.
  freeDestroyed();
  carryOutSceneLoad();
  const FrameStep ended = frameStep();  // knows whether a scene was loaded
  for (FrameSystem* s : systems_) s->endFrame(ended);
}

FrameStep World::frameStep() const {
  FrameStep f;
  f.number = frameClock_.frameCount();
  f.seconds = frameClock_.deltaTime();
  f.time = frameClock_.time();
  f.realSeconds = frameClock_.unscaledDeltaTime();
  f.realTime = frameClock_.unscaledTime();
  f.sceneLoaded = sceneLoadedThisFrame_;
  return f;
}

void World::setPhysicsPhase(double seconds) {
  physicsAccumulator_ = std::clamp(seconds, 0.0, static_cast<double>(FrameClock::kFixedDeltaTime));
}

void World::runPendingStarts() {
  // Starts may wake new behaviours; theirs run in the same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i].get();
    if (!b || b->started_) continue;
    // It stays in the list and is tried again each frame.
    if (!b->isActiveAndEnabled()) continue;  // waits until it is first enabled
    b->started_ = true;
    b->start();
  }
  std::erase_if(pendingStarts_, [](const Handle<Behaviour>& h) { return !h || h->started(); });
}

void World::runPhysicsSteps() {
  constexpr double kSlack = 1e-7;  // so that 50 frames of 0.02 s make exactly 50 steps
  // Read before setInPhysicsStep, under which deltaTime() gives the fixed step instead. With steps
  // of 0.02 s, a 0.05 s frame from zero runs two and carries 0.01 over.
  physicsAccumulator_ += static_cast<double>(frameClock_.deltaTime());
  const double step = FrameClock::kFixedDeltaTime;
  while (physicsAccumulator_ + kSlack >= step) {
    physicsAccumulator_ -= step;
    frameClock_.setInPhysicsStep(true);
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (behaviours_[i].noFixedUpdate) continue;
      Behaviour* b = behaviours_[i].behaviour;
      if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
      b->fixedUpdate();
      // The list may have grown; a behaviour still in its slot is alive.
      if (behaviours_[i].behaviour == b && b->noFixedUpdate_) behaviours_[i].noFixedUpdate = true;
    }
    const FrameStep physicsStep = frameStep();  // its seconds: the fixed step
    for (FrameSystem* s : systems_) s->physicsStep(physicsStep);
    frameClock_.setInPhysicsStep(false);
  }
  // The slack can overdraw slightly: 0.01999995 passes as a full step and leaves -0.00000005,
  // which is set to 0 to keep physicsPhase() in range.
  if (physicsAccumulator_ < 0.0) physicsAccumulator_ = 0.0;
}

void World::applicationPaused(bool paused) {
  const WorldLocals::Entered entered(locals_);
  // A repeated report of the same state is ignored, so behaviours hear only changes.
  if (paused == paused_) return;
  paused_ = paused;
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i].behaviour;
    if (b && b->started_ && b->isActiveAndEnabled()) b->onApplicationPause(paused);
  }
}

void World::runUpdates() {
  // Behaviours added during the pass lie beyond n and wait for a later one.
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (behaviours_[i].noUpdate) continue;
    Behaviour* b = behaviours_[i].behaviour;
    if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
    b->update();
    // The slot is compared first: if update() destroyed b, its slot is now empty.
    if (behaviours_[i].behaviour == b && b->noUpdate_) behaviours_[i].noUpdate = true;
  }
}

void World::restUpdates(Behaviour& b, bool resting) {
  if (b.updateSlot_ >= behaviours_.size() || behaviours_[b.updateSlot_].behaviour != &b) return;
  // Ending a rest does not bring back updates for a behaviour whose noUpdate_ is set.
  behaviours_[b.updateSlot_].noUpdate = resting || b.noUpdate_;
}

void World::runDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  const double now = frameClock_.time() + 1e-6;  // float frame times round
  // Collected first and destroyed after, since an onDestroy() may schedule another delayed destroy
  // and change the list being filtered.
  std::vector<Handle<GameObject>> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    if (!d.object) return true;
    if (d.at > now) return false;
    due.push_back(d.object);
    return true;
  });
  for (auto& h : due)
    if (GameObject* o = h.get()) destroyNow(*o);
}

void World::carryOutSceneLoad() {
  if (!pendingLoad_) return;
  // Copied out because loadSceneNow resets pendingLoad_.
  const int index = *pendingLoad_;
  loadSceneNow(index);
  sceneLoadedThisFrame_ = true;
}

}  // namespace sky
