/*
 * Tells whether an item would show; graphic must be set unless the rectangle is empty.
 */
#include "engine/ui/DrawItem.h"

#include "engine/ui/Graphic.h"

namespace sky {

bool DrawItem::visible() const { return rect.size.x > 0.0f && rect.size.y > 0.0f && graphic->alpha() * alpha > 0.0f &&
         zoom > 0.0f; }

}  // namespace sky
