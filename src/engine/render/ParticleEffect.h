// A burst of particles simulated on the CPU in game time: play() spawns it, and it ends
// when the last particle has lived its lifetime.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/device/Random.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleKind.h"

namespace sky {

class ParticleEffect : public Behaviour {
 public:
  // Sets the look and motion of `kind`; each can be changed afterwards.
  explicit ParticleEffect(ParticleKind kind = ParticleKind::Spark, const Vec4& colour = Vec4(1.0f));

  ParticleKind kind() const { return kind_; }
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& colour) { colour_ = colour; }
  // Particles per burst.
  int count() const { return count_; }
  void setCount(int count) { count_ = count < 0 ? 0 : count; }
  // Longest life of one particle, in game seconds (each lives 60 to 100 % of it).
  float lifetime() const { return lifetime_; }
  void setLifetime(float seconds) { lifetime_ = seconds; }
  // Launch speed in world units per second.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // Starting diameter of a particle in world units.
  float particleSize() const { return size_; }
  void setParticleSize(float size) { size_ = size; }
  // Acceleration along y, world units per second squared (negative falls).
  float gravity() const { return gravity_; }
  void setGravity(float gravity) { gravity_ = gravity; }
  // Height of the ground that falling particles stop on.
  float groundHeight() const { return groundHeight_; }
  void setGroundHeight(float y) { groundHeight_ = y; }
  // Seeds the burst shapes; every effect starts from the same fixed seed, so runs repeat.
  void setSeed(std::uint64_t seed) { random_ = Random(seed); }

  // Spawns a burst at the object's world position, added to any particles still alive.
  void play();
  // Removes every particle at once.
  void stop() { particles_.clear(); }
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves, ages and ends particles by `seconds` of game time (the frame step calls it).
  void simulate(float seconds);

 protected:
  void update() override;

 private:
  Vec3 launchVelocity(int index);
  void shape(Particle& p) const;

  ParticleKind kind_;
  Vec4 colour_;
  int count_ = 16;
  float lifetime_ = 0.8f;
  float speed_ = 4.0f;
  float size_ = 0.15f;
  float gravity_ = -9.8f;
  float drag_ = 0.0f;  // fraction of speed lost per second, roughly
  float groundHeight_ = 0.0f;
  Random random_;
  std::vector<Particle> particles_;
};

}  // namespace sky
