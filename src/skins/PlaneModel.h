// The eighteen plane skins as composite models: each a different shape and
// livery, all painted mostly in the plane's colour so the colour reads at a glance.
#pragma once

#include "platform/core/Math.h"

namespace sky {

class GameObject;
class World;

inline constexpr int kSkinCount = 18;

// Adds the model parts of skin `skin` (0..17) below `plane`, nose along +z.
// The last part added is the fuselage, which stays on the plane when it breaks apart.
void buildPlaneModel(World& world, GameObject& plane, int skin, const Vec4& colour);

}  // namespace sky
