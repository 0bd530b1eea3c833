// A label on the interface: text set by code, or looked up by localisation key
// through its canvas, with a font size, colour and alignment.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace sky {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  // Text set by code. Setting it drops the localisation key: the latest of the two wins.
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // While set, the label shows the canvas's text for this key.
  const std::string& localisationKey() const { return key_; }
  void setLocalisationKey(std::string key) { key_ = std::move(key); }
  // What the label shows now: the localised key, or the text.
  std::string shownText() const;

  // UiCanvas units.
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a) { alignment_ = a; }
  // Font resource name; empty is the game's default font.
  const std::string& font() const { return font_; }
  void setFont(std::string name) { font_ = std::move(name); }

 private:
  std::string text_;
  std::string key_;
  std::string font_;
  int fontSize_ = 14;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace sky
