// The level as the solver sees it: the fliers and what each must avoid, as circles on the
// ground, and where the finger may stand while drawing. Built from the level file and the
// game's rules (sizes of the colliders the level builder makes, flight speed, drawing rules).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "solver/Track.h"
#include "solver/View.h"

namespace sky::solver {

enum class FlierKind { Plane, Drone, Missile };

struct Flier {
  std::string tag;  // what the finger touches: a colour, "UAV" or "Cannon"
  FlierKind kind = FlierKind::Plane;
  Vec2 start{0.0f};
  float radius = 0.0f;  // reach of its crash box, any way it turns
  int tarmac = -1;      // planes: their strip
  Vec2 touch{0.0f};     // where the finger picks it: its middle, or beside it when the interface covers that
  bool touchable = true;
};

struct Strip {
  Vec2 centre{0.0f};
  Vec2 along{0.0f, 1.0f}, across{1.0f, 0.0f};  // unit axes
  Vec2 half{0.8f, 1.5f};                       // half width (across), half length (along)
  std::string colour;
  bool contains(Vec2 p, float grow = 0.0f) const;
  // Where the leg a -> b first comes within `grow` of the strip, as a share of the way
  // (0 to 1); -1 when it does not.
  float firstEntry(Vec2 a, Vec2 b, float grow) const;
  // The point of the strip, `inset` in from its edges, nearest to `p`.
  Vec2 nearestInside(Vec2 p, float inset) const;
};

struct Hazard {
  Vec2 at{0.0f};
  float radius = 0.0f;
};

struct DriftingCloud {
  Vec2 from{0.0f}, to{0.0f};
  float seconds = 3.0f;
  float radius = 0.0f;
  Vec2 at(float t) const;
};

class FieldModel {
 public:
  // Sizes of what the level builder makes, seen from above.
  static constexpr float kPlaneReach = 1.1f;     // the 1.5 x 1.6 crash box, turned any way
  static constexpr float kDroneReach = 0.71f;    // 1 x 1
  static constexpr float kMissileReach = 0.43f;  // 0.28 x 0.8
  static constexpr float kUfoRadius = 0.6f;
  static constexpr float kCannonRadius = 0.7f;
  static constexpr float kPillarReach = 0.5f;    // 0.7 x 0.7
  static constexpr float kCloudShare = 0.8f;     // a cloud's collider is 0.8 of its radius
  static constexpr float kTarmacTop = 2.2f;      // the top of a strip's collider
  static constexpr float kFloorBeyond = 10.0f;   // how far past the field the floor's collider still lies

  // `overInterface` says whether a screen point (bottom-left pixels) is over the interface.
  FieldModel(const LevelData& level, const View& view, std::function<bool(Vec2)> overInterface);

  const LevelData& level() const { return level_; }
  const View& view() const { return view_; }
  const std::vector<Flier>& fliers() const { return fliers_; }
  const std::vector<Strip>& strips() const { return strips_; }
  const std::vector<Hazard>& ufos() const { return ufos_; }
  const std::vector<Hazard>& pillars() const { return pillars_; }
  const std::vector<Hazard>& darkClouds() const { return clouds_; }
  const std::vector<DriftingCloud>& driftingClouds() const { return drifting_; }
  const std::optional<Hazard>& cannon() const { return cannon_; }
  Vec2 fieldHalf() const { return level_.fieldSize * 0.5f; }

  // The height a flier's path is drawn at: the game takes the point where the finger's ray
  // crosses it.
  static float drawHeight(FlierKind kind);

  // Whether the finger may add a path point for flier `who` here: on screen, off the
  // interface, its ray clear of every flier and the cannon, and of every strip (which would
  // end the path), except that a plane's last point lies in its own strip, whose collider
  // the ray then meets.
  bool goodPoint(Vec2 p, int who, bool last) const;
  // Whether a dragging finger may pass here between two points of flier `who`'s path: on
  // screen, over the floor, and, before the last leg (`wayIn` false), its ray clear of the
  // flier's own strip, which would end the path there. The game adds a point wherever else
  // the ray meets the floor or a strip, so nothing else matters between the plan's points.
  bool dragPoint(Vec2 p, int who, bool wayIn) const;
  // Where the finger goes for a path point of a flier of `kind`: the screen point that shows
  // p at its drawing height.
  Vec2 fingerFor(Vec2 p, FlierKind kind) const;
  // Where the finger touches a flier to pick it (screen pixels); the path's first point
  // lies at the flier's `touch`.
  Vec2 fingerOn(const Flier& f) const;

 private:
  LevelData level_;
  View view_;
  std::function<bool(Vec2)> overInterface_;
  std::vector<Flier> fliers_;
  std::vector<Strip> strips_;
  std::vector<Hazard> ufos_, pillars_, clouds_;
  std::vector<DriftingCloud> drifting_;
  std::optional<Hazard> cannon_;
  mutable std::vector<signed char> interfaceCells_;  // remembered answers, by 8-pixel cell
  bool overInterfaceCell(Vec2 pixel) const;
  Vec2 pickAt(const Flier& f, Vec2 point) const;
};

}  // namespace sky::solver
