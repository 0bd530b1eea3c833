// Small helpers that build interface elements for the game's scenes, each in one call, and
// the one look of every panel: rounded cards with a soft shadow, rounded buttons that dip
// while pressed, a dim behind each panel, and the panels' opening and closing motion.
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
// A button with its picture; the caller adds listeners. With no picture it gets the rounded
// button face in `colour`.
Button& button(GameObject& parent, const std::string& name, const Place& place, const std::string& sprite,
               const Vec4& colour = Vec4(1.0f));

// The panels' look.
inline constexpr float kPanelSeconds = 0.2f;  // a panel's opening and closing motion
inline constexpr float kPanelDim = 0.45f;     // the dim behind a panel, fully open
inline constexpr float kPanelFromZoom = 0.9f; // a card's size as it starts to open
inline constexpr float kPressedZoom = 0.94f;  // a button's size while the finger holds it

// A panel's card: rounded corners, a soft shadow outside its rectangle.
Image& card(GameObject& parent, const std::string& name, const Place& place, const Vec4& colour = Vec4(1.0f));
// Gives a picture the rounded face of a button, or of a row on a card (`row`).
void rounded(Image& image, bool row = false);
// A full-screen panel: a dim behind it (`dim` alpha; 0 leaves the dim to its caller) that
// takes the touches, shown and hidden with the panels' motion; inactive as built.
GameObject& panel(GameObject& parent, const std::string& name, float dim = kPanelDim);
// The motion of `panel` (fades in and out) and of its card (grows from kPanelFromZoom).
void panelMotion(GameObject& panel, GameObject& card);
// Buttons under `root` dip while the finger holds them.
void pressDip(GameObject& root);

}  // namespace ui
}  // namespace sky
