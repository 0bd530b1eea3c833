/*
 * Takes a snapshot of the window size, the active scene and the items showing, as ordered JSON.
 * The canvases' draw lists are walked in order, so the entries keep the drawing order. An item
 * must pass the hits, visibility and clipped-area tests before its object gets an entry.
 */
#include "engine/ui/InterfaceReport.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace sky {

namespace {

std::string pathOf(const GameObject& object) {
  std::string path = object.name();
  // Climbs to the root and puts each parent's name in front, so the root comes first.
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

bool hasArea(const Rect& r) { return r.size.x > 0.0f && r.size.y > 0.0f; }

// Hundredths of a pixel: enough for a tap, and short in print.
double pixels(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

}  // namespace

nlohmann::ordered_json reportInterface(World& world) {
  const Vec2 screen = world.events().screenSize();
  nlohmann::ordered_json doc;
  doc["window"] = {{"width", std::lround(screen.x)}, {"height", std::lround(screen.y)}};
  doc["scene"] = world.activeSceneName();
  nlohmann::ordered_json& items = doc["items"] = nlohmann::ordered_json::array();
  for (UiCanvas* canvas : world.events().canvases()) {
    const GameObject* last = nullptr;
    for (const DrawItem& item : canvas->drawList()) {
      GameObject& object = item.graphic->gameObject();
      // Only a reported object is remembered, so one whose first graphic fails the tests below can
      // still be listed through its next.
      if (&object == last) continue;  // an object's pictures and labels come one after another
      if (!item.hits || !item.visible() || !hasArea(item.rect.intersect(item.clip))) continue;
      last = &object;
      // The whole rectangle is reported, even if partly clipped. JSON measures y from the top: in
      // a window 800 high, a rectangle with its bottom at 100 and height 50 gets y = 800 - 150 =
      // 650.
      const Rect& r = item.rect;  // screen pixels, origin bottom left
      nlohmann::ordered_json entry = {{"path", pathOf(object)},
                                      {"name", object.name()},
                                      {"rect",
                                       {{"x", pixels(r.min.x)},
                                        {"y", pixels(screen.y - r.max().y)},
                                        {"width", pixels(r.size.x)},
                                        {"height", pixels(r.size.y)}}}};
      if (const Text* label = object.getComponent<Text>()) entry["text"] = label->shownText();
      if (const Selectable* control = object.getComponent<Selectable>())
        entry["interactable"] = control->isInteractable();
      items.push_back(std::move(entry));
    }
  }
  return doc;
}

}  // namespace sky
