// Where the game keeps its database and log: the --data-dir option, else SKYLANES_DATA_DIR,
// else $XDG_DATA_HOME/skylanes, else ~/.local/share/skylanes. Empty values count as unset.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sky {

std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& commandLineOverride);

// The game's files are private to the player: the data folder is made 0700 (and an existing
// one that already holds the game's files is tightened to it), whatever the umask. False,
// with why in `problem`, when the folder cannot be made.
bool prepareDataDir(const std::filesystem::path& dir, std::string& problem);

// Makes `file` (created empty if missing) readable and writable by its owner only.
void makePrivateFile(const std::filesystem::path& file);

}  // namespace sky
