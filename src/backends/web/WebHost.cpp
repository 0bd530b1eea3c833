// The page as the program's host: the stores' folder is IndexedDB's (the page mounted it and
// read it back before the program started), copied back after each committed write; the
// page's script (tools/web/page/skylanes.js) does the copying and the downloads.
#include "backends/sdl/Host.h"

#include <emscripten.h>

#include "engine/store/Stores.h"

namespace sky::host {

bool hasScreen() { return true; }

void keepStores(Stores& stores) {
  // Writes can come from the thread that makes the game; the file system is the page's.
  stores.onCommitted([] { MAIN_THREAD_ASYNC_EM_ASM({ if (Module.skylanesKeepSaves) Module.skylanesKeepSaves(); }); });
}

void offerFile(const std::filesystem::path& file) {
  const std::string path = file.string();
  MAIN_THREAD_EM_ASM({ if (Module.skylanesOfferFile) Module.skylanesOfferFile(UTF8ToString($0)); }, path.c_str());
}

}  // namespace sky::host
