// The command line's checks and its refusals: every value is checked before anything starts,
// and a bad command line gets one line in plain words on stderr and exit status 2. Each
// option's name, help and check come from the table a recording's headers are checked by.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/RunOptions.h"

namespace sky::cli {

constexpr int kBadCommandLine = 2;

// The table's check of a value, as CLI11 runs it: "--level must be a whole number from 1 to ...".
CLI::Validator validator(const ValueCheck& check);
// One of the five interface languages, by name or code: "English" or "en", "Chinese" or "zh",
// "Arabic" or "ar", "Indonesian" or "id", "Portuguese" or "pt" (any case).
CLI::Validator language();
// The language's index as the game stores it (0 English ... 4 Portuguese); -1 when unknown.
int languageIndex(const std::string& text);

// The table's option `name` of `command` (the subcommand's full name, empty for the program's
// own), bound to `value`, with its help and its check.
template <class T>
CLI::Option* add(CLI::App& app, T& value, std::string_view name, std::string_view command = {}) {
  const RunOption& option = runOption(name, command);
  CLI::Option* added = app.add_option(std::string(option.name), value, std::string(option.help));
  if (!option.argument.empty()) added->type_name(std::string(option.argument));
  if (option.check.kind != ValueCheck::Kind::None) added->check(validator(option.check));
  return added;
}
// The same for a flag.
CLI::Option* addFlag(CLI::App& app, bool& value, std::string_view name);
// The table's subcommand `name` ("levels show") below `parent`.
CLI::App* addCommand(CLI::App& parent, std::string_view name);

// Parses; -1 when the run goes on, else the status to exit with: 0 after --help, --version or
// the hidden --man-page (printed on stdout), 2 after a refusal (one line on stderr).
int parse(CLI::App& app, int argc, char** argv);

}  // namespace sky::cli
