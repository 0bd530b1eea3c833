#include "engine/base/BoundedFile.h"

#include <algorithm>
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
  // Reads one byte past the bound, so a longer file (or an endless device) is seen as such;
  // a piece at a time, so a small file costs no more memory than it holds.
  constexpr std::size_t kPiece = 64 * 1024;
  const std::size_t limit = maxBytes + 1;
  text.clear();
  while (text.size() < limit) {
    const std::size_t had = text.size();
    const std::size_t want = std::min(kPiece, limit - had);
    text.resize(had + want);
    in.read(text.data() + had, static_cast<std::streamsize>(want));
    if (in.bad()) {
      problem = "cannot be read";
      text.clear();
      return false;
    }
    const auto got = static_cast<std::size_t>(in.gcount());
    text.resize(had + got);
    if (got < want) break;  // the end of the file
  }
  if (text.size() > maxBytes) {
    problem = "is longer than " + std::to_string(maxBytes) + " bytes";
    text.clear();
    return false;
  }
  return true;
}

}  // namespace sky
