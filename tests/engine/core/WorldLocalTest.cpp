// Values kept per world: a published instance and a plain value read the world whose code
// runs on the thread; a world used inside another's frame gives the thread back after; an
// ended world hands the thread to the one entered before it; a thread of its own starts clean.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Published.h"
#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"

namespace sky {
namespace {

// Publishes itself when it wakes and counts its frames in a per-world value.
class Beacon : public Behaviour {
 public:
  static Published<Beacon> instance;
  static WorldLocal<int> frames;
  // Runs once in the next frame, inside this world's step.
  std::function<void()> inFrame;

 protected:
  void awake() override { instance = this; }
  void update() override {
    frames = frames + 1;
    if (inFrame) std::exchange(inFrame, nullptr)();
  }
};

Published<Beacon> Beacon::instance;
WorldLocal<int> Beacon::frames{100};

Beacon& beaconIn(World& w) { return w.createObject("beacon").addComponent<Beacon>(); }

TEST(WorldLocal, EachWorldReadsItsOwnAndTheLastOneEnteredStaysCurrent) {
  World a, b;
  Beacon& inA = beaconIn(a);
  Beacon& inB = beaconIn(b);  // b is entered last
  EXPECT_EQ(Beacon::instance.get(), &inB);
  a.step(0.02f);
  a.step(0.02f);
  EXPECT_EQ(Beacon::instance.get(), &inA);
  EXPECT_EQ(Beacon::frames, 102);
  b.step(0.02f);
  EXPECT_EQ(Beacon::instance.get(), &inB);
  EXPECT_EQ(Beacon::frames, 101);
  a.makeCurrent();
  EXPECT_EQ(Beacon::frames, 102);
  a.destroy(inA.gameObject());
  EXPECT_FALSE(Beacon::instance);  // a weak handle still
  b.makeCurrent();
  EXPECT_TRUE(Beacon::instance);
}

TEST(WorldLocal, AWorldUsedInsideAnothersFrameGivesTheThreadBackAfter) {
  World outer;
  Beacon& mine = beaconIn(outer);
  Beacon* seenAfter = nullptr;
  int framesAfter = 0;
  mine.inFrame = [&] {
    {
      World inner;  // a solver's world, made and played inside this frame
      beaconIn(inner);
      inner.step(0.02f);
      inner.step(0.02f);
    }
    seenAfter = Beacon::instance.get();
    framesAfter = Beacon::frames;
  };
  outer.step(0.02f);
  EXPECT_EQ(seenAfter, &mine);
  EXPECT_EQ(framesAfter, 101);
}

TEST(WorldLocal, AnEndedWorldHandsTheThreadToTheOneEnteredBefore) {
  World first;
  Beacon& kept = beaconIn(first);
  {
    auto second = std::make_unique<World>();
    beaconIn(*second);
    EXPECT_NE(Beacon::instance.get(), &kept);
  }
  EXPECT_EQ(Beacon::instance.get(), &kept);
}

TEST(WorldLocal, AThreadWithNoWorldReadsTheFirstValues) {
  World here;
  beaconIn(here);
  here.step(0.02f);
  bool published = true;
  int frames = 0;
  std::thread([&] {
    published = static_cast<bool>(Beacon::instance);
    frames = Beacon::frames;
  }).join();
  EXPECT_FALSE(published);
  EXPECT_EQ(frames, 100);
  EXPECT_EQ(Beacon::frames, 101);
}

}  // namespace
}  // namespace sky
