/*
 * Turns a label and its rectangle into a text request, converting the font size to screen pixels
 * and keeping only the horizontal part of the alignment.
 */
#include "engine/ui/LabelRequest.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace sky {

namespace {

TextRequest::Align horizontalAlign(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft: return TextRequest::Align::Left;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight: return TextRequest::Align::Right;
    default: return TextRequest::Align::Centre;
  }
}

}  // namespace

TextRequest labelRequest(const Text& label, const Rect& rect) {
  TextRequest request;
  request.text = label.shownText();
  const UiCanvas* canvas = label.canvas();
  // A font size of 20 on a canvas scaled by 1.5 asks for 30 pixels; without a canvas it stays 20.
  request.pixelSize = static_cast<float>(label.fontSize()) * (canvas ? canvas->scaleFactor() : 1.0f);
  // Rounded down so that the wrap width does not exceed the rectangle: 120.7 becomes 120.
  request.maxWidth = static_cast<int>(std::floor(rect.size.x));
  request.align = horizontalAlign(label.alignment());
  return request;
}

}  // namespace sky
