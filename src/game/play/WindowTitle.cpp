/*
 * Builds the title from localised texts, adding the level when a Canvas exists.
 */
#include "game/play/WindowTitle.h"

#include "engine/core/World.h"
#include "engine/text/Localisation.h"
#include "game/play/Canvas.h"

namespace sky {

std::string windowTitle(World& world) {
  const Localisation& texts = world.localisation();
  std::string title = texts.text("gameName");
  // The number shown is one higher than levelNum: 6 reads as 7.
  if (const Canvas* canvas = Canvas::canvasInhere.get())
    title += " \u2014 " + texts.text("level") + " " + std::to_string(canvas->levelNum + 1);
  return title;
}

}  // namespace sky
