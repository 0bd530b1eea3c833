// Shared by tween handles and the manager: where a tween stands and how it ends.
#pragma once

#include "engine/core/Tween.h"

namespace sky::tween_detail {

// Length of the whole run in seconds; negative when it loops for ever.
double totalLength(const TweenState& s);
// Sets the target's value for the tween's current position.
void applyPosition(TweenState& s);
// Jumps to the end, runs the completion callback, and ends or parks the tween.
void finish(TweenState& s);

}  // namespace sky::tween_detail
