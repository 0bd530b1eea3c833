/*
 * Registers a scene of four planes that run by themselves once created. Each one starts an endless
 * bob, a two-step count and a delayed landing side by side, and reports through its own copy of
 * `say`.
 */
#include "content/DemoScene.h"

#include <cstdio>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace sky {

namespace {

// Bobs its plane up and down and reports each full second it has flown.
class DemoPlane : public Behaviour {
 public:
  explicit DemoPlane(std::function<void(const std::string&)> say) : say_(std::move(say)) {}

  void start() override {
    // The tween runs from the start height to 0.2 above it, here 1.5 to 1.7, in 0.75 s each way. A
    // loop count of -1 has no end, so Land has to kill it.
    world().tweens().moveLocalAxis(transform(), 1, transform().localPosition().y + 0.2f, 0.75f)
        .setLoops(-1, LoopType::Yoyo)
        .setEase(Ease::InOutSine);
    startRoutine(countSeconds());
    invoke(&DemoPlane::Land, 2.0f, "Land");
  }

  void Land() {
    world().tweens().killAll(gameObject());
    say_(gameObject().name() + " landed at game time " + std::to_string(world().time().time()));
  }

 private:
  Routine countSeconds() {
    for (int s = 1; s <= 2; ++s) {
      co_await WaitSeconds{1.0f};
      char line[96];
      std::snprintf(line, sizeof line, "%s is at height %.2f after %d s", gameObject().name().c_str(),
                    transform().position().y, s);
      say_(line);
    }
  }

  std::function<void(const std::string&)> say_;
};

}  // namespace

int registerDemoScene(World& world, std::function<void(const std::string&)> say) {
  return world.scenes().add("Demo", [say](World& w) {
    const char* colours[] = {"Red", "Blue", "Green", "Yellow"};
    for (int i = 0; i < 4; ++i) {
      GameObject& plane = w.createObject(std::string(colours[i]) + " plane");
      plane.setTag(colours[i]);
      // The row is centred on x = 0, with the planes at -3, -1, 1 and 3.
      plane.transform().setPosition({static_cast<float>(i) * 2.0f - 3.0f, 1.5f, 0.0f});
      plane.addComponent<DemoPlane>(say);
    }
  });
}

}  // namespace sky
