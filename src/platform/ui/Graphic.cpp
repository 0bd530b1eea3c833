/*
 * Reaches a graphic's rectangle and canvas through its object; awake calls RectTransform::of only
 * to have one added.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

namespace sky {

RectTransform& Graphic::rectTransform() { return RectTransform::of(gameObject()); }

UiCanvas* Graphic::canvas() const { return UiCanvas::of(gameObject()); }

void Graphic::awake() { RectTransform::of(gameObject()); }

}  // namespace sky
