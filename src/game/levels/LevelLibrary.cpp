#include "game/levels/LevelLibrary.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Resources.h"
#include "engine/device/Log.h"
#include "game/levels/LevelBuilder.h"
#include "game/levels/LevelFile.h"

namespace sky {

// numbers_ is filled from dir_, as the parameter has been moved from, so dir_ must stay declared
// before it.
LevelLibrary::LevelLibrary(std::filesystem::path dir, Log& log)
    : dir_(std::move(dir)), log_(log), numbers_(levelNumbersIn(dir_)) {
  if (numbers_.empty()) log_.error("no level files in {}: put N.json files there (see docs/LEVELS.md)", dir_.string());
}

void LevelLibrary::registerWith(Resources& resources) {
  resources.addTemplates("Level/", [this](std::string_view rest) -> const Template* {
    int n = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The whole remainder has to be a number: "12" passes, "12b" and an empty rest give nullptr.
    if (ec != std::errc() || end != rest.data() + rest.size()) return nullptr;
    return level(n);
  });
}

int LevelLibrary::fallbackFor(int n) const {
  if (numbers_.empty()) return n;
  if (n < numbers_.front()) return numbers_.front();
  // Levels from 2 on repeat in order, so a player past the end keeps moving forward.
  std::vector<int> cycle;
  std::copy_if(numbers_.begin(), numbers_.end(), std::back_inserter(cycle), [](int k) { return k >= 2; });
  if (cycle.empty()) return numbers_.front();
  const int span = static_cast<int>(cycle.size());
  // With levels 1 to 5 the cycle is 2, 3, 4, 5: n = 6 gives step 0, level 2, and n = 7 gives level
  // 3. The remainder takes the sign of n - 2, so a negative step is shifted up by span.
  const int step = (n - 2) % span;
  return cycle[static_cast<std::size_t>(step < 0 ? step + span : step)];
}

const Template* LevelLibrary::level(int n) {
  if (const Template* t = load(n)) return t;
  const int stand = fallbackFor(n);
  if (stand != n) {
    if (const Template* t = load(stand)) {
      log_.warn("Level/{} has no good level file; playing Level/{} instead", n, stand);
      return t;
    }
  }
  for (int k : numbers_)  // the last resort: the first level that reads
    if (const Template* t = load(k)) {
      log_.warn("Level/{} has no good level file; playing Level/{} instead", n, k);
      return t;
    }
  log_.error("Level/{} cannot be played: no level file reads", n);
  return nullptr;
}

void LevelLibrary::use(int n, const LevelData& level) {
  auto data = std::make_unique<LevelData>(level);
  // The template keeps this pointer; moving the unique_ptr into the map leaves the LevelData at
  // the same address.
  const LevelData* d = data.get();
  data_[n] = std::move(data);
  templates_[n] = std::make_unique<Template>(Template{std::to_string(n), [d](GameObject& root) { buildLevel(root, *d); }});
  if (std::find(numbers_.begin(), numbers_.end(), n) == numbers_.end()) {
    numbers_.push_back(n);
    std::sort(numbers_.begin(), numbers_.end());
  }
}

const Template* LevelLibrary::load(int n) {
  if (auto it = templates_.find(n); it != templates_.end()) return it->second.get();
  if (std::find(numbers_.begin(), numbers_.end(), n) == numbers_.end()) return nullptr;
  LevelParse parsed = loadLevelFile(dir_, n);
  if (!parsed.level) {
    for (const auto& fault : parsed.faults) log_.error(fault);
    // Forgetting the number keeps fallbackFor from choosing it and later calls from logging the
    // same faults again.
    numbers_.erase(std::remove(numbers_.begin(), numbers_.end(), n), numbers_.end());
    return nullptr;
  }
  auto data = std::make_unique<LevelData>(std::move(*parsed.level));
  const LevelData* d = data.get();
  data_[n] = std::move(data);
  auto t = std::make_unique<Template>(Template{std::to_string(n), [d](GameObject& root) { buildLevel(root, *d); }});
  const Template* out = t.get();
  templates_[n] = std::move(t);
  return out;
}

}  // namespace sky
