#include "platform/store/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace sky {

namespace {

std::optional<std::filesystem::path> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

// $HOME, else the account's home from the password database, else the working folder.
std::filesystem::path homeDir() {
  if (auto home = environment("HOME")) return *home;
  std::string buffer(16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    return found->pw_dir;
  }
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& commandLineOverride) {
  if (commandLineOverride && !commandLineOverride->empty()) return *commandLineOverride;
  if (auto fromEnvironment = environment("SKYLANES_DATA_DIR")) return *fromEnvironment;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "skylanes";
  return homeDir() / ".local" / "share" / "skylanes";
}

}  // namespace sky
