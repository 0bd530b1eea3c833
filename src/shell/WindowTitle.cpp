/*
 * Builds the title from the current canvas; levelNum counts from zero, so 6 shows as "Level 7".
 */
#include "shell/WindowTitle.h"

#include "shell/Canvas.h"

namespace sky {

std::string windowTitle() {
  const Canvas* canvas = Canvas::canvasInhere.get();
  return canvas ? "Skylanes \u2014 Level " + std::to_string(canvas->levelNum + 1) : std::string("Skylanes");
}

}  // namespace sky
