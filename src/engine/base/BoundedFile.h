// Reads a whole file that must be small: a level, a touch script. A folder, an unreadable
// file or one longer than the bound (such as /dev/zero) is refused with a reason.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace sky {

// True with the file's bytes in `text`; false with why in `problem` ("cannot be read",
// "is a folder", "is longer than N bytes").
bool readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                     std::string& problem);

}  // namespace sky
