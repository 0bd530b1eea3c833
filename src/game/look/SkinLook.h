// What each of the eighteen skins looks like: one table, read by the shop's slot pictures
// and preview, the gift and daily pictures (through the picture library the program hands
// it to) and the planes in the field, so all of them show the same skin.
#pragma once

#include <array>
#include <string>

#include "engine/render/PlaneLook.h"

namespace sky {

inline constexpr int kSkinCount = 18;

// The look of skin `skin` (0..17); a number out of range wraps round.
const PlaneLook& skinLook(int skin);
// Every skin's look, in skin order.
const std::array<PlaneLook, kSkinCount>& skinLooks();

// The name of skin `skin`'s picture: "planeImage/skin_" followed by the skin number + 1.
std::string skinPicture(int skin);

}  // namespace sky
