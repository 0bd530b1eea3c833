/*
 * Turns a tween's position in seconds into an eased progress and writes the resulting value, and
 * implements the handle through which callers steer it. The handle holds only a weak pointer, and
 * its methods go through lock, which gives null once the state is gone or killed. The controls
 * merely change the state; time is added elsewhere, by TweenManager.
 */
#include "engine/core/Tween.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TweenMath.h"

namespace sky {

namespace tween_detail {

double totalLength(const TweenState& s) {
  if (s.loops < 0) return -1.0;
  return static_cast<double>(s.duration) * s.loops;
}

namespace {
void set(TweenState& s, float e) {
  if (s.movedLocally)
    s.movedLocally->setLocalPosition(s.from + (s.to - s.from) * e);
  else
    s.apply(e);
}
}  // namespace

void applyPosition(TweenState& s) {
  if (!s.apply && !s.movedLocally) return;
  if (s.duration <= 0.0f) {
    set(s, 1.0f);
    return;
  }
  const double d = s.duration;
  const double total = totalLength(s);
  // With duration 2 and position 2.5 this gives loop 1 and u 0.25; a yoyo tween runs odd loops in
  // reverse, so its t is 0.75.
  double loop = std::floor(s.position / d);
  double u = (s.position - loop * d) / d;
  // With duration 2 and 3 loops, position 6 would otherwise read as the start of a fourth run and
  // snap the value back.
  if (total >= 0.0 && s.position >= total) {  // the very end belongs to the last run
    loop = s.loops - 1;
    u = 1.0;
  }
  const bool turned = s.loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1;
  const float t = static_cast<float>(turned ? 1.0 - u : u);
  set(s, applyEase(s.ease, t));
}

void finish(TweenState& s) {
  const double total = totalLength(s);
  // An endless tween has no end to jump to, so it finishes at its current position.
  if (total >= 0.0) s.position = total;
  applyPosition(s);
  s.completed = true;
  s.playing = false;
  // Set before the callback runs, so with autoKill the handle is already inactive inside it.
  if (s.autoKill) s.killed = true;
  if (s.onComplete) {
    auto callback = s.onComplete;  // the callback may replace itself
    callback();
  }
}

}  // namespace tween_detail

std::shared_ptr<TweenState> Tween::lock() const {
  auto s = state_.lock();
  return s && !s->killed ? s : nullptr;
}

Tween& Tween::setEase(Ease ease) {
  if (auto s = lock()) {
    s->ease = ease;
    // Rewrites the value for the current position at once instead of waiting for the next frame.
    tween_detail::applyPosition(*s);
  }
  return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
  if (auto s = lock()) {
    s->loops = count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  if (auto s = lock()) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
  if (auto s = lock()) s->autoKill = autoKill;
  return *this;
}

void Tween::pause() {
  if (auto s = lock()) s->playing = false;
}

void Tween::play() {
  if (auto s = lock()) s->playing = true;
}

void Tween::playForward() {
  if (auto s = lock()) {
    s->direction = 1;
    s->completed = false;
    s->playing = true;
  }
}

void Tween::playBackwards() {
  if (auto s = lock()) {
    // The position is kept, so a finished tween runs back from its end. That needs
    // setAutoKill(false) beforehand, or lock finds nothing here.
    s->direction = -1;
    s->playing = true;
  }
}

void Tween::kill(bool complete) {
  auto s = lock();
  if (!s) return;
  if (complete) {
    // Makes finish mark the tween as killed before its completion callback, even if it was set to
    // be kept.
    s->autoKill = true;
    tween_detail::finish(*s);
  }
  s->killed = true;
}

bool Tween::active() const { return lock() != nullptr; }

bool Tween::playing() const {
  auto s = lock();
  return s && s->playing;
}

float Tween::elapsed() const {
  auto s = lock();
  return s ? static_cast<float>(s->position) : 0.0f;
}

float Tween::duration() const {
  auto s = lock();
  return s ? s->duration : 0.0f;
}

}  // namespace sky
