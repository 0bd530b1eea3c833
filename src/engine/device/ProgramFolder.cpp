/*
 * Resolves the /proc/self/exe link to the program's path and returns its parent, or empty on
 * failure.
 */
#include "engine/device/ProgramFolder.h"

#include <system_error>

namespace sky {

std::filesystem::path programFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  return program.parent_path();
}

}  // namespace sky
