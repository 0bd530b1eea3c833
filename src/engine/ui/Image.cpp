/*
 * Limits the fill share and fits the rectangle to the active picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/WorldServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace sky {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::setNativeSize() {
  const std::string& picture = activeSprite();
  if (picture.empty()) return;
  RectTransform& rt = rectTransform();
  // With equal anchors the anchor box has no extent, so the size delta set next is the whole size.
  rt.setAnchorMax(rt.anchorMin());
  rt.setSizeDelta(services().events->pictureSizes().get(picture));
}

}  // namespace sky
