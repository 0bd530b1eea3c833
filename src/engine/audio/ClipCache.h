// Synthesised clips kept on disk between runs, so a later start reads a clip instead of
// making it again. A file is named after its clip and the key of the clip's recipe; it is
// written aside and renamed into place, and one that is cut short or damaged is refused
// (the clip is then made and kept again).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace sky {

class ClipCache {
 public:
  // Files live in `folder`, made when first needed.
  explicit ClipCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The samples kept for `name` under `key`, if a whole, undamaged file of exactly that
  // shape is there; nothing otherwise.
  std::optional<std::vector<float>> load(std::string_view name, std::uint64_t key, int channels,
                                         std::size_t frames) const;
  // Keeps `samples` (frames × channels, interleaved) and removes the clip's files of
  // other keys. False when it cannot be written (a read-only folder): the next run makes
  // the clip again.
  bool store(std::string_view name, std::uint64_t key, int channels, const std::vector<float>& samples) const;

  std::filesystem::path fileFor(std::string_view name, std::uint64_t key) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace sky
