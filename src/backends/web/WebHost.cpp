// The page as the program's host: the stores' folder is IndexedDB's (the page mounted it and
// read it back before the program started), copied back after each committed write, and no
// frame is drawn until that copy has completed; the page's script
// (tools/web/page/skylanes-page.js) does the copying and the downloads.
#include "backends/sdl/Host.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <atomic>
#include <string>
#include <utility>

#include "engine/store/Stores.h"

namespace {
std::atomic<bool> savesPending{false};
std::function<std::string()> interfaceReport;
std::string lastReport;

// Writes committed by another thread since the last call are copied to IndexedDB now.
void keepPendingSaves() {
  if (savesPending.exchange(false)) EM_ASM({ if (Module.skylanesKeepSaves) Module.skylanesKeepSaves(); });
}
}  // namespace

// The frame loop waits (Asyncify keeps its stack) until the page's copies to IndexedDB that
// are running or asked for have completed, or failed.
EM_JS(void, skylanes_wait_for_saves, (), {
  Asyncify.handleSleep(function(wakeUp) { Module.skylanesWhenSavesKept(wakeUp); });
});

// The page's scripts: Module.ccall('skylanes_interface', 'string') between two frames.
extern "C" EMSCRIPTEN_KEEPALIVE const char* skylanes_interface() {
  lastReport = interfaceReport ? interfaceReport() : "{}";
  return lastReport.c_str();
}

namespace sky::host {

bool hasScreen() { return true; }

bool makesGameBesideWindow() { return false; }

void keepStores(Stores& stores) {
  // An fsync in the page's file system copies the folder to IndexedDB from inside SQLite,
  // waiting there with no limit; the copy after each commit (and settleSaves) does it instead.
  stores.leaveSyncToListener();
  stores.onCommitted([] {
    if (emscripten_is_main_runtime_thread())
      EM_ASM({ if (Module.skylanesKeepSaves) Module.skylanesKeepSaves(); });
    else
      savesPending = true;  // the thread that makes the game: copied before the next frame, on the page's thread
  });
}

void settleSaves() {
  if (!emscripten_is_main_runtime_thread()) return;
  keepPendingSaves();
  if (EM_ASM_INT({ return Module.skylanesSavesInFlight && Module.skylanesSavesInFlight() ? 1 : 0; }))
    skylanes_wait_for_saves();
}

void offerFile(const std::filesystem::path& file) {
  const std::string path = file.string();
  MAIN_THREAD_EM_ASM({ if (Module.skylanesOfferFile) Module.skylanesOfferFile(UTF8ToString($0)); }, path.c_str());
}


void publishInterface(std::function<std::string()> report) { interfaceReport = std::move(report); }

}  // namespace sky::host
