// The manual page, skylanes(6), written from the program's own option table, so it always
// says what --help says: each option and command with its value and its words.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace sky::cli {

// The page in roff (man macros) for `program` (the command's name) at `version`.
std::string manPage(const CLI::App& app, const std::string& program, const std::string& version);

}  // namespace sky::cli
