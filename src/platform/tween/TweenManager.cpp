/*
 * Runs timed changes of transforms and plain values. Each factory method reads the start value and
 * gives add a function of progress, which advance drives by adding game time to the tween's
 * position. tweens_ owns the states, while byTarget_ holds weak references for killing by target.
 * A killed tween is only marked and leaves tweens_ at the end of advance, so callbacks may kill or
 * add tweens during the loop.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/time/FrameClock.h"
#include "platform/tween/TweenMath.h"

namespace sky {

namespace {
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
}  // namespace

Tween TweenManager::add(float seconds, std::shared_ptr<const Lifetime> target,
                        std::function<void(float)> apply) {
  auto s = std::make_shared<TweenState>();
  s->duration = std::max(0.0f, seconds);
  s->target = std::move(target);
  s->apply = std::move(apply);
  s->bornInFrame = clock_.frameCount();
  if (s->duration <= 0.0f) tween_detail::applyPosition(*s);  // zero length: the end value at once
  // The key is a bare address. Each state shares ownership of its Lifetime, so the address cannot
  // pass to another object while the state exists; after that the weak references simply fail to
  // lock.
  if (s->target) byTarget_[s->target.get()].push_back(s);
  tweens_.push_back(s);
  return Tween(s);
}

Tween TweenManager::move(Transform& t, const Vec3& to, float seconds) {
  const Vec3 from = t.position();
  // The function holds a bare reference to the transform. Passing the object's lifetime as target
  // lets advance drop the tween before it touches a destroyed transform; the other transform
  // tweens rely on this too.
  return add(seconds, t.gameObject().lifetime(), [&t, from, to](float e) { t.setPosition(lerp(from, to, e)); });
}

Tween TweenManager::moveLocal(Transform& t, const Vec3& to, float seconds) {
  const Vec3 from = t.localPosition();
  return add(seconds, t.gameObject().lifetime(),
             [&t, from, to](float e) { t.setLocalPosition(lerp(from, to, e)); });
}

Tween TweenManager::moveAxis(Transform& t, int axis, float to, float seconds) {
  const float from = t.position()[axis];
  return add(seconds, t.gameObject().lifetime(), [&t, axis, from, to](float e) {
    // The position is read afresh on each call and one axis replaced, so tweens on different axes
    // can run together. From 2 to 6 at progress 0.25 the axis becomes 3.
    Vec3 p = t.position();
    p[axis] = from + (to - from) * e;
    t.setPosition(p);
  });
}

Tween TweenManager::moveLocalAxis(Transform& t, int axis, float to, float seconds) {
  const float from = t.localPosition()[axis];
  return add(seconds, t.gameObject().lifetime(), [&t, axis, from, to](float e) {
    Vec3 p = t.localPosition();
    p[axis] = from + (to - from) * e;
    t.setLocalPosition(p);
  });
}

Tween TweenManager::rotateLocal(Transform& t, const Vec3& toEuler, float seconds, RotateMode mode) {
  // Interpolating the angles themselves keeps whole turns: 0 to 720 spins twice. The quaternion
  // path below takes the shorter arc, so 0 to 350 turns back by 10 degrees.
  if (mode == RotateMode::FastBeyond360) {
    const Vec3 from = t.localEulerAngles();
    return add(seconds, t.gameObject().lifetime(),
               [&t, from, toEuler](float e) { t.setLocalRotation(eulerToQuat(lerp(from, toEuler, e))); });
  }
  const Quat from = t.localRotation();
  const Quat to = eulerToQuat(toEuler);
  return add(seconds, t.gameObject().lifetime(),
             [&t, from, to](float e) { t.setLocalRotation(glm::slerp(from, to, e)); });
}

Tween TweenManager::scale(Transform& t, const Vec3& to, float seconds) {
  const Vec3 from = t.localScale();
  return add(seconds, t.gameObject().lifetime(), [&t, from, to](float e) { t.setLocalScale(lerp(from, to, e)); });
}

Tween TweenManager::value(std::function<float()> get, std::function<void(float)> set, float to,
                          float seconds, std::shared_ptr<const Lifetime> target) {
  // The start is read when the tween is made, so changes to the value before its first step are
  // overwritten.
  const float from = get();
  return add(seconds, std::move(target),
             [set = std::move(set), from, to](float e) { set(from + (to - from) * e); });
}

int TweenManager::killTarget(const Lifetime* target, bool complete) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return 0;
  // The list is moved out first, so a tween added by a callback goes into a new list and is
  // neither walked nor killed here.
  const std::vector<std::weak_ptr<TweenState>> tweens = std::move(it->second);
  byTarget_.erase(it);  // completion callbacks may add new tweens for the target
  int killed = 0;
  for (const auto& weak : tweens) {
    auto s = weak.lock();
    // A callback from an earlier kill in this loop may already have ended this one; it is then not
    // counted.
    if (!s || s->killed) continue;
    Tween(s).kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::killAll(const GameObject& target, bool complete) {
  return killTarget(target.lifetime().get(), complete);
}

int TweenManager::killAll(const Component& target, bool complete) {
  return killTarget(target.lifetime().get(), complete);
}

void TweenManager::advance(float gameSeconds) {
  // The count is fixed up front, so tweens added by callbacks wait for the next call. Indexing is
  // needed because adding may reallocate the vector and invalidate iterators.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];  // a copy: callbacks may add tweens
    if (s->killed) continue;
    if (s->target && !s->target->alive) {
      s->killed = true;  // its target is gone: end silently
      continue;
    }
    // A paused tween keeps its position, and one made in this frame does not move until a later
    // frame.
    if (!s->playing || s->bornInFrame == clock_.frameCount()) continue;
    const double total = tween_detail::totalLength(*s);
    // add has already applied the end value; only the finishing is left for this later frame.
    if (s->duration <= 0.0f) {
      tween_detail::finish(*s);
      continue;
    }
    s->position += s->direction * static_cast<double>(gameSeconds);
    // With a negative total this test cannot pass, so a forward tween runs on until it is killed
    // or paused.
    if (s->direction > 0 && total >= 0.0 && s->position >= total) {
      tween_detail::finish(*s);
    } else if (s->direction < 0 && s->position <= 0.0) {
      s->position = 0.0;  // back at the start: park there
      // Parked, not killed: the state stays in tweens_. A backward step of 0.25 from position 0.1
      // gives -0.15, which is set to 0.
      s->playing = false;
      tween_detail::applyPosition(*s);
    } else {
      tween_detail::applyPosition(*s);
    }
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->killed; });
  // Finished tweens leave their map entries behind. Pruning waits until the map outgrows the
  // tweens, with 10 tweens at more than 36 targets, so the full sweep is not paid on each call.
  if (byTarget_.size() > 2 * tweens_.size() + 16) pruneTargets();
}

void TweenManager::pruneTargets() {
  for (auto it = byTarget_.begin(); it != byTarget_.end();) {
    std::erase_if(it->second, [](const std::weak_ptr<TweenState>& w) {
      auto s = w.lock();
      return !s || s->killed;
    });
    it = it->second.empty() ? byTarget_.erase(it) : std::next(it);
  }
}

std::size_t TweenManager::count() const {
  // Killed tweens and those of dead targets may still be in the list until advance removes them,
  // so they are left out.
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->killed && (!s->target || s->target->alive); }));
}

}  // namespace sky
