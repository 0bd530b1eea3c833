// Where the game keeps its database and log: the --data-dir option, else SKYLANES_DATA_DIR,
// else $XDG_DATA_HOME/skylanes, else ~/.local/share/skylanes. Empty values count as unset.
#pragma once

#include <filesystem>
#include <optional>

namespace sky {

std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& commandLineOverride);

}  // namespace sky
