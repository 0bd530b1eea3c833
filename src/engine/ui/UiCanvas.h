// The root of an interface tree (named UiCanvas: the game's level controller is
// called Canvas): lays its rectangles out on the screen at the scale its scaler gives,
// and lists its pictures and labels in drawing order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/RectTransform.h"

namespace sky {

class GameObject;

class UiCanvas : public Component {
 public:
  // The nearest canvas on `object` or above it; nullptr when there is none.
  static UiCanvas* of(const GameObject& object);

  // Canvases with a higher sort order are drawn later, on top; equal ones in the order they woke.
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  CanvasScaler& scaler() { return scaler_; }
  const CanvasScaler& scaler() const { return scaler_; }
  // Screen pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The screen in canvas units: the rectangle every child is laid out in.
  Vec2 size() const;

  // Label texts by localisation key (the text service installs this).
  // Without one, a label with a key shows the key itself.
  void setLocaliser(std::function<std::string(std::string_view key)> lookup) { lookup_ = std::move(lookup); }
  std::string localise(std::string_view key) const;

  // Lays out every rectangle of the tree, inactive ones too, for the current screen.
  void layout();
  // Lays out the tree and lists every active, enabled picture and label in tree
  // order: parents before children, earlier siblings before later ones.
  std::vector<DrawItem> drawList();

  // The frame the canvas gives its children. The canvas object is a root: the
  // canvas places it at the screen's centre, scaled by the scale factor, so that
  // world positions below it are screen pixels.
  RectTransform::Frame rootFrame();

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  // What the groups above an element add to it (DrawItem's alpha, zoom, shift and hits).
  struct Look {
    float alpha = 1.0f;
    float zoom = 1.0f;
    Vec2 shift{0.0f};
    bool hits = true;
  };
  void walk(GameObject& object, const RectTransform::Frame& parent, const Rect& clip, bool visible, const Look& look,
            std::vector<DrawItem>& out);

  int sortOrder_ = 0;
  CanvasScaler scaler_;
  std::function<std::string(std::string_view)> lookup_;
};

}  // namespace sky
