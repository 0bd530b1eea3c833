/*
 * Finds a template by trying the registered prefixes in the order they were added; when a matching
 * source returns nullptr, later matches still get a try.
 */
#include "engine/core/Resources.h"

namespace sky {

void Resources::addTemplates(std::string prefix, TemplateSource source) {
  templates_.emplace_back(std::move(prefix), std::move(source));
}

const Template* Resources::loadTemplate(std::string_view path) const {
  for (const auto& [prefix, source] : templates_)
    if (path.substr(0, prefix.size()) == prefix)
      if (const Template* t = source(path.substr(prefix.size()))) return t;
  return nullptr;
}

}  // namespace sky
