// Integers and texts by key, each write committed at once. A key holds one value of one kind:
// reading it as the other kind gives the caller's default, as does a key never written. A
// stored value that cannot be read as asked (another kind, out of range) is logged once a run
// with its key.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/Statement.h"

namespace sky {

class Database;

class SettingsStore {
 public:
  explicit SettingsStore(Database& database);

  int getInt(std::string_view key, int defaultValue = 0) const;
  void setInt(std::string_view key, int value);
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;

 private:
  // Runs the upsert with what `bind` binds; a failure moves the run into memory and tries again.
  void write(std::string_view key, const std::function<void(Statement::Use&)>& bind);
  void reportReadFailure(std::string_view key) const;
  void reportBadValue(std::string_view key, std::string_view what) const;

  Database& database_;
  mutable Statement select_;
  mutable Statement exists_;
  Statement upsert_;
  mutable std::set<std::string, std::less<>> reported_;  // keys whose bad value was logged
};

}  // namespace sky
