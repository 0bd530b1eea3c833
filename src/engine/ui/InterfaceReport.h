// What the interface puts on screen now, as JSON: every shown item of every canvas with its
// path, window rectangle, label text and whether it can be pressed (`ui show`, scripts).
#pragma once

#include <nlohmann/json.hpp>

namespace sky {

class World;

// {"window": {width, height}, "scene": name, "items": [...]}, items in drawing order (later
// ones on top). An item is an object with a picture or label that draws something
// (DrawItem::visible) inside the window and any mask above it. Each has "path" (names from
// its canvas's root, joined by "/"), "name", "rect" (window pixels: x, y of the top-left
// corner from the window's top left, width, height), "text" (what its label shows, when it
// has one) and "interactable" (buttons and toggles only).
nlohmann::ordered_json reportInterface(World& world);

}  // namespace sky
