#include "engine/store/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/base/BoundedFile.h"

namespace sky {

namespace {

constexpr std::size_t kUserDirsBytes = 64 * 1024;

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

// An XDG base folder: the variable when it is an absolute path (the rules ignore a relative
// one), else the default below the home folder.
std::filesystem::path xdgHome(const char* variable, const std::filesystem::path& underHome) {
  if (auto value = environment(variable); value && value->is_absolute()) return *value;
  return homeDir() / underHome;
}

// A value of user-dirs.dirs: "$HOME/Pictures" or an absolute path, in double quotes.
std::optional<std::filesystem::path> userDirValue(std::string value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.rfind("$HOME", 0) == 0) return homeDir().string() + value.substr(5);
  if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> picturesDir() {
  std::optional<std::filesystem::path> found;
  if (auto fromEnvironment = environment("XDG_PICTURES_DIR"))
    found = userDirValue(fromEnvironment->string());
  if (!found) {
    // A small file: read bounded, so a link to /dev/zero or a huge file costs nothing.
    std::string text, unread;
    readBoundedFile(xdgHome("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs", kUserDirsBytes, text, unread);
    std::istringstream file(text);
    for (std::string line; std::getline(file, line);) {
      const std::string key = "XDG_PICTURES_DIR=";
      const auto start = line.find_first_not_of(" \t");
      if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
      found = userDirValue(line.substr(start + key.size()));
    }
  }
  std::error_code error;
  if (!found || (*found / "").lexically_normal() == (homeDir() / "").lexically_normal() || !std::filesystem::is_directory(*found, error))
    return std::nullopt;
  return found;
}

DataFolders resolveDataFolders(const std::optional<std::filesystem::path>& commandLineOverride) {
  std::optional<std::filesystem::path> together;
  if (commandLineOverride && !commandLineOverride->empty())
    together = *commandLineOverride;
  else if (auto fromEnvironment = environment("SKYLANES_DATA_DIR"))
    together = *fromEnvironment;
  if (together) return {*together, *together, *together, *together};
  DataFolders folders;
  folders.data = xdgHome("XDG_DATA_HOME", ".local/share") / "skylanes";
  folders.cache = xdgHome("XDG_CACHE_HOME", ".cache") / "skylanes";
  folders.state = xdgHome("XDG_STATE_HOME", ".local/state") / "skylanes";
  folders.screenshots = picturesDir().value_or(folders.data);
  return folders;
}

std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& commandLineOverride) {
  if (commandLineOverride && !commandLineOverride->empty()) return *commandLineOverride;
  if (auto fromEnvironment = environment("SKYLANES_DATA_DIR")) return *fromEnvironment;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "skylanes";
  return homeDir() / ".local" / "share" / "skylanes";
}

}  // namespace sky

namespace sky {

bool prepareDataDir(const std::filesystem::path& dir, std::string& problem) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), error);
  error.clear();
  const bool made = fs::create_directory(dir, error);
  if (error) {
    problem = error.message();
    return false;
  }
  if (made) {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, error);
    return true;
  }
  // An existing folder of the game's own loses what others may do in it; the owner's own
  // rights stay as the player set them (a 0500 folder is not made writable).
  bool ours = false;
  for (const char* name : {"skylanes.db", "skylanes.log", "skylanes.lock", "shaders", "sounds"})
    ours = ours || fs::exists(dir / name, error);
  if (ours) fs::permissions(dir, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  return true;
}

std::string linkedFolderNote(const std::filesystem::path& dir) {
  struct stat link {};
  if (::lstat(dir.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {};
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(dir, error);
  struct stat folder {};
  const bool found = !error && ::stat(target.c_str(), &folder) == 0;
  std::string note = "the folder " + dir.string() + " is a link to " + (found ? target.string() : "nothing");
  if (found && folder.st_uid != ::getuid())
    note += ", a folder of another user (uid " + std::to_string(folder.st_uid) + "), who can read and change what the game keeps there";
  return note;
}

void makePrivateFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (fd < 0) return;  // the caller's own open reports why
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  ::close(fd);
}

}  // namespace sky
