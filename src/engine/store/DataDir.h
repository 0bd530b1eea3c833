// Where the game keeps its database and log: the --data-dir option, else SKYLANES_DATA_DIR,
// else $XDG_DATA_HOME/skylanes, else ~/.local/share/skylanes. Empty values count as unset.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sky {

std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& commandLineOverride);

// Where each kind of file goes. With --data-dir (or SKYLANES_DATA_DIR) all of them are in that
// one folder; otherwise where the XDG rules put them: progress in $XDG_DATA_HOME/skylanes,
// caches (kept shader programs, clips) in $XDG_CACHE_HOME/skylanes, the log in
// $XDG_STATE_HOME/skylanes, screenshots in the pictures folder when there is one.
struct DataFolders {
  std::filesystem::path data;         // the stores, the lock, replays
  std::filesystem::path cache;        // shaders/ and sounds/
  std::filesystem::path state;        // skylanes.log
  std::filesystem::path screenshots;  // F12
};
DataFolders resolveDataFolders(const std::optional<std::filesystem::path>& commandLineOverride);

// The XDG pictures folder as `xdg-user-dir PICTURES` finds it ($XDG_PICTURES_DIR, else
// user-dirs.dirs in $XDG_CONFIG_HOME or ~/.config), when it is set, is not the home folder
// itself (the rules' way of turning it off) and exists.
std::optional<std::filesystem::path> picturesDir();

// The game's files are private to the player: the data folder is made 0700, whatever the
// umask, and an existing one that already holds the game's files loses the rights of group
// and others (never gaining any). False, with why in `problem`, when it cannot be made.
bool prepareDataDir(const std::filesystem::path& dir, std::string& problem);

// When `dir` itself is a link: one line saying where it leads, and whose folder that is
// when it is another user's; else empty.
std::string linkedFolderNote(const std::filesystem::path& dir);

// Makes `file` (created empty if missing) readable and writable by its owner only.
void makePrivateFile(const std::filesystem::path& file);

}  // namespace sky
