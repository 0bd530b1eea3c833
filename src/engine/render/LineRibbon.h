// Triangles of a line renderer's ribbon: flat, facing up, with round joins and ends.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace sky {

class LineRenderer;

class LineRibbon {
 public:
  // Every three points are one triangle, counter-clockwise seen from above. The ribbon lies at
  // the height of its points plus `lift`; its width goes from `startWidth` to `endWidth` along
  // the path's length. Fewer than one point gives nothing; one point gives a round dot.
  static std::vector<Vec3> build(const std::vector<Vec3>& points, float startWidth, float endWidth,
                                 float lift = 0.0f, int roundSegments = 12);
  static std::vector<Vec3> build(const LineRenderer& line, float lift = 0.0f);
  // The width at `distance` along a path `length` long.
  static float widthAt(float distance, float length, float startWidth, float endWidth);
};

}  // namespace sky
