// What a label asks the text service to rasterise: the text, its size and layout.
#pragma once

#include <string>

namespace sky {

struct TextRequest {
  enum class Align { Left, Centre, Right };

  std::string text;        // UTF-8, any of the game's languages, "\n" breaks lines
  float pixelSize = 32.0f;  // font height in screen pixels
  int maxWidth = 0;        // wrap lines wider than this many pixels; 0 never wraps
  Align align = Align::Centre;  // of the lines against each other
  bool bold = false;

  bool operator==(const TextRequest&) const = default;
};

}  // namespace sky
