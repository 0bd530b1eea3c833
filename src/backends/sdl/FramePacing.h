// The window's beat between display frames: on the desktop a wait until the frame's deadline
// (vsync paces a real display; this keeps the beat without one), in the page a return to the
// browser until its next animation frame (the page draws nothing while the program runs).
#pragma once

#include <cstdint>

namespace sky {

// `deadline` and `frequency` are SDL's performance counter's.
void waitForNextFrame(std::uint64_t deadline, std::uint64_t frequency);

}  // namespace sky
