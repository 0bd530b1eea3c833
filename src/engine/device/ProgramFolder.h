// The folder the running program's file is in, so an installed program finds the files
// installed beside it wherever its tree was put (a prefix, a moved staging tree).
#pragma once

#include <filesystem>

namespace sky {

// Symbolic links followed; empty when the system does not say.
std::filesystem::path programFolder();

}  // namespace sky
