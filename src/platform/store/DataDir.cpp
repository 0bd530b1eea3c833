/*
 * Picks the data folder, creates it, and restricts it and single files to their owner.
 * resolveDataDir only works out a path from the first source that is set and creates nothing;
 * prepareDataDir then makes that folder.
 */
#include "platform/store/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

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
  // The strings of the entry live in buffer, so pw_dir is copied into a path before buffer goes.
  // If the lookup fails, the working folder is used.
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

namespace sky {

bool prepareDataDir(const std::filesystem::path& dir, std::string& problem) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Parent folders keep default permissions. An error here is dropped because a missing parent
  // makes create_directory below fail too, and that result decides.
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), error);
  error.clear();
  // False without an error means the folder was already there, which is how new and existing
  // folders are told apart.
  const bool made = fs::create_directory(dir, error);
  if (error) {
    problem = error.message();
    return false;
  }
  // An existing folder with neither file in it keeps its permissions, so a general folder given as
  // the data folder is not closed to its other users.
  const bool ours = made || fs::exists(dir / "skylanes.db", error) || fs::exists(dir / "skylanes.log", error);
  if (ours) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, error);
  return true;
}

void makePrivateFile(const std::filesystem::path& file) {
  // The mode here applies only to a newly created file, so fchmod sets it on an existing one.
  // O_NOFOLLOW makes the open fail on a symbolic link, leaving the link's target unchanged.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (fd < 0) return;  // the caller's own open reports why
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  ::close(fd);
}

}  // namespace sky
