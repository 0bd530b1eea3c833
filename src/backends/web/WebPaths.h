// Where the page's files are in its file system: the game's assets and fonts come with the
// page (packed at build time), the saves folder is kept in the browser's IndexedDB.
#pragma once

namespace sky::web {

inline constexpr const char* kAssetsDir = "/assets";
inline constexpr const char* kFontsDir = "/fonts";
inline constexpr const char* kSavesDir = "/saves";

}  // namespace sky::web
