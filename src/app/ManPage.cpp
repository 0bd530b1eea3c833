/*
 * Walks a CLI11 command tree and writes it out as roff text. One pass over the tree gives a
 * synopsis line for each runnable command, and a second gives each command its own section with
 * arguments and options. Both passes recurse, carrying the command path down as a growing string,
 * and append to one stream, so the order of the calls is the order of the page. Text taken from
 * the tree goes through one escaping function before any font markup is put round it. The passages
 * on environment and files are fixed text that must be edited by hand.
 */
#include "app/ManPage.h"

#include <sstream>
#include <vector>

namespace sky::cli {

namespace {

// Text as roff reads it: backslashes and minus signs kept, no line taken for a request.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Escaping goes character by character into a new string, so the backslashes it adds are never
    // escaped again.
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else if (c == '\n') out += "\n.br\n";
    else out += c;
  }
  std::string safe;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // The break goes before a line, not after it, so the result has no trailing newline and
    // callers add their own.
    if (!safe.empty()) safe += '\n';
    // A leading dot or quote would make the line a request and lose its words: ".5 s" becomes
    // "\&.5 s", which prints as written. The .br lines put in above stay requests. This must
    // follow the escaping, which would spoil the backslash of "\&".
    if (!line.empty() && (line[0] == '.' || line[0] == '\'') && line != ".br") safe += "\\&";
    safe += line;
  }
  return safe;
}

bool isHelp(const CLI::App& app, const CLI::Option* option) { return option == app.get_help_ptr(); }

// "--level 1..1000000000" or "-h, --help", as --help names them.
std::string optionTerm(const CLI::Option& option) {
  std::string names = option.get_name(false, true);
  std::string term;
  // For "-h,--help" (9 characters) the pieces start at 0 and 3; the last sets `at` to 10, past the
  // size, which ends the loop.
  for (std::size_t at = 0; at <= names.size();) {
    std::size_t comma = names.find(',', at);
    if (comma == std::string::npos) comma = names.size();
    term += (term.empty() ? "" : ", ") + ("\\fB" + roff(names.substr(at, comma - at)) + "\\fR");
    at = comma + 1;
  }
  if (option.get_type_size() != 0 && !option.get_type_name().empty())
    term += " \\fI" + roff(option.get_type_name()) + "\\fR";
  return term;
}

// "level..." or "[dir]": a positional as the synopsis shows it.
std::string positionalWord(const CLI::Option& option) {
  std::string word = "\\fI" + roff(option.get_name(true, false)) + "\\fR";
  // The dots go on before the brackets, so an optional list reads "[level...]".
  if (option.get_expected_max() == CLI::detail::expected_max_vector_size) word += "...";
  return option.get_required() ? word : "[" + word + "]";
}

// Options with an empty group are hidden from --help, and so left out here. The help flag is kept
// only for the top program; otherwise it would be repeated under each command.
std::vector<const CLI::Option*> shown(const CLI::App& app, bool positional) {
  return app.get_options([&](const CLI::Option* o) {
    return !o->get_group().empty() && o->get_positional() == positional && !(app.get_parent() && isHelp(app, o));
  });
}

void describeOptions(std::ostringstream& out, const CLI::App& app) {
  for (const CLI::Option* option : shown(app, false))
    out << ".TP\n" << optionTerm(*option) << "\n" << roff(option->get_description()) << "\n";
}

// Each command below `app` ("skylanes levels check"), with its arguments and options.
void describeCommands(std::ostringstream& out, const CLI::App& app, const std::string& path) {
  // CLI11's get_subcommands without a filter returns just the commands parsed from the command
  // line; the always-true filter gives all that are defined.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    const std::string name = path + " " + sub->get_name();
    const bool leaf = sub->get_subcommands([](const CLI::App*) { return true; }).empty();
    out << ".SS\n\\fB" << roff(name) << "\\fR";
    for (const CLI::Option* positional : shown(*sub, true)) out << " " << positionalWord(*positional);
    if (!shown(*sub, false).empty()) out << " [\\fIoptions\\fR]";
    if (!leaf) out << " \\fIcommand\\fR";
    out << "\n" << roff(sub->get_description()) << "\n";
    for (const CLI::Option* positional : shown(*sub, true))
      out << ".TP\n\\fI" << roff(positional->get_name(true, false)) << "\\fR\n"
          << roff(positional->get_description()) << "\n";
    describeOptions(out, *sub);
    // Passing `name` as the new path turns "skylanes levels" into "skylanes levels check" one
    // level down.
    describeCommands(out, *sub, name);
  }
}

void synopsis(std::ostringstream& out, const CLI::App& app, const std::string& path) {
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    const std::string name = path + " " + sub->get_name();
    // A command that only groups others gets no line of its own; the recursion below still reaches
    // its children.
    if (sub->get_subcommands([](const CLI::App*) { return true; }).empty()) {
      out << ".br\n\\fB" << roff(name) << "\\fR";
      for (const CLI::Option* positional : shown(*sub, true)) out << " " << positionalWord(*positional);
      if (!shown(*sub, false).empty()) out << " [\\fIoptions\\fR]";
      out << "\n";
    }
    synopsis(out, *sub, name);
  }
}

}  // namespace

std::string manPage(const CLI::App& app, const std::string& program, const std::string& version) {
  std::string upper;
  for (char c : program) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  // "Skylanes: draw a path ..." names the game first; the name line says it once.
  std::string summary = app.get_description();
  // In "Skylanes: draw", the colon is at 8, so the summary starts at 10. A colon at 24 or later is
  // taken as part of the sentence and kept.
  if (const auto colon = summary.find(": "); colon != std::string::npos && colon < 24) summary = summary.substr(colon + 2);
  if (!summary.empty() && summary.back() == '.') summary.pop_back();

  std::ostringstream out;
  // The quotes keep program and version together as one argument of .TH; the empty pair leaves the
  // date blank.
  out << ".TH " << upper << " 6 \"\" \"" << roff(program + " " + version) << "\" \"Games\"\n";
  out << ".SH NAME\n" << roff(program) << " \\- " << roff(summary) << "\n";
  out << ".SH SYNOPSIS\n\\fB" << roff(program) << "\\fR [\\fIoptions\\fR]\n";
  synopsis(out, app, program);
  out << ".SH DESCRIPTION\n" << roff(app.get_description()) << "\n";
  out << ".PP\nThe mouse, or the first touch, is the finger: press on a plane, drag a path to the landing "
         "strip of its colour and let go; every plane then flies its path at once.\n";
  out << ".SH OPTIONS\n";
  describeOptions(out, app);
  out << ".SH COMMANDS\n";
  describeCommands(out, app, program);
  // These literals bypass roff(), so minus signs in option names are escaped by hand and no line
  // of prose may start with a dot or a quote.
  out << ".SH ENVIRONMENT\n"
         ".TP\n\\fBSKYLANES_DATA_DIR\\fR\nOne folder for every file the game writes, as \\fB\\-\\-data\\-dir\\fR.\n"
         ".TP\n\\fBSKYLANES_ASSETS_DIR\\fR\nThe folder of the game's levels and texts, instead of the installed "
         "one.\n"
         ".TP\n\\fBXDG_DATA_HOME\\fR, \\fBXDG_CACHE_HOME\\fR, \\fBXDG_STATE_HOME\\fR\nWhere progress, caches and "
         "the log go when no data folder is given.\n";
  out << ".SH FILES\n"
         ".TP\n\\fI~/.local/share/skylanes/skylanes.db\\fR\nThe player's progress and settings.\n"
         ".TP\n\\fI~/.cache/skylanes/\\fR\nCompiled shader programs and synthesised sounds; safe to delete.\n"
         ".TP\n\\fI~/.local/state/skylanes/skylanes.log\\fR\nThe diagnostic log.\n";
  return out.str();
}

}  // namespace sky::cli
