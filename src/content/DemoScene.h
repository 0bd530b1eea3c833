// A small scene that shows the engine running with no window: planes that
// bob on yoyo tweens, a routine that counts seconds, and a delayed landing.
#pragma once

#include <functional>
#include <string>

namespace sky {

class World;

// Registers the demo scene and returns its index; `say` receives one line per event.
int registerDemoScene(World& world, std::function<void(const std::string&)> say);

}  // namespace sky
