/*
 * Builds CLI11 options and subcommands from the shared option table, then runs the parse and turns
 * its outcome into an exit status. Options and commands have to be added to the app before it is
 * parsed. A validator answers with an empty text to accept a value; any other text comes back as a
 * CLI11 error, which is reworded into one line for stderr.
 */
#include "app/CommandLine.h"

#include <iostream>
#include <stdexcept>

#include "app/ManPage.h"
#include "engine/base/QuotedText.h"

namespace sky::cli {

namespace {

// CLI11's own words for what it refuses, put plainly.
std::string plainWords(const CLI::App& app, const CLI::ParseError& e) {
  std::string text = e.what();
  // What was not taken, in the order it was typed (CLI11 lists it backwards).
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    // Words left over by subcommands count too, hence the recursive call. If none are listed, the
    // message prefixes below still get their turn.
    std::string extras;
    for (const std::string& word : app.remaining(true)) extras += (extras.empty() ? "" : " ") + cutShort(word);
    if (!extras.empty()) return "not an option or value it takes: " + extras;
  }
  // A check of ours: "--level: must be ..." reads as "--level must be ...".
  if (const auto at = text.find(": must be "); at != std::string::npos) return text.replace(at, 1, "");
  for (const char* prefix : {"The following arguments were not expected: ", "The following argument was not expected: "})
    if (text.rfind(prefix, 0) == 0) return "not an option or value it takes: " + cutShort(text.substr(std::string(prefix).size()));
  // For example, "--level: 1 required INT missing" becomes "--level needs a value".
  if (text.find(" required ") != std::string::npos && text.find(" missing") != std::string::npos)
    return cutShort(text.substr(0, text.find(':'))) + " needs a value";
  if (text == "A subcommand is required") return "a subcommand is missing";
  if (text.rfind("Could not convert: ", 0) == 0) return cutShort(text.substr(19)) + " is not a value it takes";
  // Anything else of CLI11's may quote what was typed: cut, as every quoted value is.
  return cutShort(text, 4 * kQuotedCharacters);
}

}  // namespace

// The lambda holds its own copy of the check, since CLI11 runs it later, during the parse.
CLI::Validator validator(const ValueCheck& check) {
  return CLI::Validator([check](std::string& text) { return valueFault(check, text); }, "");
}

CLI::Option* addFlag(CLI::App& app, bool& value, std::string_view name) {
  const RunOption& option = runOption(name);
  return app.add_flag(std::string(option.name), value, std::string(option.help));
}

CLI::App* addCommand(CLI::App& parent, std::string_view name) {
  for (const RunCommand& command : runCommands())
    if (command.name == name) {
      // The table is searched by full name, but CLI11 wants only the last word: "levels show" is
      // added as "show", so `parent` must already be the "levels" command.
      const auto blank = name.rfind(' ');
      const std::string_view own = blank == std::string_view::npos ? name : name.substr(blank + 1);
      return parent.add_subcommand(std::string(own), std::string(command.help));
    }
  throw std::logic_error("no command " + std::string(name) + " in the table");
}

// Both arrays keep the order of the stored index, so "AR" and "Arabic" each give 2. Only A to Z
// are lowered, whatever the locale.
int languageIndex(const std::string& text) {
  static constexpr const char* kCodes[] = {"en", "zh", "ar", "id", "pt"};
  static constexpr const char* kNames[] = {"english", "chinese", "arabic", "indonesian", "portuguese"};
  std::string lower;
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (int i = 0; i < 5; ++i)
    if (lower == kCodes[i] || lower == kNames[i]) return i;
  return -1;
}

CLI::Validator language() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (languageIndex(text) >= 0) return {};
        return "must be English, Chinese, Arabic, Indonesian or Portuguese (or en, zh, ar, id, pt) (got " + quotedCut(text) + ")";
      },
      "");
}

// Call it once per app: the flag added here stays bound to a local variable that ends with the
// call.
int parse(CLI::App& app, int argc, char** argv) {
  // The manual page is written from this same table when the program is built (skylanes.6).
  bool manual = false;
  // An empty group keeps the option out of the help.
  app.add_flag("--man-page", manual)->group("");
  try {
    app.parse(argc, argv);
    if (!manual) return -1;
    std::cout << manPage(app, "skylanes", SKYLANES_VERSION);
    // CLI11's help and version requests derive from ParseError, so they are caught first;
    // otherwise --help would be reported as a refusal with status 2.
    return 0;
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "skylanes: " << plainWords(app, e) << " (see skylanes --help)\n";
    return kBadCommandLine;
  }
}

}  // namespace sky::cli
