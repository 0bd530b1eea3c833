/*
 * Merges SDL mouse and touch events into one pointer. Each event is converted to drawable pixels
 * and updates the live state, while presses and releases are also queued. Sampling hands out one
 * queued change per call and falls back to the live state once the queue is empty. A held finger
 * shuts out the mouse, and a held button shuts out new fingers. Sizes start at 1 by 1, so
 * setSurface must come before positions mean anything.
 */
#include "backends/sdl/SdlPointerSource.h"

#include <SDL.h>

namespace sky {

namespace {
constexpr std::size_t kMaxQueuedChanges = 8;
}

void SdlPointerSource::setSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  // Sizes are kept at 1 or more because fromWindowPoints divides by the window size.
  windowSize_ = Vec2(static_cast<float>(windowWidth > 0 ? windowWidth : 1),
                     static_cast<float>(windowHeight > 0 ? windowHeight : 1));
  drawableSize_ = Vec2(static_cast<float>(drawableWidth > 0 ? drawableWidth : 1),
                       static_cast<float>(drawableHeight > 0 ? drawableHeight : 1));
}

Vec2 SdlPointerSource::fromWindowPoints(float x, float y) const {
  // With a 540 × 1080 window and 1080 × 2160 pixels the scale is 2, so point (100, 200) becomes
  // (200, 1760).
  const Vec2 pixelsPerPoint = drawableSize_ / windowSize_;
  return {x * pixelsPerPoint.x, drawableSize_.y - y * pixelsPerPoint.y};
}

Vec2 SdlPointerSource::fromTouch(float x, float y) const { return {x * drawableSize_.x, (1.0f - y) * drawableSize_.y}; }

void SdlPointerSource::change(bool down, Vec2 position) {
  down_ = down;
  position_ = position;
  // With eight changes waiting a new one is not queued, but sampling still ends on the right state
  // through down_ and position_.
  if (changes_.size() < kMaxQueuedChanges) changes_.push_back({down, position});
}

void SdlPointerSource::mouseButton(bool down, float x, float y) {
  // Repeats of the current state are dropped, so presses and releases alternate.
  if (fingerDown_ || down == down_) return;
  change(down, fromWindowPoints(x, y));
}

void SdlPointerSource::mouseMoved(float x, float y) {
  if (!fingerDown_) position_ = fromWindowPoints(x, y);
}

void SdlPointerSource::fingerDown(std::int64_t finger, float x, float y) {
  if (fingerDown_ || down_) return;  // only the first finger draws
  fingerDown_ = true;
  finger_ = finger;
  change(true, fromTouch(x, y));
}

void SdlPointerSource::fingerMoved(std::int64_t finger, float x, float y) {
  if (fingerDown_ && finger == finger_) position_ = fromTouch(x, y);
}

void SdlPointerSource::fingerUp(std::int64_t finger, float x, float y) {
  if (!fingerDown_ || finger != finger_) return;
  fingerDown_ = false;
  change(false, fromTouch(x, y));
}

bool SdlPointerSource::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as made-up mouse events; the touch events count instead.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        mouseButton(e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) mouseMoved(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return true;
    case SDL_FINGERDOWN: fingerDown(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y); return true;
    case SDL_FINGERMOTION: fingerMoved(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y); return true;
    case SDL_FINGERUP: fingerUp(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y); return true;
    default: return false;
  }
}

// After a quick click the first call returns the press where it happened, the second the release
// at the latest position.
PointerSample SdlPointerSource::sample(double /*realTime*/) {
  if (changes_.empty()) return {down_, position_};
  PointerSample next = changes_.front();
  changes_.pop_front();
  // The last change shows where the pointer is now; earlier ones where they happened.
  if (changes_.empty()) next.position = position_;
  return next;
}

}  // namespace sky
