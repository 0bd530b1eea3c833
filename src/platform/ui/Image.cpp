/*
 * Limits an image's fill to 0..1 and sizes the image to its picture, leaving the size alone when
 * no sprite is active.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/WorldServices.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace sky {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::setNativeSize() {
  const std::string& picture = activeSprite();
  if (picture.empty()) return;
  RectTransform& rt = rectTransform();
  // The anchors are brought together first, so that the size delta alone gives the size.
  rt.setAnchorMax(rt.anchorMin());
  rt.setSizeDelta(services().events->pictureSizes().get(picture));
}

}  // namespace sky
