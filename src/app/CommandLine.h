// The command line's checks and its refusals: every value is checked before anything starts,
// and a bad command line gets one line in plain words on stderr and exit status 2.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace sky::cli {

constexpr int kBadCommandLine = 2;

// A whole number from `low` to `high`: "--level must be a whole number from 1 to 1000000000".
CLI::Validator wholeNumber(long long low, long long high);
// Any whole number an unsigned 64-bit value holds (a seed).
CLI::Validator anyWholeNumber();
// A number (decimals allowed) from `low` to `high`, in `unit` ("seconds") if given.
CLI::Validator number(double low, double high, const std::string& unit = "");
// A local date-time as the game stores it: "2026-12-31 23:59:50".
CLI::Validator dateTime();
// A window size in pixels, WxH: "--size must be WxH such as 540x1080".
CLI::Validator windowSize();
// One of the five interface languages, by name or code: "English" or "en", "Chinese" or "zh",
// "Arabic" or "ar", "Indonesian" or "id", "Portuguese" or "pt" (any case).
CLI::Validator language();
// The language's index as the game stores it (0 English ... 4 Portuguese); -1 when unknown.
int languageIndex(const std::string& text);

// Parses; -1 when the run goes on, else the status to exit with: 0 after --help or --version
// (printed on stdout), 2 after a refusal (one line on stderr).
int parse(CLI::App& app, int argc, char** argv);

}  // namespace sky::cli
