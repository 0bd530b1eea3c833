// Interface costs of one frame on a shop-like canvas: the hit test the path
// drawing asks three times a frame, the draw list, and a frame of list dragging.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"

namespace sky {
namespace {

// The pointer source the benchmarks steer by hand: whatever `next` holds is the sample, whatever
// time is asked for, so a script writes `next` and then steps the world.
struct Finger : PointerSource {
  PointerSample next;
  PointerSample sample(double) override { return next; }
};

// Anchors and pivot at zero make `min` the offset of the box's corner from its parent's same
// corner, and the size delta its whole size, so callers can give plain rectangles.
GameObject& box(World& w, GameObject& parent, const std::string& name, Vec2 min, Vec2 size) {
  GameObject& o = w.createObject(name, &parent);
  auto& rt = o.addComponent<RectTransform>();
  rt.setAnchors({0, 0}, {0, 0});
  rt.setPivot({0, 0});
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(min);
  return o;
}

// A 1080 x 1920 canvas with a HUD row of buttons and a paged list of `slots`
// slots, each a picture with a toggle and a label: three elements a slot.
struct Shop {
  World world;
  Finger finger;
  UiCanvas* canvas = nullptr;
  ScrollRect* list = nullptr;

  explicit Shop(int slots) {
    world.pointer().setSource(&finger);
    world.events().setScreenSize(1080, 1920);
    GameObject& root = world.createObject("Canvas");
    canvas = &root.addComponent<UiCanvas>();
    canvas->scaler().setReferenceResolution({1080, 1920});
    // Each button is 120 wide on a pitch of 130, so the eighth spans 930 to 1050 and stays on the
    // canvas.
    for (int i = 0; i < 8; ++i) {
      GameObject& b = box(world, root, "Button" + std::to_string(i), {20.0f + 130.0f * i, 1750}, {120, 120});
      b.addComponent<Image>();
      b.addComponent<Button>().onClick([] {});
    }
    GameObject& view = box(world, root, "SkinScrollView", {40, 400}, {1000, 1000});
    view.addComponent<Image>();
    view.addComponent<RectMask>();
    // Rounds up to whole pages of nine: 18 slots give 26 / 9 = 2 pages, 19 would give 3.
    const int pages = (slots + 8) / 9;
    GameObject& content = box(world, view, "Content", {0, 0}, {1000.0f * pages, 1000});
    for (int s = 0; s < slots; ++s) {
      // Slot 13 is cell 4 of page 1, the middle of its 3 x 3 grid, and lands at x = 1000 + 20 +
      // 320 = 1340, y = 340.
      const int page = s / 9, cell = s % 9;
      GameObject& slot = box(world, content, "Slot" + std::to_string(s),
                             {1000.0f * page + 20.0f + 320.0f * (cell % 3), 20.0f + 320.0f * (cell / 3)}, {300, 300});
      slot.addComponent<Image>();
      slot.addComponent<Toggle>();
      GameObject& label = box(world, slot, "Text", {0, 0}, {300, 60});
      label.addComponent<Text>().setText("Skin " + std::to_string(s));
    }
    list = &view.addComponent<ScrollRect>();
    list->setContent(content.getComponent<RectTransform>());
    // One frame before any clock runs, so first-step work stays out of the timings.
    world.step(1.0f / 60);
  }
};

// The point misses everything but the canvas: the list spans y 400 to 1400 and the buttons start
// at 1750.
void BM_RaycastOverTheField(benchmark::State& state) {
  Shop shop(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(shop.world.events().raycastAll({540, 200}));
}
BENCHMARK(BM_RaycastOverTheField)->Arg(18)->Arg(180)->Unit(benchmark::kMicrosecond);

// Inside the list the point is {160, 100}: within slot 0, which starts at {20, 20}, but above its
// label, which ends at y 80.
void BM_RaycastOverASlot(benchmark::State& state) {
  Shop shop(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(shop.world.events().raycastAll({200, 500}));
}
BENCHMARK(BM_RaycastOverASlot)->Arg(18)->Arg(180)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
  Shop shop(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(shop.canvas->drawList());
}
BENCHMARK(BM_DrawList)->Arg(18)->Arg(180)->Unit(benchmark::kMicrosecond);

// Whole frames with the finger dragging the list back and forth.
void BM_FrameWhileDragging(benchmark::State& state) {
  Shop shop(static_cast<int>(state.range(0)));
  // The finger goes down inside the list one frame before timing, so the loop measures moves and
  // not the press.
  shop.finger.next = {true, {800, 900}};
  shop.world.step(1.0f / 60);
  float x = 800.0f, step = -8.0f;
  for (auto _ : state) {
    x += step;
    // Turns one step past each bound, at 192 and 808; the next step is back in range, so the
    // direction flips once per end.
    if (x < 200.0f || x > 800.0f) step = -step;
    shop.finger.next = {true, {x, 900}};
    shop.world.step(1.0f / 60);
  }
  benchmark::DoNotOptimize(shop.list->normalizedPosition());
}
BENCHMARK(BM_FrameWhileDragging)->Arg(18)->Arg(180)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sky
