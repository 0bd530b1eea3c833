// The page's side of the host (backends/sdl/Host.h): what its frame beat calls on the page's thread.
#pragma once

namespace sky::host {

// Writes committed by another thread since the last call are copied to IndexedDB now.
void keepPendingSaves();

}  // namespace sky::host
