// Triangles of a line renderer's ribbon: flat, facing up, with round joins and ends; for a
// renderer's line smoothed, with each corner's distance along the path for its shading.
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

  // A renderer's ribbon as it is drawn: through its points with the corners cut (so a hand's
  // wobble draws a smooth curve), round at the ends and wherever it turns sharply; `along`
  // holds each vertex's distance along the path.
  struct Shaded {
    std::vector<Vec3> vertices;
    std::vector<float> along;
  };
  static Shaded buildShaded(const LineRenderer& line, float lift = 0.0f);
  // The points with every corner cut twice (Chaikin); the ends stay where they are.
  static std::vector<Vec3> smoothed(const std::vector<Vec3>& points);
  // The colour of the ribbon at `along`: faded out behind `flown` (over kFadeLength), and
  // lighter in the short glints spaced kCueSpacing apart that `cue` has moved along it.
  static Vec4 shade(const Vec4& colour, float along, float flown, float cue);
  static constexpr float kFadeLength = 1.2f;
  static constexpr float kCueSpacing = 1.8f;
  static constexpr float kCueLength = 0.45f;
  // The width at `distance` along a path `length` long.
  static float widthAt(float distance, float length, float startWidth, float endWidth);
};

}  // namespace sky
