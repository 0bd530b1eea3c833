// The interface service of one world: the screen size, hit tests of screen
// points against every canvas, and the finger turned into presses, clicks,
// toggle changes and scroll-view drags once a frame. Tracks the selected object.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/time/FrameSystem.h"
#include "engine/ui/PictureSizes.h"
#include "engine/ui/PointerEvent.h"

namespace sky {

class UiCanvas;
class GameObject;
class Pointer;
class ScrollRect;
class Selectable;

class EventSystem : public FrameSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;  // pixels

  // Reads the finger from `pointer`.
  explicit EventSystem(const Pointer& pointer);
  ~EventSystem() override;

  // The screen in pixels; the window sets it, tests choose it. 540 x 1080 until set.
  Vec2 screenSize() const { return screen_; }
  void setScreenSize(int width, int height);
  // Pixel sizes of pictures, for native-size images; the renderer fills it.
  PictureSizes& pictureSizes() { return pictures_; }
  const PictureSizes& pictureSizes() const { return pictures_; }

  // Active root canvases, bottom first: the order to draw them in.
  std::vector<UiCanvas*> canvases() const;

  // Every element that takes hits under `screenPoint`, topmost first: later
  // canvases over earlier ones, and within a canvas later elements over earlier
  // ones. Inactive or disabled elements, those under inactive parents and
  // pictures and labels that take no hits are passed over.
  std::vector<GameObject*> raycastAll(Vec2 screenPoint);
  // Whether the finger's current position is over any element that takes hits.
  bool isPointerOverInterface();

  // The object of the control last pressed, while it was interactable. A press
  // anywhere else clears it.
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object) { selected_ = object; }

  // The control the held finger would click on release: pressed on it and not dragging.
  Selectable* pressed() const { return press_.active && !press_.dragging ? press_.target.get() : nullptr; }

  // Pixels the finger must move from its press before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
  // A scroll view is being dragged.
  bool dragging() const { return press_.dragging && press_.scroll; }

  // Runs `listener` with the object of every control clicked, after the control's own
  // listeners (a click's sound, say); the number given back removes it.
  std::uint64_t addClickListener(std::function<void(GameObject&)> listener);
  void removeClickListener(std::uint64_t id);

  // Frame stages.
  void interfaceEvents(const FrameStep& frame) override;
  void endFrame(const FrameStep& frame) override;
  void objectDestroyed(GameObject& object) override;
  void sceneUnloaded() override;

  // Called by canvases and scroll views as they wake and are destroyed.
  void addCanvas(UiCanvas& canvas);
  void removeCanvas(UiCanvas& canvas);
  void addScrollRect(ScrollRect& scroll);
  void removeScrollRect(ScrollRect& scroll);

 private:
  struct Press {
    bool active = false;
    Vec2 position{0.0f};
    Handle<Selectable> target;  // the control that would be clicked
    Handle<ScrollRect> scroll;  // the scroll view a drag would move
    bool dragging = false;
  };
  void onPress(const Pointer& pointer);
  void onHold(const Pointer& pointer, float seconds);
  void onRelease(const Pointer& pointer);
  PointerEvent eventFor(const Pointer& pointer) const;
  enum class DragReport { Begin, End };
  static void report(GameObject& object, DragReport which, const PointerEvent& event);

  const Pointer& pointer_;
  Vec2 screen_{540.0f, 1080.0f};
  PictureSizes pictures_;
  std::vector<Handle<UiCanvas>> canvases_;  // in the order they woke
  std::vector<Handle<ScrollRect>> scrolls_;
  Handle<GameObject> selected_;
  float dragThreshold_ = kDefaultDragThreshold;
  Press press_;
  std::vector<std::pair<std::uint64_t, std::function<void(GameObject&)>>> clickListeners_;
  std::uint64_t nextClickListener_ = 1;
};

}  // namespace sky
