// Small interface scenes for the ui tests: a world with a scripted finger and
// a canvas of 1000 x 2000 pixels at one pixel per unit.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"

namespace sky::uitest {

// The finger: set `next` before each step.
struct Finger : PointerSource {
  PointerSample next;
  PointerSample sample(double) override { return next; }
};

struct UiScene {
  static constexpr float kFrame = 1.0f / 60.0f;

  World world;
  Finger finger;
  GameObject* canvasObject = nullptr;
  UiCanvas* canvas = nullptr;

  UiScene() {
    world.pointer().setSource(&finger);
    world.events().setScreenSize(1000, 2000);
    canvasObject = &world.createObject("Canvas");
    canvas = &canvasObject->addComponent<UiCanvas>();
    canvas->scaler().setMode(CanvasScaler::Mode::ConstantPixelSize);
  }

  // A rectangle placed by its lower-left corner in its parent (anchors and pivot at 0, 0).
  GameObject& box(const std::string& name, Vec2 min, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, parent ? parent : canvasObject);
    auto& rt = o.addComponent<RectTransform>();
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(min);
    return o;
  }
  // A box with a picture that takes hits.
  GameObject& picture(const std::string& name, Vec2 min, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = box(name, min, size, parent);
    o.addComponent<Image>();
    return o;
  }

  void down(Vec2 p) { finger.next = {true, p}; world.step(kFrame); }
  void up(Vec2 p) { finger.next = {false, p}; world.step(kFrame); }
  void tap(Vec2 p) { down(p); up(p); }
  void idle(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
};

}  // namespace sky::uitest
