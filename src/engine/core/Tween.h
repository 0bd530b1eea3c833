// A handle to one running tween: its options (ease, loops, completion) and its
// controls (pause, play, play backwards, kill). Calls on an ended tween do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Ease.h"

namespace sky {

enum class LoopType { Restart, Yoyo };

class Transform;

// The state behind a tween handle; owned by the TweenManager. What each frame reads comes first.
struct TweenState {
  bool killed = false;
  bool playing = true;
  bool autoKill = true;
  bool completed = false;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  int direction = 1;  // 1 forwards, -1 backwards
  int loops = 1;      // -1: endless
  float duration = 0.0f;
  double position = 0.0;  // seconds into the whole run, loops included
  std::uint64_t bornInFrame = 0;  // it counts time from the frame after this one...
  double carried = -1.0;          // ...unless it was started by a completion: the time left of that frame
  std::shared_ptr<const Lifetime> target;  // the tween ends when this dies
  // A move of a local position, the commonest tween, is kept here rather than in `apply`.
  Transform* movedLocally = nullptr;
  Vec3 from{0.0f};
  Vec3 to{0.0f};
  std::function<void(float)> apply;  // sets the value for a shaped progress 0..1
  std::function<void()> onComplete;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& setEase(Ease ease);
  // Runs `count` times (-1: endless), each run restarting or turning back (yoyo).
  Tween& setLoops(int count, LoopType type = LoopType::Restart);
  Tween& onComplete(std::function<void()> callback);
  // false keeps a finished tween so it can be played backwards.
  Tween& setAutoKill(bool autoKill);

  void pause();
  void play();
  void playForward();
  void playBackwards();
  // Ends the tween; with `complete` it jumps to the end and runs the completion first.
  void kill(bool complete = false);

  bool active() const;   // not yet killed
  bool playing() const;  // active and advancing
  float elapsed() const; // seconds into the whole run
  float duration() const;

 private:
  std::shared_ptr<TweenState> lock() const;
  std::weak_ptr<TweenState> state_;
};

}  // namespace sky
