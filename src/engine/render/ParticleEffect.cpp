/*
 * Spawns bursts of particles and moves them in game time until their lifetimes run out. The
 * constructor picks the numbers for a kind, play() appends a burst at the object's position and
 * wakes the updates, and each update() passes the frame's time to simulate(). Both play() and
 * simulate() end by calling shape(), which derives size and colour from age alone. Once the list
 * is empty, update() puts itself to rest until the next play().
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/WorldServices.h"
#include "engine/time/FrameClock.h"

namespace sky {

namespace {

constexpr std::uint64_t kSeed = 0x5ca1ab1e;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

}  // namespace

ParticleEffect::ParticleEffect(ParticleKind kind, const Vec4& colour) : kind_(kind), colour_(colour), random_(kSeed) {
  // These replace the header's starting values for the motion; the ground height stays at 0 until
  // it is set.
  switch (kind) {
    case ParticleKind::Spark:
      count_ = 24, lifetime_ = 0.7f, speed_ = 7.0f, size_ = 0.24f, gravity_ = -9.8f, drag_ = 1.5f;
      break;
    case ParticleKind::Smoke:
      count_ = 12, lifetime_ = 1.6f, speed_ = 1.6f, size_ = 0.7f, gravity_ = 0.8f, drag_ = 1.2f;
      break;
    case ParticleKind::Debris:
      count_ = 10, lifetime_ = 1.6f, speed_ = 5.0f, size_ = 0.22f, gravity_ = -12.0f, drag_ = 0.3f;
      break;
    case ParticleKind::Landing:
      count_ = 18, lifetime_ = 0.9f, speed_ = 3.0f, size_ = 0.35f, gravity_ = 0.0f, drag_ = 2.5f;
      break;
  }
}

// Every draw advances `random_`, so changing the number or order of draws here or in play()
// changes all bursts that follow from the same seed.
Vec3 ParticleEffect::launchVelocity(int index) {
  if (kind_ == ParticleKind::Landing) {
    // Evenly round the ring, a little jitter so it does not look stamped.
    const float a = kTau * (static_cast<float>(index) + random_.range(-0.2f, 0.2f)) / static_cast<float>(count_);
    return speed_ * random_.range(0.85f, 1.0f) * Vec3(std::cos(a), 0.0f, std::sin(a));
  }
  const float a = random_.range(0.0f, kTau);
  // Sparks and debris go up and out; smoke spreads mostly sideways and drifts up by itself.
  const float upMin = kind_ == ParticleKind::Smoke ? -0.2f : 0.25f;
  const float y = random_.range(upMin, 1.0f);
  // What is left of a unit vector once its height is chosen: y = 0.6 leaves r = 0.8. The max()
  // guards the root against rounding below zero.
  const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return speed_ * random_.range(0.5f, 1.0f) * Vec3(r * std::cos(a), y, r * std::sin(a));
}

void ParticleEffect::play() {
  const Vec3 origin = transform().position();
  particles_.reserve(particles_.size() + static_cast<std::size_t>(count_));
  for (int i = 0; i < count_; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = launchVelocity(i);
    p.lifetime = lifetime_ * random_.range(0.6f, 1.0f);
    p.startSize = size_ * random_.range(0.7f, 1.2f);
    p.angle = random_.range(0.0f, kTau);
    p.spin = kind_ == ParticleKind::Debris ? random_.range(-8.0f, 8.0f) : random_.range(-1.0f, 1.0f);
    // Gives the particle its size and colour now, as it may be read before the first simulate().
    shape(p);
    particles_.push_back(p);
  }
  wakeUpdates();
}

// Size and colour over a particle's life.
void ParticleEffect::shape(Particle& p) const {
  // In its last step a particle is shaped before it is erased, so its life can pass 1; unclamped,
  // its alpha could turn negative.
  const float t = std::clamp(p.life(), 0.0f, 1.0f);
  float grow = 1.0f, alpha = 1.0f;
  switch (kind_) {
    case ParticleKind::Spark: grow = 1.0f - 0.8f * t, alpha = 1.0f - t * t; break;
    case ParticleKind::Smoke: grow = 1.0f + 1.5f * t, alpha = 0.75f * (1.0f - t); break;
    // Full size for the first 80 % of its life, then a straight shrink to nothing: half size at t
    // = 0.9.
    case ParticleKind::Debris: grow = t < 0.8f ? 1.0f : (1.0f - t) / 0.2f, alpha = 1.0f; break;
    case ParticleKind::Landing: grow = 1.0f + 1.2f * t, alpha = 0.85f * (1.0f - t) * (1.0f - t); break;
  }
  p.size = p.startSize * grow;
  p.colour = Vec4(Vec3(colour_), colour_.w * alpha);
}

void ParticleEffect::simulate(float seconds) {
  if (seconds <= 0.0f || particles_.empty()) return;
  // The exponential makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step. A drag of 1.5 over 0.1 s keeps 86 % of the speed.
  const float keep = std::exp(-drag_ * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity.y += gravity_ * seconds;
    p.velocity *= keep;
    p.position += p.velocity * seconds;
    p.angle += p.spin * seconds;
    // Only falling kinds meet the ground; with zero or upward gravity, particles pass through this
    // height.
    if (gravity_ < 0.0f && p.position.y < groundHeight_) {
      // Land, bounce a little and slide to a stop.
      p.position.y = groundHeight_;
      p.velocity = Vec3(0.6f * p.velocity.x, -0.3f * p.velocity.y, 0.6f * p.velocity.z);
      p.spin *= 0.5f;
    }
    shape(p);
  }
  // Erased after the loop, since removing particles inside it would upset the iteration.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEffect::update() {
  if (particles_.empty()) {  // most effects wait for their burst: not called until it comes
    restUpdates();
    return;
  }
  simulate(services().clock->deltaTime());
}

}  // namespace sky
