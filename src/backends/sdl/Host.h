// What the program's host adds around the window: on the desktop, little; in the browser the
// page, which keeps the saves in IndexedDB and hands the files the player keeps (F12
// pictures, F9 replays) to the browser as downloads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace sky {

class Stores;

namespace host {

// A screen to open a window on: X11, Wayland or an SDL video driver chosen on purpose (SDL
// would otherwise fall back to an invisible window); in the page, its canvas.
bool hasScreen();
// Whether the game is made on a second thread while the window opens (the desktop's tenth of
// a second); the page makes it on its own thread, which is the one its file system lives on.
bool makesGameBesideWindow();
// From now on each committed write of `stores` is copied to where it lasts (the page's
// IndexedDB); on the desktop the files already are where they last.
void keepStores(Stores& stores);
// Before a frame is drawn: the writes its steps committed are where they last. The page waits
// for their copy to IndexedDB, so what the player has been shown survives a killed browser;
// on the desktop a committed write already is on disk.
void settleSaves();
// A file the player asked to keep, just written: the page offers it as a download.
void offerFile(const std::filesystem::path& file);
// What the interface shows now, as `ui show` prints it: the page hands it to its scripts (the
// browser test taps where the game says its items are); the desktop has `ui show` instead.
void publishInterface(std::function<std::string()> report);

}  // namespace host
}  // namespace sky
