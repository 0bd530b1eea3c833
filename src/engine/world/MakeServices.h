// Makes a world's services: all of them from a world's options (tests, tools, the solver),
// or the rest of them after the caller made the device's own (the program's session).
#pragma once

#include "engine/core/Services.h"
#include "engine/core/World.h"

namespace sky {

// Every service, each field of `options` left empty standing for its default.
Services makeServices(WorldOptions options);
// Adds the ad network (seeded from `services.random`) and the frame's services to a bundle
// whose log, stores, clock, random, device, sound and texts are made.
void addFrameServices(Services& services);

}  // namespace sky
