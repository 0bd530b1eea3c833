// One frame of a scene of 1,000 objects, each with a frame-step behaviour
// and a running tween.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

class Spin : public Behaviour {
 public:
  void update() override { transform().rotate(kUp, 90.0f * world().time().deltaTime()); }
};

void BM_FrameOf1000Objects(benchmark::State& state) {
  World world;
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = world.createObject("object " + std::to_string(i));
    o.transform().setPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
    o.addComponent<Spin>();
    world.tweens().moveLocalAxis(o.transform(), 1, 1.0f, 0.75f).setLoops(-1, LoopType::Yoyo);
  }
  world.step(1.0f / 60);  // the start steps
  for (auto _ : state) world.step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sky
