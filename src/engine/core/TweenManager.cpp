/*
 * Creates tweens and advances them once a frame. The factory methods read the start value when
 * called and pass a way of writing the value to start, which lists the tween and indexes it by its
 * target, if it has one. advance then walks the list, and complete finishes a tween while
 * leftOver_ tells start how much of the frame is left for tweens made by the callback. Killing
 * only sets a flag: states leave the list at the end of advance, so its indices hold while
 * callbacks run.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TweenMath.h"
#include "engine/time/FrameClock.h"

namespace sky {

namespace {
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
}  // namespace

Tween TweenManager::add(float seconds, std::shared_ptr<const Lifetime> target,
                        std::function<void(float)> apply) {
  auto s = std::make_shared<TweenState>();
  s->apply = std::move(apply);
  return start(std::move(s), seconds, std::move(target));
}

Tween TweenManager::start(std::shared_ptr<TweenState> s, float seconds, std::shared_ptr<const Lifetime> target) {
  // Negative lengths count as zero.
  s->duration = std::max(0.0f, seconds);
  s->target = std::move(target);
  s->bornInFrame = clock_->frameCount();
  // A chain of empty tweens that never ends would hold the frame: past a bound, links wait.
  if (leftOver_ >= 0.0 && ++linksThisFrame_ <= kMostLinksAFrame) s->carried = leftOver_;
  // Only the value is written here. Completion waits for advance, which gives the caller time to
  // attach onComplete to the returned handle.
  if (s->duration <= 0.0f) tween_detail::applyPosition(*s);  // zero length: the end value at once
  if (s->target) byTarget_[s->target.get()].push_back(s);
  tweens_.push_back(s);
  return Tween(s);
}

Tween TweenManager::move(Transform& t, const Vec3& to, float seconds) {
  const Vec3 from = t.position();
  // The function refers to the transform directly, so the object's lifetime goes along: advance
  // ends the tween without calling it once the object is gone.
  return add(seconds, t.gameObject().lifetime(), [&t, from, to](float e) { t.setPosition(lerp(from, to, e)); });
}

Tween TweenManager::moveLocal(Transform& t, const Vec3& to, float seconds) {
  auto s = std::make_shared<TweenState>();
  s->movedLocally = &t;
  s->from = t.localPosition();
  s->to = to;
  return start(std::move(s), seconds, t.gameObject().lifetime());
}

Tween TweenManager::moveAxis(Transform& t, int axis, float to, float seconds) {
  const float from = t.position()[axis];
  return add(seconds, t.gameObject().lifetime(), [&t, axis, from, to](float e) {
    // Reads the position afresh at each step and changes one component, so tweens on different
    // axes can run side by side.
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
  if (mode == RotateMode::FastBeyond360) {
    // Interpolating the angles keeps full turns: from 0 to 720 degrees, a progress of 0.25 is 180.
    // As quaternions, both ends would be the same rotation and nothing would turn.
    const Vec3 from = t.localEulerAngles();
    return add(seconds, t.gameObject().lifetime(),
               [&t, from, toEuler](float e) { t.setLocalRotation(eulerToQuat(lerp(from, toEuler, e))); });
  }
  const Quat from = t.localRotation();
  const Quat to = eulerToQuat(toEuler);
  // Slerp takes the shorter arc, so going from 0 to 270 degrees about one axis turns 90 degrees
  // the other way.
  return add(seconds, t.gameObject().lifetime(),
             [&t, from, to](float e) { t.setLocalRotation(glm::slerp(from, to, e)); });
}

Tween TweenManager::scale(Transform& t, const Vec3& to, float seconds) {
  const Vec3 from = t.localScale();
  return add(seconds, t.gameObject().lifetime(), [&t, from, to](float e) { t.setLocalScale(lerp(from, to, e)); });
}

Tween TweenManager::value(std::function<float()> get, std::function<void(float)> set, float to,
                          float seconds, std::shared_ptr<const Lifetime> target) {
  // Read once, at creation; later changes made elsewhere do not shift the start and are
  // overwritten by the next step.
  const float from = get();
  return add(seconds, std::move(target),
             [set = std::move(set), from, to](float e) { set(from + (to - from) * e); });
}

int TweenManager::killTarget(const Lifetime* target, bool complete) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return 0;
  const std::vector<std::weak_ptr<TweenState>> tweens = std::move(it->second);
  byTarget_.erase(it);  // completion callbacks may add new tweens for the target
  int killed = 0;
  for (const auto& weak : tweens) {
    auto s = weak.lock();
    // The index may still list ended tweens, and a callback run earlier in this loop may have
    // killed a later one; neither is counted.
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

void TweenManager::complete(TweenState& s, double leftOver) {
  const double outer = leftOver_;
  leftOver_ = leftOver;  // tweens the completion starts begin at this tween's end
  tween_detail::finish(s);
  // Back to the earlier value, normally -1, so that start again treats new tweens as made by
  // ordinary code.
  leftOver_ = outer;
}

void TweenManager::advance(float gameSeconds) {
  // Tweens started by completions during this pass join it (the list grows), with the
  // time left after the instant they were started; a chain can run several links a frame.
  linksThisFrame_ = 0;
  const std::uint64_t frame = clock_->frameCount();
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // Callbacks may add tweens (the list may move), but none leaves it before the pass ends.
    TweenState* s = tweens_[i].get();
    if (s->killed) continue;
    if (s->target && !s->target->alive) {
      s->killed = true;  // its target is gone: end silently
      continue;
    }
    double seconds = gameSeconds;
    if (s->bornInFrame == frame) {
      if (s->carried < 0.0) continue;  // made by ordinary code: it counts from the next frame
      seconds = s->carried;
    }
    s->carried = -1.0;
    if (!s->playing) continue;
    const double total = tween_detail::totalLength(*s);
    // A zero-length tween completes on the first pass that counts it, even if set to loop
    // endlessly. It uses up no time, so going forwards it hands on the whole of its seconds.
    if (s->duration <= 0.0f) {
      complete(*s, s->direction > 0 ? seconds : 0.0);
      continue;
    }
    s->position += s->direction * seconds;
    if (s->direction > 0 && total >= 0.0 && s->position >= total) {
      // A 1 s tween at 0.98 in a 0.05 s frame reaches 1.03 and hands on 0.03 s to tweens its
      // completion starts.
      complete(*s, s->position - total);
    } else if (s->direction < 0 && s->position <= 0.0) {
      // Arriving here neither runs onComplete nor kills the tween, so playForward can send it off
      // again.
      s->position = 0.0;  // back at the start: park there
      s->playing = false;
      tween_detail::applyPosition(*s);
    } else {
      tween_detail::applyPosition(*s);
    }
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->killed; });
  // Pruning walks the whole index, so it waits until targets far outnumber tweens: with 10 tweens
  // left, it takes 37 targets.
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
  // Killed tweens and those with a dead target can sit in the list until the next advance, so they
  // are left out here.
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->killed && (!s->target || s->target->alive); }));
}

}  // namespace sky
