/*
 * Parses JSON into one table of texts per language name and answers lookups from the current one.
 * Loading swaps whole tables; text() reads them and also notes which keys were asked for and which
 * gaps were logged. Switching language changes only the name that lookups start from and then runs
 * the listeners, so a listener that calls text() already gets the new language.
 */
#include "engine/text/Localisation.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sky {

// The match is exact, case included: "Arabic" gives 2, "arabic" gives -1.
int Localisation::indexOf(std::string_view language) {
  const auto it = std::find(kLanguages.begin(), kLanguages.end(), language);
  return it == kLanguages.end() ? -1 : static_cast<int>(it - kLanguages.begin());
}

Localisation::Localisation(Report log) : log_(std::move(log)) {}

// Results of loadFile() are ignored on purpose of the loop: one unreadable file leaves that
// language without a table and the others still load.
Localisation::Localisation(const std::filesystem::path& folder, Report log) : log_(std::move(log)) {
  for (std::string_view language : kLanguages) loadFile(language, folder / (std::string(language) + ".json"));
}

bool Localisation::loadFile(std::string_view language, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report("No texts for " + std::string(language) + ": cannot read " + file.string() +
           "; English is shown instead. Install the assets folder beside the game.");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return loadTable(language, text.str(), file.string());
}

bool Localisation::loadTable(std::string_view language, std::string_view json, std::string_view source) {
  // With exceptions off, malformed JSON comes back as a discarded value, which the next test
  // catches.
  const auto parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    report(std::string(source) + " is not a JSON object of key -> text; no " + std::string(language) +
           " texts loaded. Check its quotes, commas and braces.");
    return false;
  }
  // Filled aside and moved in at the end, so a text that fails to parse leaves the earlier table
  // untouched.
  Table table;
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_string())
      table.emplace(key, value.get<std::string>());
    else
      report(std::string(source) + ": \"" + key + "\" is not a text; skipped. Write it in quotes.");
  }
  // Replaces rather than merges: keys that only the old table had are gone.
  tables_.insert_or_assign(std::string(language), std::move(table));
  reported_.clear();  // a new table may now hold what was missing
  return true;
}

bool Localisation::setLanguage(std::string_view language) {
  if (indexOf(language) < 0) {
    report("Unknown language \"" + std::string(language) + "\"; staying in " + language_ +
           ". Use English, Chinese, Arabic, Indonesian or Portuguese.");
    return false;
  }
  // Choosing the current language again succeeds without running the listeners.
  if (language == language_) return true;
  language_ = std::string(language);
  // A listener may add or remove listeners: walk a copy of the ids.
  std::vector<ListenerId> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (ListenerId id : ids) {
    // Looked up afresh by id: a listener removed by an earlier one is skipped, and one added
    // meanwhile waits for the next change.
    const auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
    if (it == listeners_.end()) continue;
    Listener call = it->second;  // the listener may remove itself while it runs
    // Reads the member at each call. If the first listener switches language again, the later ones
    // hear the newer name twice, not the outdated one.
    call(language_);
  }
  return true;
}

std::string Localisation::text(std::string_view key) const {
  if (!asked_.contains(key)) asked_.emplace(key);
  if (const std::string* found = find(language_, key)) return *found;
  const bool english = language_ == kLanguages[0];
  const std::string* fallback = english ? nullptr : find(kLanguages[0], key);
  // The insertion succeeds once per language and key. With "play" missing in Arabic but "Play" in
  // English, the first call logs and returns "Play", the second just returns it; a gap in Chinese
  // is logged separately.
  if (reported_.emplace(language_, std::string(key)).second) {
    if (fallback)
      report("Text \"" + std::string(key) + "\" is missing in " + language_ + "; showing the English one. Add it to " +
             language_ + ".json.");
    else
      report("Text \"" + std::string(key) + "\" is missing in " + language_ +
             (english ? "" : " and English") + "; showing the key. Add it to English.json.");
  }
  return fallback ? *fallback : std::string(key);
}

bool Localisation::has(std::string_view language, std::string_view key) const { return find(language, key) != nullptr; }

std::vector<std::string> Localisation::keys(std::string_view language) const {
  std::vector<std::string> out;
  if (const auto t = tables_.find(language); t != tables_.end())
    for (const auto& [key, text] : t->second) out.push_back(key);
  return out;
}

Localisation::ListenerId Localisation::onLanguageChanged(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Localisation::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Null means no table or no such key. The pointer leads into the table, so it must not be kept
// past a reload; text() returns a copy.
const std::string* Localisation::find(std::string_view language, std::string_view key) const {
  const auto t = tables_.find(language);
  if (t == tables_.end()) return nullptr;
  const auto e = t->second.find(key);
  return e == t->second.end() ? nullptr : &e->second;
}

void Localisation::report(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace sky
