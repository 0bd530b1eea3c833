// The level files of one run, read once and kept: answers "Level/" + n with
// the template of level n, or of a level that exists when n has no good file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "game/levels/LevelData.h"

namespace sky {

class Log;
class Resources;

class LevelLibrary {
 public:
  LevelLibrary(std::filesystem::path dir, Log& log);

  // Answers "Level/<n>" through `resources`.
  void registerWith(Resources& resources);
  // The template of level n, or of the level that stands in for it (see fallbackFor).
  const Template* level(int n);
  // Plays `data` as level n from now on, whatever the folder holds (the solver's own copy).
  void use(int n, const LevelData& data);
  // Level numbers with a file, ascending.
  const std::vector<int>& numbers() const { return numbers_; }
  // The level played for index n when there is no good file for it: past the last level
  // the levels from 2 on come round again in order; below 1, level 1.
  int fallbackFor(int n) const;

 private:
  const Template* load(int n);  // nullptr when the file is missing or faulty (logged)

  std::filesystem::path dir_;
  Log& log_;
  std::vector<int> numbers_;
  std::map<int, std::unique_ptr<LevelData>> data_;
  std::map<int, std::unique_ptr<Template>> templates_;
};

}  // namespace sky
