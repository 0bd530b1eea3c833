#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {
constexpr float kSmallest = 1e-3f;  // keeps logarithms and divisions finite
}

void CanvasScaler::setReferenceResolution(Vec2 units) { reference_ = glm::max(units, Vec2(kSmallest)); }

void CanvasScaler::setMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

void CanvasScaler::setScaleFactor(float pixelsPerUnit) { constant_ = std::max(pixelsPerUnit, kSmallest); }

float CanvasScaler::scaleFor(Vec2 screenPixels) const {
  if (mode_ == Mode::ConstantPixelSize) return constant_;
  const Vec2 screen = glm::max(screenPixels, Vec2(kSmallest));
  // Blending in log space makes a screen twice as wide and half as tall come out even.
  const float logW = std::log2(screen.x / reference_.x);
  const float logH = std::log2(screen.y / reference_.y);
  return std::exp2(logW + (logH - logW) * match_);
}

}  // namespace sky
