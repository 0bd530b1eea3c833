// The primary pointer (mouse or first touch) as the game reads it in the
// current frame: pressed, held and released, its position and movement axes.
#pragma once

#include <string_view>

#include "engine/input/PointerSource.h"
#include "engine/time/FrameSystem.h"

namespace sky {

class Pointer : public FrameSystem {
 public:
  // Pixels of movement per unit of the "Mouse X" / "Mouse Y" axes.
  static constexpr float kPixelsPerAxisUnit = 10.0f;

  void setSource(PointerSource* source) { source_ = source; }
  PointerSource* source() const { return source_; }

  bool pressed() const { return pressed_; }    // went down this frame
  bool held() const { return now_.down; }      // down this frame; a press frame is a hold frame
  bool released() const { return released_; }  // went up this frame
  Vec2 position() const { return now_.position; }
  Vec2 delta() const { return delta_; }
  // "Mouse X" or "Mouse Y": this frame's movement, 0 when still; other names give 0.
  float axis(std::string_view name) const;

  // Samples the source; the world calls it at the start of every frame.
  void beginFrame(const FrameStep& frame) override;
  // Feeds a sample directly (sources that push rather than being polled).
  void apply(const PointerSample& sample);

 private:
  PointerSource* source_ = nullptr;
  PointerSample now_;
  bool pressed_ = false;
  bool released_ = false;
  Vec2 delta_{0.0f};
};

}  // namespace sky
