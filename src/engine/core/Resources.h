// Resources loaded by path, such as the level templates "Level/7": the game
// registers a source per path prefix, and callers ask by the whole path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace sky {

class Resources {
 public:
  // Answers paths that start with `prefix`; gets the rest of the path, returns nullptr if none.
  using TemplateSource = std::function<const Template*(std::string_view rest)>;
  void addTemplates(std::string prefix, TemplateSource source);
  // The template at `path`, or nullptr when no source has it.
  const Template* loadTemplate(std::string_view path) const;

 private:
  std::vector<std::pair<std::string, TemplateSource>> templates_;
};

}  // namespace sky
