#include "platform/core/BoundedFile.h"

#include <fstream>
#include <system_error>

namespace sky {

bool readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                     std::string& problem) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    problem = "is a folder, not a file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return false;
  }
  // Reads one byte past the bound, so a longer file (or an endless device) is seen as such.
  text.assign(maxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    problem = "cannot be read";
    return false;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > maxBytes) {
    problem = "is longer than " + std::to_string(maxBytes) + " bytes";
    text.clear();
    return false;
  }
  return true;
}

}  // namespace sky
