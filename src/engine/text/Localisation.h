// The interface texts in the current language. Tables come from
// <folder>/<Language>.json, flat objects of key -> text. A missing text falls
// back to English, then to the key itself, with one log line per missing key.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sky {

class Localisation {
 public:
  using Report = std::function<void(const std::string&)>;
  using Listener = std::function<void(const std::string& language)>;
  using ListenerId = int;

  // The five languages, in index order: 0 English, 1 Chinese, 2 Arabic, 3 Indonesian, 4 Portuguese.
  static constexpr std::array<std::string_view, 5> kLanguages{"English", "Chinese", "Arabic", "Indonesian",
                                                              "Portuguese"};
  // Index of a language name, or -1.
  static int indexOf(std::string_view language);

  // No tables yet; English is current. `log` receives one line per problem.
  explicit Localisation(Report log = {});
  // Loads the table of every language from `folder`; a missing or broken file is logged.
  explicit Localisation(const std::filesystem::path& folder, Report log = {});

  // Replaces a language's table with a JSON text; false (and a log line naming
  // `source`) when it is not a flat object of texts. Entries that are not texts are skipped.
  bool loadTable(std::string_view language, std::string_view json, std::string_view source = "table");
  bool loadFile(std::string_view language, const std::filesystem::path& file);

  const std::string& language() const { return language_; }
  int languageIndex() const { return indexOf(language_); }
  // Switches language and tells the listeners; an unknown name is logged and changes nothing.
  bool setLanguage(std::string_view language);

  // The text of `key` in the current language, else in English, else the key.
  std::string text(std::string_view key) const;
  // Every key that text() was asked for, sorted: what the interface needs in every language.
  std::vector<std::string> asked() const { return {asked_.begin(), asked_.end()}; }
  bool has(std::string_view language, std::string_view key) const;
  // Every key of a language's table, sorted.
  std::vector<std::string> keys(std::string_view language) const;

  // Called after every change of language, in the order added.
  ListenerId onLanguageChanged(Listener listener);
  void removeListener(ListenerId id);

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const std::string* find(std::string_view language, std::string_view key) const;
  void report(const std::string& line) const;

  Report log_;
  std::map<std::string, Table, std::less<>> tables_;
  std::string language_{"English"};
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextListener_ = 1;
  mutable std::set<std::pair<std::string, std::string>> reported_;  // (language, key) already logged
  mutable std::set<std::string, std::less<>> asked_;
};

}  // namespace sky
