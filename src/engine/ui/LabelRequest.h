// What a label asks the text service for when it is drawn in a rectangle: its shown text at
// the canvas's scale, wrapped to the rectangle, aligned as the label says.
#pragma once

#include "engine/render/TextRequest.h"
#include "engine/ui/Rect.h"

namespace sky {

class Text;

TextRequest labelRequest(const Text& label, const Rect& rect);

}  // namespace sky
