/*
 * Each lookup starts from the object and stores nothing here; awake calls RectTransform::of only
 * to have a rectangle added.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"

namespace sky {

RectTransform& Graphic::rectTransform() { return RectTransform::of(gameObject()); }

UiCanvas* Graphic::canvas() const { return UiCanvas::of(gameObject()); }

void Graphic::awake() { RectTransform::of(gameObject()); }

}  // namespace sky
