// Clips the elements below its object to its rectangle, for drawing and for
// pointer hits: the viewport of a scroll view hides and shields what is outside.
#pragma once

#include "engine/core/Component.h"

namespace sky {

class RectMask : public Component {};

}  // namespace sky
