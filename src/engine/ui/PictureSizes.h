// The pixel size of each picture by resource name, for native-size images.
// The renderer fills it as it loads pictures; unknown pictures get a default.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace sky {

class PictureSizes {
 public:
  static constexpr Vec2 kDefaultSize{100.0f, 100.0f};

  void set(std::string name, Vec2 pixels) { sizes_[std::move(name)] = pixels; }
  // The known size, or kDefaultSize when the picture has not been loaded.
  Vec2 get(std::string_view name) const {
    auto it = sizes_.find(name);
    return it == sizes_.end() ? kDefaultSize : it->second;
  }
  bool contains(std::string_view name) const { return sizes_.find(name) != sizes_.end(); }
  void clear() { sizes_.clear(); }

 private:
  std::map<std::string, Vec2, std::less<>> sizes_;
};

}  // namespace sky
