// Easing curves: map the linear progress t in [0, 1] of a tween to its shaped progress.
#pragma once

namespace sky {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack };

float applyEase(Ease ease, float t);

}  // namespace sky
