// Physics speed on a busy field: 200 static colliders and 40 kinematic movers
// that move every step, as when every plane, drone and missile flies at once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

// Measures the cost of physics steps and raycasts on one shared scene. Building a BusyField lays
// out the colliders, puts the movers on their circles and runs one untimed step, so first-step
// work stays out of the timings. The two step benchmarks then call move() before each physicsStep,
// both inside the timed loop, so the cost of setting 40 transforms is counted too. The raycast
// benchmark moves the field once and then times queries alone.
constexpr FrameStep kStep{.seconds = FrameClock::kFixedDeltaTime};

// A 20 × 10 grid of pillars, clouds and tarmacs, and 40 movers circling over it.
struct BusyField {
  std::unique_ptr<World> world = std::make_unique<World>();
  // Borrowed pointers to objects made through the world above, to be used only while it lives.
  std::vector<GameObject*> movers;
  double t = 0.0;

  explicit BusyField(int debris = 0) {
    World& w = *world;
    GameObject& floor = w.createObject("floor");
    floor.setLayer(Layers::kAirPlane);
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = {20, 0.5f, 20}});
    // 199 here plus the floor make the 200 static colliders.
    for (int i = 0; i < 199; ++i) {
      GameObject& o = w.createObject("static");
      o.setLayer(i % 3 == 0 ? Layers::kAirPlane : Layers::kDefault);
      // Columns run from x -14.25 to 14.25 and rows from z -7 to 6.5; i = 198 lands in column 18
      // of row 9, leaving the last cell empty.
      o.transform().setPosition({-14.25f + 1.5f * static_cast<float>(i % 20), 1.5f, -7 + 1.5f * static_cast<float>(i / 20)});
      o.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = Vec3(0.4f), .isTrigger = i % 5 == 0});
    }
    for (int i = 0; i < 40; ++i) {
      GameObject& slot = w.createObject("slot");
      GameObject& plane = w.createObject("plane", &slot);
      plane.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
      plane.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.3f});
      movers.push_back(&plane);
    }
    for (int i = 0; i < debris; ++i) {
      GameObject& piece = w.createObject("piece");
      // The floor's top is at y 0, so a 0.2 sphere at y 0.2 starts just touching it; z 9 is clear
      // of the grid and the circles.
      piece.transform().setPosition({static_cast<float>(i), 0.2f, 9});
      w.physics().addBody(piece);
      w.physics().addSphereCollider(piece, SphereColliderDef{.radius = 0.2f});
    }
    move();
    w.physics().physicsStep(kStep);
  }

  // Every mover goes round its own circle at 7 units a second.
  void move() {
    t += 0.02;
    for (std::size_t i = 0; i < movers.size(); ++i) {
      // Speed over radius, 7 / 3, gives radians a second: 0.02 adds about 0.047 rad, or 0.14 units
      // along the circle. Adding i staggers the movers.
      const double phase = t * 7.0 / 3.0 + static_cast<double>(i);
      const Vec3 centre(-12.0f + 2.0f * static_cast<float>(i % 10), 1.5f, -6.0f + 3.0f * static_cast<float>(i / 10));
      movers[i]->transform().setPosition(centre + 3.0f * Vec3(std::cos(phase), 0, std::sin(phase)));
    }
  }
};

void BM_PhysicsStep40Movers200Statics(benchmark::State& state) {
  BusyField field;
  World& w = *field.world;
  std::size_t touching = 0;
  for (auto _ : state) {
    field.move();
    w.physics().physicsStep(kStep);
    touching += w.physics().touchingPairCount();
  }
  state.counters["touching"] = benchmark::Counter(static_cast<double>(touching), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep40Movers200Statics);

void BM_PhysicsStep40Movers200StaticsAnd6Debris(benchmark::State& state) {
  BusyField field(6);
  World& w = *field.world;
  for (auto _ : state) {
    field.move();
    w.physics().physicsStep(kStep);
  }
}
BENCHMARK(BM_PhysicsStep40Movers200StaticsAnd6Debris);

// One finger ray from the camera height down to the field, after the movers moved.
void BM_PhysicsRaycast(benchmark::State& state) {
  BusyField field;
  World& w = *field.world;
  field.move();
  const LayerMask airPlane = LayerMask::of({"AirPlane"});
  int i = 0;
  int hits = 0;
  for (auto _ : state) {
    // 20 and 13 share no factor, so 260 different origins pass before one repeats. Falling 20
    // units shifts the ray by 2 in x and 1 in z.
    const Vec3 from(-10.0f + static_cast<float>(i % 20), 20, -6.0f + static_cast<float>(i % 13));
    const auto hit = w.physics().raycast({from, {0.1f, -1, 0.05f}}, 100, airPlane);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
    ++i;
  }
  state.counters["hit"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsRaycast);

}  // namespace
}  // namespace sky
