/*
 * Passes window size parsing to readWindowSize and returns its result unchanged.
 */
#include "backends/sdl/WindowOptions.h"

#include "engine/base/WindowSize.h"

namespace sky {

bool parseWindowSize(std::string_view text, int& width, int& height) { return readWindowSize(text, width, height); }

}  // namespace sky
