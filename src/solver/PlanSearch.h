// Finds plans on the field model: candidate paths for each flier (straight, then through
// one or two waypoints), then one path per flier such that no two come too close, nothing
// meets a hazard, no pillar is passed twice and a UFO in the way is shot down first.
// Every candidate path tried against the paths already chosen counts as effort.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "solver/FieldModel.h"
#include "solver/Plan.h"
#include "solver/Track.h"

namespace sky::solver {

struct Candidate {
  bool drawn = true;         // false: no path (the drone stays, the cannon does not fire)
  std::vector<Vec2> points;  // the path: the touched start, then the points the finger adds
  Track track;
  float seconds = 0.0f;      // flight time to its end (planes: to touching the strip)
  std::uint32_t pillars = 0;  // pillars it passes (each may be passed once in all)
  std::vector<float> ufoFirst;  // when it first comes near each UFO (kNever: never)
  std::vector<float> ufoGone;   // missile: when each UFO it shoots is gone
};

class PlanSearch {
 public:
  // At a person's pace the finger passes every point between the plan's points, and the
  // fliers launched by each lift fly while the finger rests before the next touch.
  PlanSearch(const FieldModel& model, float safety, Pace pace = Pace::Machine);

  // Calls `accept` with each plan found, best first, until it returns true (then true) or the
  // search runs out of candidates or effort (then false).
  bool run(const std::function<bool(const std::vector<const Candidate*>&)>& accept, long maxEffort);
  long effort() const { return effort_; }

  // The plan to draw: the cannon first (its first touch fires the missile and freezes
  // nothing), then the others in the level's order; at a person's pace, in the first order
  // in which no flier launched during a rest meets one still parked.
  Plan planOf(const std::vector<const Candidate*>& chosen) const;

 private:
  using Domain = std::vector<const Candidate*>;
  void candidates(int tier);
  void addPath(int who, std::vector<Vec2> via, std::vector<Candidate>& out) const;
  void addMissile(int who, int ufo, const std::vector<Vec2>& via, std::vector<Candidate>& out) const;
  bool finish(int who, std::vector<Vec2> points, Candidate& c) const;
  bool fits(int i, const Candidate& a, int j, const Candidate& b) const;
  // No drifting cloud reaches a landed plane before the last one lands.
  bool restsClear(const std::vector<const Candidate*>& chosen) const;
  // The fliers to draw, in the order to draw them; empty when, at a person's pace, every
  // order has a flier launched during a rest meet one that waits at its start.
  std::vector<std::size_t> drawingOrder(const std::vector<const Candidate*>& chosen) const;
  bool legsClear(int who, const std::vector<Vec2>& points) const;
  bool assign(std::vector<Domain>& domains, std::vector<const Candidate*>& chosen,
              const std::function<bool(const std::vector<const Candidate*>&)>& accept, long maxEffort);

  const FieldModel& model_;
  float safety_;
  Pace pace_;
  std::vector<std::deque<Candidate>> pool_;  // per flier; a deque keeps candidates in place as it grows
  long effort_ = 0;
  bool outOfEffort_ = false;
};

}  // namespace sky::solver
