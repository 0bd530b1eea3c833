// The game's two stores on one database: settings (integers, texts) and saves (arrays).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "engine/store/Database.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SettingsStore.h"

namespace sky {

class Log;

class Stores {
 public:
  // "skylanes.db" in dataDir, which is created if missing. With `mayWrite` false (the program
  // does not hold the folder's lock) the stores are read and nothing in the folder is written.
  static std::unique_ptr<Stores> open(const std::filesystem::path& dataDir, Log& log, bool mayWrite = true);
  // Lasts only this run; for tests and tools.
  static std::unique_ptr<Stores> inMemory(Log& log);

  SettingsStore& settings() { return settings_; }
  const SettingsStore& settings() const { return settings_; }
  SaveStore& saves() { return saves_; }
  const SaveStore& saves() const { return saves_; }

  // Folds the write-ahead log into the file; call at scene load, never inside a play frame.
  void checkpoint();
  // Called after each committed write to either store, and after each checkpoint.
  void onCommitted(std::function<void()> listener) { database_->onCommitted(std::move(listener)); }
  // The listener above keeps the files where they last; SQLite asks for no fsync of its own.
  void leaveSyncToListener() { database_->leaveSyncToListener(); }
  // The database file, or ":memory:".
  const std::filesystem::path& path() const { return database_->path(); }
  // Whether progress reaches the data folder now; false while it is kept in memory only.
  bool saving() const { return database_->saving(); }

 private:
  explicit Stores(std::unique_ptr<Database> database);

  std::unique_ptr<Database> database_;  // first, so the stores' statements end before it
  SettingsStore settings_;
  SaveStore saves_;
};

}  // namespace sky
