#include "game/scenes/StartupScene.h"

#include "engine/core/World.h"
#include "engine/render/Colour.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/UiKit.h"
#include "game/scenes/Loading.h"
#include "game/state/StoredKeys.h"

namespace sky {

void buildStartupScene(World& w) {
  // The stored language from the first frame: the level scene applies it again at its start.
  const int stored = keys::read(w.settings(), keys::CurrentLanguage);
  const bool known = stored >= 0 && stored < static_cast<int>(Localisation::kLanguages.size());
  w.localisation().setLanguage(Localisation::kLanguages[known ? static_cast<std::size_t>(stored) : 0]);
  GameObject& root = w.createObject("Loading");
  ui::screenCanvas(root);
  ui::image(root, "Background", ui::stretch(), "", hexColour(0x7CC8F0));
  // Placed about the middle a fixed distance apart: on a wide screen the canvas is short, and
  // the turning spinner keeps clear of the text below it.
  ui::label(root, "Title", ui::at({0.5f, 0.5f}, {0, 200}, {900, 200}), "gameName", "", 120, hexColour(0xFFFFFF),
            TextAlignment::MiddleCenter);
  ui::image(root, "Spinner", ui::at({0.5f, 0.5f}, {0, -110}, {160, 160}), "icon/loading", hexColour(0xFFFFFF));
  ui::label(root, "LoadingText", ui::at({0.5f, 0.5f}, {0, -260}, {600, 80}), "loading", "", 44, hexColour(0xFFFFFF),
            TextAlignment::MiddleCenter);
  root.addComponent<Loading>();
}

}  // namespace sky
