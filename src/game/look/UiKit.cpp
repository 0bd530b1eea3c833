/*
 * Builds interface objects in layers: rect() makes a placed child object, image() and label() put
 * a component on it, and button(), card() and panel() start from image(). card() and rounded()
 * slice their faces by the same border and inset. panel() hands back an inactive backdrop with its
 * fade already set; panelMotion() sets that fade on a given panel and adds the growth of its card.
 */
#include "game/look/UiKit.h"

#include "engine/core/World.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "game/look/Palette.h"
#include "game/look/PressDip.h"

namespace sky::ui {

UiCanvas& screenCanvas(GameObject& root) {
  UiCanvas& canvas = root.addComponent<UiCanvas>();
  canvas.scaler().setReferenceResolution({1080, 1920});
  canvas.scaler().setMatchWidthOrHeight(0.5f);
  Localisation& strings = root.world().localisation();
  // The lambda holds a reference to the world's Localisation, so that object must outlive the
  // canvas's use of the localiser.
  canvas.setLocaliser([&strings](std::string_view key) { return strings.text(key); });
  return canvas;
}

Place stretch() { return Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

// Both anchors are the same point, so the size doesn't follow the parent: a size of {960, 260}
// stays 960 by 260 units on a wide parent too.
Place at(Vec2 anchor, Vec2 position, Vec2 size) { return Place{anchor, anchor, {0.5f, 0.5f}, position, size}; }

GameObject& rect(GameObject& parent, const std::string& name, const Place& p) {
  GameObject& o = parent.world().createObject(name, &parent);
  // set() takes the size before the position, the reverse of their order in Place; both are Vec2,
  // so a swap would compile unnoticed.
  RectTransform::of(o).set(p.anchorMin, p.anchorMax, p.pivot, p.size, p.position);
  return o;
}

Image& image(GameObject& parent, const std::string& name, const Place& place, const std::string& sprite,
             const Vec4& colour) {
  GameObject& o = rect(parent, name, place);
  Image& img = o.addComponent<Image>();
  img.setSprite(sprite);
  img.setColor(colour);
  return img;
}

Text& label(GameObject& parent, const std::string& name, const Place& place, const std::string& key,
            const std::string& text, int size, const Vec4& colour, TextAlignment align) {
  GameObject& o = rect(parent, name, place);
  Text& t = o.addComponent<Text>();
  // A key wins over `text`, which is used only when the key is empty.
  if (key.empty())
    t.setText(text);
  else
    t.setLocalisationKey(key);
  t.setFontSize(size);
  t.setColor(colour);
  t.setAlignment(align);
  // A label takes no touches, so one lying on a button doesn't catch the press meant for it.
  t.setRaycastTarget(false);
  return t;
}

Button& button(GameObject& parent, const std::string& name, const Place& place, const std::string& sprite,
               const Vec4& colour) {
  Image& img = image(parent, name, place, sprite, colour);
  // rounded() replaces the sprite and the slicing but not the colour, so the face keeps the tint
  // passed in.
  if (sprite.empty()) rounded(img);
  return img.gameObject().addComponent<Button>();
}

// The faces are 100 units square, 14 of them outside the face at each edge, 30 a corner.
constexpr float kFaceBorder = 0.3f, kFaceInset = 0.14f;

Image& card(GameObject& parent, const std::string& name, const Place& place, const Vec4& colour) {
  Image& img = image(parent, name, place, "panel/card", colour);
  img.setSlice(kFaceBorder, 64.0f, kFaceInset);
  return img;
}

void rounded(Image& image, bool row) {
  image.setSprite(row ? "panel/row" : "panel/button");
  image.setSlice(kFaceBorder, row ? 44.0f : 46.0f, kFaceInset);
}

GameObject& panel(GameObject& parent, const std::string& name, float dim) {
  Image& backdrop = image(parent, name, stretch(), "", hexColour(0x0B1A2E, dim));
  GameObject& o = backdrop.gameObject();
  o.setActive(false);
  o.addComponent<UiGroup>().setMotion(kPanelSeconds, 1.0f);
  return o;
}

void panelMotion(GameObject& panel, GameObject& card) {
  // A group already there, such as the one panel() adds, is reused, so the object doesn't get a
  // second one.
  UiGroup* whole = panel.getComponent<UiGroup>();
  if (!whole) whole = &panel.addComponent<UiGroup>();
  whole->setMotion(kPanelSeconds, 1.0f);
  UiGroup* grows = card.getComponent<UiGroup>();
  if (!grows) grows = &card.addComponent<UiGroup>();
  grows->setMotion(kPanelSeconds, kPanelFromZoom, false);
}

void pressDip(GameObject& root) { root.addComponent<PressDip>(); }

}  // namespace sky::ui
