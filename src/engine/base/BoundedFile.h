// Reads a whole file that must be small: a level, a touch script, user-dirs.dirs. A folder,
// anything else that is not a regular file (a FIFO, /dev/zero), an unreadable file or one
// longer than the bound is refused with a reason, without waiting on it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace sky {

// True with the file's bytes in `text`; false with why in `problem` ("cannot be read",
// "is a folder, not a file", "is not a regular file (...)", "is longer than N bytes").
bool readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                     std::string& problem);

}  // namespace sky
