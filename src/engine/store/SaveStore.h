// Integer arrays and flag arrays by key, each save committed at once. A key holds one kind of
// array; loading it as the other kind, or from an unreadable value, gives the caller's default,
// logged once a run with its key.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Statement.h"

namespace sky {

class Database;

class SaveStore {
 public:
  explicit SaveStore(Database& database);

  std::vector<int> loadIntArray(std::string_view key, const std::vector<int>& defaultValue) const;
  void saveIntArray(std::string_view key, const std::vector<int>& value);
  std::vector<bool> loadBoolArray(std::string_view key, const std::vector<bool>& defaultValue) const;
  void saveBoolArray(std::string_view key, const std::vector<bool>& value);
  // Whether anything, of either kind and readable or not, is stored under `key`.
  bool hasKey(std::string_view key) const;

 private:
  // The stored JSON text under `key` if it holds an array of `kind`.
  std::optional<std::string> load(std::string_view key, std::string_view kind) const;
  void save(std::string_view key, std::string_view kind, const std::string& json);
  void reportBadValue(std::string_view key, std::string_view what) const;

  Database& database_;
  mutable Statement select_;
  Statement upsert_;
  mutable std::set<std::string, std::less<>> reported_;  // keys whose bad value was logged
};

}  // namespace sky
