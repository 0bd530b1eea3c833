// Particle bursts: spawned where the effect stands, aged in game time, gone at the end of
// their life, and moving the way their kind promises.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/FrameClock.h"

namespace sky {
namespace {

// Places the object before any burst, since particles take their start position when play() runs.
// Nothing is spawned here; a test first sets count, lifetime, seed or ground height as it needs,
// then plays.
ParticleEffect& effectAt(World& w, ParticleKind kind, const Vec3& at) {
  GameObject& o = w.createObject("Boom");
  o.transform().setPosition(at);
  return o.addComponent<ParticleEffect>(kind, Vec4(1.0f, 0.5f, 0.2f, 1.0f));
}

TEST(ParticleEffect, PlaySpawnsOneBurstAtTheObjectsWorldPosition) {
  World w;
  ParticleEffect& fx = effectAt(w, ParticleKind::Spark, {3.0f, 1.5f, -2.0f});
  fx.setCount(7);
  EXPECT_FALSE(fx.isPlaying());
  fx.play();
  ASSERT_TRUE(fx.isPlaying());
  ASSERT_EQ(fx.particles().size(), 7u);
  for (const Particle& p : fx.particles()) {
    // No frame has run since play(), so the positions can be compared exactly.
    EXPECT_EQ(p.position, Vec3(3.0f, 1.5f, -2.0f));
    EXPECT_GT(glm::length(p.velocity), 0.0f);
  }
  fx.play();  // a second burst joins the first
  EXPECT_EQ(fx.particles().size(), 14u);
}

TEST(ParticleEffect, BurstEndsAfterItsLifetimeOfGameTime) {
  World w;
  HeadlessRunner run(w, 50.0f);
  ParticleEffect& fx = effectAt(w, ParticleKind::Smoke, {0.0f, 1.0f, 0.0f});
  fx.setLifetime(1.0f);
  fx.play();
  run.runSeconds(0.5);
  EXPECT_TRUE(fx.isPlaying());
  for (const Particle& p : fx.particles()) EXPECT_NEAR(p.age, 0.5f, 1e-4f);
  // Brings the total to 1.02 s, a little past the lifetime, so that rounding in the summed frame
  // steps cannot leave a particle just short of its end.
  run.runSeconds(0.52);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_TRUE(fx.particles().empty());
}

TEST(ParticleEffect, SlowMotionStretchesTheBurst) {
  World w;
  HeadlessRunner run(w, 50.0f);
  // One second of run time is now 0.2 s of game time. An effect that aged in run time would be
  // gone long before the first check at 4 s.
  w.time().setTimeScale(0.2f);
  ParticleEffect& fx = effectAt(w, ParticleKind::Debris, {0.0f, 1.5f, 0.0f});
  fx.setLifetime(1.0f);
  fx.play();
  run.runSeconds(4.0);  // 0.8 s of game time
  ASSERT_TRUE(fx.isPlaying());
  for (const Particle& p : fx.particles()) EXPECT_NEAR(p.age, 0.8f, 1e-3f);
  // 5.1 s of run time in all, which is 5.1 × 0.2 = 1.02 s of game time and just over the lifetime.
  run.runSeconds(1.1);
  EXPECT_FALSE(fx.isPlaying());
}

TEST(ParticleEffect, StopRemovesEveryParticleAtOnce) {
  World w;
  ParticleEffect& fx = effectAt(w, ParticleKind::Landing, {});
  fx.play();
  fx.stop();
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_TRUE(fx.particles().empty());
}

TEST(ParticleEffect, FadesOutOverItsLife) {
  World w;
  HeadlessRunner run(w, 50.0f);
  for (ParticleKind kind : {ParticleKind::Spark, ParticleKind::Smoke, ParticleKind::Landing}) {
    // Each kind gets its own object in the same world, so earlier bursts go on ageing beside it;
    // the checks read only the new one.
    ParticleEffect& fx = effectAt(w, kind, {0.0f, 2.0f, 0.0f});
    fx.setLifetime(2.0f);
    fx.play();
    // Read before any frame runs, so this is the alpha at age 0; the second reading comes halfway
    // through the 2 s life.
    const float startAlpha = fx.particles().front().colour.w;
    run.runSeconds(1.0);
    ASSERT_TRUE(fx.isPlaying());
    EXPECT_LT(fx.particles().front().colour.w, startAlpha) << static_cast<int>(kind);
  }
}

TEST(ParticleEffect, DebrisFallsToTheGroundAndStaysOnIt) {
  World w;
  HeadlessRunner run(w, 50.0f);
  ParticleEffect& fx = effectAt(w, ParticleKind::Debris, {0.0f, 1.5f, 0.0f});
  fx.setLifetime(3.0f);
  fx.setGroundHeight(0.25f);
  fx.play();
  // Starts above the spawn height of 1.5, so a burst with no particles leaves 10 here and fails
  // the check at the end.
  float lowest = 10.0f;
  for (int frame = 0; frame < 100; ++frame) {
    run.runFrames(1);
    // Sampled after every frame, so a particle that sank below the ground and came back in a later
    // frame would still be caught.
    for (const Particle& p : fx.particles()) lowest = std::min(lowest, p.position.y);
  }
  EXPECT_FLOAT_EQ(lowest, 0.25f);  // reached the ground, never went through it
}

TEST(ParticleEffect, LandingRingSpreadsFlatAndOutwards) {
  World w;
  HeadlessRunner run(w, 50.0f);
  ParticleEffect& fx = effectAt(w, ParticleKind::Landing, {1.0f, 0.1f, 1.0f});
  fx.setCount(12);
  fx.play();
  run.runSeconds(0.3);
  ASSERT_EQ(fx.particles().size(), 12u);
  Vec2 sum{0.0f};
  for (const Particle& p : fx.particles()) {
    EXPECT_FLOAT_EQ(p.position.y, 0.1f);
    // Measured in the x-z plane from the spot at (1, 1). Covering more than 0.3 in 0.3 s takes an
    // average outward speed above 1 unit a second.
    EXPECT_GT(glm::distance(Vec2(p.position.x, p.position.z), Vec2(1.0f)), 0.3f);
    // Offsets on opposite sides cancel in the sum. Twelve particles flying the same way would
    // average more than 0.3, as each is at least that far out, and so break the 0.2 limit below.
    sum += Vec2(p.position.x, p.position.z) - Vec2(1.0f);
  }
  EXPECT_LT(glm::length(sum / 12.0f), 0.2f);  // a ring round the spot, not a jet to one side
}

TEST(ParticleEffect, SmokeRisesAndSwells) {
  World w;
  HeadlessRunner run(w, 50.0f);
  ParticleEffect& fx = effectAt(w, ParticleKind::Smoke, {0.0f, 1.0f, 0.0f});
  // Longer than the 1.5 s run, so the burst is still alive when its heights are averaged and its
  // first particle measured again.
  fx.setLifetime(2.0f);
  fx.play();
  const float startSize = fx.particles().front().size;
  run.runSeconds(1.5);
  float meanHeight = 0.0f;
  for (const Particle& p : fx.particles()) meanHeight += p.position.y;
  meanHeight /= static_cast<float>(fx.particles().size());
  // Only the average has to rise above the spawn height of 1; a single puff may sink.
  EXPECT_GT(meanHeight, 1.0f);
  EXPECT_GT(fx.particles().front().size, startSize);
}

TEST(ParticleEffect, SameSeedGivesTheSameBurst) {
  World w;
  ParticleEffect& a = effectAt(w, ParticleKind::Spark, {});
  ParticleEffect& b = effectAt(w, ParticleKind::Spark, {});
  // Both seeds are set before play(), which is when the velocities are drawn. The two effects
  // share a world, so neither may disturb the other's sequence.
  a.setSeed(42);
  b.setSeed(42);
  a.play();
  b.play();
  // Fatal on failure, because the loop uses a's size to index b.
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (std::size_t i = 0; i < a.particles().size(); ++i)
    EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}

}  // namespace
}  // namespace sky
