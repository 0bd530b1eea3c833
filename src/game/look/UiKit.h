// Small helpers that build interface elements for the game's scenes: a
// rectangle, a picture, a label, a button, each in one call.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace sky {

class Button;
class GameObject;
class Image;
class Text;
class UiCanvas;
enum class TextAlignment;

namespace ui {

// Where a rectangle sits in its parent: anchor box, pivot, offset and size (canvas units).
struct Place {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0.0f};
  Vec2 size{100.0f};
};
// The game's interface canvas on a root object: portrait 1080 × 1920 units, matched half
// to the width and half to the height, its labels in the world's current language.
UiCanvas& screenCanvas(GameObject& root);
// Fills the parent.
Place stretch();
// A fixed size anchored at one point of the parent (0..1 each way), centred on it.
Place at(Vec2 anchor, Vec2 position, Vec2 size);

GameObject& rect(GameObject& parent, const std::string& name, const Place& place);
Image& image(GameObject& parent, const std::string& name, const Place& place, const std::string& sprite,
             const Vec4& colour = Vec4(1.0f));
// A label; `key` is a localisation key ("" for text set by code).
Text& label(GameObject& parent, const std::string& name, const Place& place, const std::string& key,
            const std::string& text, int size, const Vec4& colour, TextAlignment align);
// A button with its picture; the caller adds listeners.
Button& button(GameObject& parent, const std::string& name, const Place& place, const std::string& sprite,
               const Vec4& colour = Vec4(1.0f));

}  // namespace ui
}  // namespace sky
