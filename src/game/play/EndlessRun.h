// An endless run: levels generated from the run's seed, each proven before it is shown, one
// after another until the first one lost. Lives on a run-long object; while the next level
// is still being proven it shows a spinner over the screen, then loads the level scene.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "engine/core/Template.h"
#include "game/play/EndlessSource.h"

namespace sky {

class EndlessRun : public Behaviour {
 public:
  static Published<EndlessRun> runInhere;

  // The run's object with its spinner, kept across scene loads; `source` makes the levels.
  static EndlessRun& create(World& world, EndlessSource* source);

  EndlessSource* source = nullptr;

  // A new run from level 1: seeded at random, or by today's date for the day's flight.
  void Begin(bool daily);
  void BeginWithSeed(std::uint64_t seed);
  // A level of the run is on the field (or the next one is on its way).
  bool playing() const { return playing_; }
  // The spinner shows: the level asked for is not proven yet.
  bool waiting() const { return waiting_; }
  std::uint64_t seed() const { return seed_; }
  int number() const { return number_; }  // the run's level on the field, 1 on
  int length() const { return length_; }  // levels won in this run
  // The run's level on the field, for the level controller to place.
  const Template* levelTemplate() const { return level_.get(); }
  // The level on the field was won: the run is one longer and a new best is stored at once.
  void Won();
  // The level on the field was lost: the run is over.
  void Lost();
  // The level scene with the run's next level: at once when it is proven, else once it is.
  void LoadNext();
  // The seed of the day's run, the same for everyone on that local date.
  static std::uint64_t dailySeed(int year, int month, int day);

 protected:
  void awake() override;
  void update() override;

 private:
  bool tryLoad();
  void showSpinner(bool on);

  bool playing_ = false, waiting_ = false;
  std::uint64_t seed_ = 0;
  int number_ = 0, wanted_ = 0, length_ = 0;
  std::shared_ptr<const Template> level_;
  Handle<GameObject> spinner_;
};

}  // namespace sky
