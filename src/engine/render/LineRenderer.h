// A drawn path: a flat ribbon through world points, its width going from start to end.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace sky {

class LineRenderer : public Component {
 public:
  // Widths in world units at the first and the last point.
  float startWidth() const { return startWidth_; }
  void setStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void setEndWidth(float width) { endWidth_ = width; }

  // Points in world space. Growing the count keeps the points there are and adds points at
  // the origin; shrinking drops the last ones.
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int count);
  // Sets point `index`; an index outside 0..count-1 is ignored and returns false.
  bool setPosition(int index, const Vec3& position);
  Vec3 position(int index) const;
  const std::vector<Vec3>& positions() const { return positions_; }
  void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

  // RGBA in 0..1 (sRGB), drawn without shading.
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& colour) { colour_ = colour; }

  // How far along the path something has flown: the part behind fades out (0: all shown).
  float flown() const { return flown_; }
  void setFlown(float distance) { flown_ = distance; }
  // How far the light glints that show the path's direction have moved along it; the game
  // moves them on each frame, 0 shows none.
  float cue() const { return cue_; }
  void setCue(float distance) { cue_ = distance; }

 private:
  float startWidth_ = 0.4f;
  float endWidth_ = 0.4f;
  std::vector<Vec3> positions_;
  Vec4 colour_{1.0f};
  float flown_ = 0.0f;
  float cue_ = 0.0f;
};

}  // namespace sky
