/*
 * Stores the points of a path; reading outside the range gives the origin, and writing there
 * changes nothing.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace sky {

void LineRenderer::setPositionCount(int count) {
  // Negative counts become 0 before the cast, which would turn -1 into a huge size.
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vec3(0.0f));
}

bool LineRenderer::setPosition(int index, const Vec3& position) {
  if (index < 0 || index >= positionCount()) return false;
  positions_[static_cast<std::size_t>(index)] = position;
  return true;
}

Vec3 LineRenderer::position(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return positions_[static_cast<std::size_t>(index)];
}

}  // namespace sky
