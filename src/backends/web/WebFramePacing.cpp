// In the page the program hands the browser its thread between frames: it resumes at the
// browser's next animation frame (Asyncify keeps the frame loop's stack meanwhile), so it
// draws at the display's rate and not at all in a hidden tab.
#include "backends/sdl/FramePacing.h"

#include <emscripten.h>

EM_JS(void, skylanes_next_animation_frame, (), {
  if (Module.skylanesPage) Module.skylanesPage.framesShown++;  // the frame just drawn is shown
  Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
});

namespace sky {

void waitForNextFrame(std::uint64_t, std::uint64_t) {
  skylanes_next_animation_frame();
}

}  // namespace sky
