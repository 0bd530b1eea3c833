// The finger of the windowed program: the left mouse button or the first touch, in drawable
// pixels with the origin at the bottom left. A press and release quicker than a frame still
// shows as one frame down and one frame up.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/input/PointerSource.h"

union SDL_Event;

namespace sky {

class SdlPointerSource : public PointerSource {
 public:
  // The window's size in points and its drawable size in pixels (they differ on high-DPI screens).
  void setSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Takes a mouse or touch event; false when the event is not one.
  bool handleEvent(const SDL_Event& event);
  PointerSample sample(double realTime) override;

  // What the events mean, in the window's own terms.
  // Left button, at window points from the top left.
  void mouseButton(bool down, float x, float y);
  void mouseMoved(float x, float y);
  // A finger, at 0..1 of the window from the top left; only the first finger down counts.
  void fingerDown(std::int64_t finger, float x, float y);
  void fingerMoved(std::int64_t finger, float x, float y);
  void fingerUp(std::int64_t finger, float x, float y);

 private:
  Vec2 fromWindowPoints(float x, float y) const;
  Vec2 fromTouch(float x, float y) const;
  void change(bool down, Vec2 position);

  Vec2 windowSize_{1.0f};
  Vec2 drawableSize_{1.0f};
  bool down_ = false;
  Vec2 position_{0.0f};
  std::deque<PointerSample> changes_;  // presses and releases not yet sampled, oldest first
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;
};

}  // namespace sky
