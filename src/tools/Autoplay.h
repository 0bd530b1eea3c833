// The game playing itself, for showing it and for long soaks: for the level on screen it
// draws the plan's strokes with a visible finger at a human pace, then takes the win
// panel's next, the gift boxes, the daily reward and a lost level's restart. It drives the
// game only as a player does: through the pointer, touching fliers and interface items.
// A real touch hands the game to the player at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Handle.h"
#include "engine/input/PointerSource.h"
#include "engine/input/ScriptedPointer.h"
#include "solver/Plan.h"

namespace sky {

class Canvas;
class GameObject;
class World;

class Autoplay : public PointerSource {
 public:
  // The plan for level file `level`, or none when there is no known way through it.
  using PlanSource = std::function<std::optional<solver::Plan>(int level)>;
  // True while the plan for level file `level` is still being proven: the demo asks again
  // shortly, and asks the source only once this says false.
  using PlanPending = std::function<bool(int level)>;

  // The finger's pace, in seconds. A stroke adds one path point a frame, as the solver proved
  // the plan (about a second and a half for a path across the field); the finger rests on each
  // flier a moment before drawing, and touches the next flier the frame after a lift, so the
  // flights just launched are frozen at once, as they were when the plan was proven.
  static constexpr double kReach = 0.35;   // gliding to where it taps or first touches
  static constexpr double kRest = 0.45;    // held still on a flier before its stroke
  static constexpr double kPause = 0.6;    // after the last stroke or a tap
  static constexpr double kLook = 1.2;     // a new level is looked at before the first stroke
  static constexpr int kTriesBeforeSkip = 2;   // then a lost level is skipped with an advert

  // Becomes the finger of `world` (its pointer's source) and shows the finger on screen.
  Autoplay(World& world, PlanSource plans, PlanPending pending = {});
  ~Autoplay() override;
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  PointerSample sample(double realTime) override;
  // A real touch: from the next frame the pointer is `player`'s (a stroke under way is
  // lifted first) and the finger leaves the screen. Later calls change nothing.
  void handOver(PointerSource& player);
  bool playing() const { return player_ == nullptr; }

 private:
  void decide(double now);
  bool tapIfReachable(GameObject* item, double now);
  bool drawPlan(double now);
  const std::optional<solver::Plan>& planFor(int level);
  int levelOnScreen() const;
  void glideTo(double at, Vec2 position);
  Vec2 fingerFor(const solver::Stroke& stroke, const Vec3& point) const;
  Vec2 fingerOn(const solver::Stroke& stroke) const;
  void showFinger(const PointerSample& s, double now);

  World& world_;
  PlanSource plans_;
  PlanPending pending_;
  ScriptedPointer finger_;
  PointerSource* player_ = nullptr;
  bool liftForPlayer_ = false;
  PointerSample last_;
  double busyUntil_ = 0.0;
  Handle<Canvas> drawnFor_;  // the level attempt whose plan is drawn
  Handle<Canvas> seen_;      // the level attempt on screen, first seen at seenAt_
  double seenAt_ = 0.0;
  std::map<int, std::optional<solver::Plan>> plans_cache_;
  int reportedNoPlan_ = 0;   // the level last logged as having no plan
  std::map<int, int> losses_;  // lost attempts by level
  Handle<Canvas> lossCounted_;
  Handle<GameObject> sprite_;
  Vec2 spriteAt_{-200.0f};  // the hand trails the pointer a little, as a hand would move
  double spriteTime_ = 0.0;
  Handle<GameObject> root_;
};

}  // namespace sky
