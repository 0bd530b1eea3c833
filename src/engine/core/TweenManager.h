// Drives every tween of one world in game time: moves, rotations, scales,
// fades and plain values, advanced once a frame after delayed calls and routines.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Tween.h"

namespace sky {

class Component;
class GameObject;
class FrameClock;
class Transform;

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // through the Euler angles as given, full turns included
};

class TweenManager {
 public:
  TweenManager() = default;
  // Frames are counted on `clock` (its world's frame clock), given before the first tween.
  void useClock(const FrameClock& clock) { clock_ = &clock; }

  Tween move(Transform& t, const Vec3& to, float seconds);
  Tween moveLocal(Transform& t, const Vec3& to, float seconds);
  // One axis (0 x, 1 y, 2 z) of the world or local position; the others stay free.
  Tween moveAxis(Transform& t, int axis, float to, float seconds);
  Tween moveLocalAxis(Transform& t, int axis, float to, float seconds);
  Tween rotateLocal(Transform& t, const Vec3& toEulerDegrees, float seconds,
                    RotateMode mode = RotateMode::Fast);
  Tween scale(Transform& t, const Vec3& to, float seconds);
  // The alpha of anything with alpha() and setAlpha(float), such as an interface image.
  template <class Image>
  Tween fade(Image& image, float to, float seconds) {
    return value([&image] { return image.alpha(); }, [&image](float a) { image.setAlpha(a); }, to,
                 seconds, image.lifetime());
  }
  // A float read through `get` and written through `set`; ends when `target` dies.
  Tween value(std::function<float()> get, std::function<void(float)> set, float to, float seconds,
              std::shared_ptr<const Lifetime> target = nullptr);

  // Ends every tween of an object (transform tweens) or of a component; returns how many.
  int killAll(const GameObject& target, bool complete = false);
  int killAll(const Component& target, bool complete = false);

  // Advances every playing tween by `gameSeconds`. A tween made during a frame starts
  // counting in the next one, so a 1 s tween made at time t ends at t + 1. A tween made
  // by another's completion starts at the instant that one ended and runs on through the
  // rest of the frame, so a chain of tweens lasts the sum of their durations.
  void advance(float gameSeconds);
  std::size_t count() const;

 private:
  Tween add(float seconds, std::shared_ptr<const Lifetime> target, std::function<void(float)> apply);
  Tween start(std::shared_ptr<TweenState> state, float seconds, std::shared_ptr<const Lifetime> target);
  int killTarget(const Lifetime* target, bool complete);
  void pruneTargets();  // drops ended tweens and targets from the index
  void complete(TweenState& s, double leftOver);  // finishes `s`, handing on what is left of the frame
  const FrameClock* clock_ = nullptr;
  double leftOver_ = -1.0;  // while a completion runs: game seconds of the frame after its end
  static constexpr int kMostLinksAFrame = 100000;
  int linksThisFrame_ = 0;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  // The tweens of each target, so killing one target's tweens does not walk them all.
  std::unordered_map<const Lifetime*, std::vector<std::weak_ptr<TweenState>>> byTarget_;
};

}  // namespace sky
