// The game's interface pictures as vector pictures: coin, key, gift box, shop bag, gear,
// mission scroll, pointing hand, advert badge, buttons, switches and the daily cards. The
// program hands them to the picture library, which draws them.
#pragma once

#include <vector>

#include "engine/render/VectorPicture.h"

namespace sky {

// Every icon by its resource name ("icon/coin"), each with its box and its own size.
const std::vector<NamedPicture>& gameIcons();

}  // namespace sky
