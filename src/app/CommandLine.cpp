#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "backends/sdl/WindowOptions.h"
#include "engine/device/DateTimeText.h"

namespace sky::cli {

namespace {

// A value as quoted back in a message: cut short, so a huge one makes a short message.
std::string cut(const std::string& text) {
  return text.size() <= 40 ? text : text.substr(0, 40) + "...";
}

std::string got(const std::string& text) { return " (got '" + cut(text) + "')"; }

// "1000000000" rather than "1e+09".
std::string plain(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

// CLI11's own words for what it refuses, put plainly.
std::string plainWords(const CLI::App& app, const CLI::ParseError& e) {
  std::string text = e.what();
  // What was not taken, in the order it was typed (CLI11 lists it backwards).
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    std::string extras;
    for (const std::string& word : app.remaining(true)) extras += (extras.empty() ? "" : " ") + cut(word);
    if (!extras.empty()) return "not an option or value it takes: " + extras;
  }
  // A check of ours: "--level: must be ..." reads as "--level must be ...".
  if (const auto at = text.find(": must be "); at != std::string::npos) return text.replace(at, 1, "");
  for (const char* prefix : {"The following arguments were not expected: ", "The following argument was not expected: "})
    if (text.rfind(prefix, 0) == 0) return "not an option or value it takes: " + text.substr(std::string(prefix).size());
  if (text.find(" required ") != std::string::npos && text.find(" missing") != std::string::npos)
    return text.substr(0, text.find(':')) + " needs a value";
  if (text == "A subcommand is required") return "a subcommand is missing";
  if (text.rfind("Could not convert: ", 0) == 0) return text.substr(19) + " is not a value it takes";
  return text;
}

}  // namespace

CLI::Validator wholeNumber(long long low, long long high) {
  const std::string range = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        long long value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || fault != std::errc() || end != text.data() + text.size() || value < low || value > high)
          return "must be " + range + got(text);
        return {};
      },
      std::to_string(low) + ".." + std::to_string(high));
}

CLI::Validator anyWholeNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        unsigned long long value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || fault != std::errc() || end != text.data() + text.size())
          return "must be a whole number from 0 to 18446744073709551615" + got(text);
        return {};
      },
      "N");
}

CLI::Validator number(double low, double high, const std::string& unit) {
  const std::string range = (unit.empty() ? "a number" : unit) + " from " + plain(low) + " to " + plain(high);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0.0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || fault != std::errc() || end != text.data() + text.size() || !(value >= low) ||
            !(value <= high))
          return "must be " + range + got(text);
        return {};
      },
      unit.empty() ? "NUMBER" : "SECONDS");
}

CLI::Validator dateTime() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (parseDateTime(text)) return {};
        return "must be a local date-time \"YYYY-MM-DD HH:MM:SS\" such as \"2026-12-31 23:59:50\"" + got(text);
      },
      "\"YYYY-MM-DD HH:MM:SS\"");
}

CLI::Validator windowSize() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int width = 0, height = 0;
        if (parseWindowSize(text, width, height)) return {};
        return "must be WxH such as 540x1080" + got(text);
      },
      "WxH");
}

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
        return "must be English, Chinese, Arabic, Indonesian or Portuguese (or en, zh, ar, id, pt)" + got(text);
      },
      "LANGUAGE");
}

int parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return -1;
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
