/*
 * Shows a label's text or its localised key; without a canvas the key appears raw.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiCanvas.h"

namespace sky {

void Text::setText(std::string text) {
  text_ = std::move(text);
  key_.clear();
}

std::string Text::shownText() const {
  if (key_.empty()) return text_;
  const UiCanvas* c = canvas();
  return c ? c->localise(key_) : key_;
}

}  // namespace sky
