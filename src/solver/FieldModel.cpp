#include "solver/FieldModel.h"

#include <algorithm>
#include <cmath>

#include "game/play/Line.h"

namespace sky::solver {

namespace {

Vec2 headingAxis(float degrees) {  // 0 up the screen (+z), 90 to the right (+x)
  const float r = glm::radians(degrees);
  return {std::sin(r), std::cos(r)};
}

constexpr int kCell = 8;  // pixels

}  // namespace

// The dot products with the unit axes give the offsets across and along the strip, so the test
// holds at any heading. A point on the edge counts as inside.
bool Strip::contains(Vec2 p, float grow) const {
  const Vec2 d = p - centre;
  return std::abs(glm::dot(d, across)) <= half.x + grow && std::abs(glm::dot(d, along)) <= half.y + grow;
}

// Each axis narrows the share of the leg that lies between its two edges; what is left after both
// is inside the rectangle. With half width 0.8 and no grow, a leg running straight across from -2
// to 2 enters at (-0.8 + 2) / 4 = 0.3. A leg that starts inside gives 0, because enter starts
// there.
float Strip::firstEntry(Vec2 a, Vec2 b, float grow) const {
  // The leg in the strip's own axes, clipped against the grown rectangle.
  const Vec2 p(glm::dot(a - centre, across), glm::dot(a - centre, along));
  const Vec2 d(glm::dot(b - a, across), glm::dot(b - a, along));
  float enter = 0.0f, leave = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = -half[axis] - grow, hi = half[axis] + grow;
    // A leg parallel to these edges cannot be divided by its length here: it either lies between
    // them for its whole way, and this axis sets no limit, or misses the strip.
    if (std::abs(d[axis]) < 1e-9f) {
      if (p[axis] < lo || p[axis] > hi) return -1.0f;
      continue;
    }
    float t0 = (lo - p[axis]) / d[axis], t1 = (hi - p[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return -1.0f;
  }
  return enter;
}

Vec2 Strip::nearestInside(Vec2 p, float inset) const {
  const Vec2 d = p - centre;
  // The inner max keeps the clamp's bounds in order when the inset is larger than the half width;
  // the point then falls on the centre line.
  const float a = std::clamp(glm::dot(d, across), -std::max(half.x - inset, 0.0f), std::max(half.x - inset, 0.0f));
  const float b = std::clamp(glm::dot(d, along), -std::max(half.y - inset, 0.0f), std::max(half.y - inset, 0.0f));
  return centre + across * a + along * b;
}

Vec2 DriftingCloud::at(float t) const {
  // As the game drifts it: there and back, slow at both ends.
  const double legs = static_cast<double>(t) / seconds;
  // With seconds at 3, t = 3.75 is 1.25 legs: 0.25 into an odd leg, so s is 0.75 and the eased
  // share 0.84 of the way from `from` to `to`, on the way back. seconds must not be 0.
  const double within = legs - std::floor(legs);
  const bool back = static_cast<long long>(std::floor(legs)) % 2 == 1;
  const float s = static_cast<float>(back ? 1.0 - within : within);
  return from + (to - from) * (s * s * (3.0f - 2.0f * s));
}

FieldModel::FieldModel(const LevelData& level, const View& view, std::function<bool(Vec2)> overInterface)
    : level_(level), view_(view), overInterface_(std::move(overInterface)) {
  for (const LevelTarmac& t : level.tarmacs) {
    Strip s;
    s.centre = t.position;
    s.along = headingAxis(t.rotation);
    s.across = {s.along.y, -s.along.x};
    s.half = t.size * 0.5f;
    s.colour = t.colour;
    strips_.push_back(s);
  }
  for (const LevelPlane& p : level.planes) {
    Flier f{p.colour, FlierKind::Plane, p.position, kPlaneReach, -1};
    for (std::size_t i = 0; i < strips_.size(); ++i)
      if (strips_[i].colour == p.colour) f.tarmac = static_cast<int>(i);
    fliers_.push_back(f);
  }
  for (const LevelDrone& d : level.drones) fliers_.push_back({"UAV", FlierKind::Drone, d.position, kDroneReach, -1});
  if (level.cannon) {
    cannon_ = Hazard{level.cannon->position, kCannonRadius};
    fliers_.push_back({"Cannon", FlierKind::Missile, level.cannon->position, kMissileReach, -1});
  }
  for (const LevelSpot& u : level.ufos) ufos_.push_back({u.position, kUfoRadius});
  for (const LevelSpot& p : level.pillars) pillars_.push_back({p.position, kPillarReach});
  for (const LevelCloud& c : level.clouds) {
    if (!c.dark) continue;
    if (c.moveTo)
      drifting_.push_back({c.position, *c.moveTo, c.moveSeconds, c.radius * kCloudShare});
    else
      clouds_.push_back({c.position, c.radius * kCloudShare});
  }
  const Vec2 screen = view_.screenSize();
  interfaceCells_.assign(static_cast<std::size_t>((static_cast<int>(screen.x) / kCell + 1) *
                                                  (static_cast<int>(screen.y) / kCell + 1)),
                         -1);
  // The finger picks each flier at its middle, or, where the interface covers that, as near
  // the middle as the flier's pick collider allows.
  for (Flier& f : fliers_) {
    const float reach = f.kind == FlierKind::Missile ? 0.5f : 0.6f;
    f.touchable = false;
    for (float r : {0.0f, 0.3f, reach})
      for (int k = 0; k < (r == 0.0f ? 1 : 8) && !f.touchable; ++k) {
        const float a = glm::radians(45.0f * static_cast<float>(k));
        const Vec2 at = f.start + Vec2(std::sin(a), std::cos(a)) * r;
        const Vec2 pixel = pickAt(f, at);
        if (view_.onScreen(pixel, 4.0f) && !overInterfaceCell(pixel)) {
          f.touch = at;
          f.touchable = true;
        }
      }
    if (!f.touchable) f.touch = f.start;
  }
}

float FieldModel::drawHeight(FlierKind kind) {
  return Line::kFloorHeight + (kind == FlierKind::Missile ? Line::kMissileRaise : Line::kRaise);
}

Vec2 FieldModel::fingerFor(Vec2 p, FlierKind kind) const { return view_.toScreen({p.x, drawHeight(kind), p.y}); }

Vec2 FieldModel::pickAt(const Flier& f, Vec2 point) const {
  // The touch adds the path's first point, so the finger shows that point at its drawing
  // height. Within the pick reach the ray meets what the finger picks on its way there: the
  // point lies inside a plane's sphere (radius 1, its middle 1.5 to 1.75 up as it bobs) or
  // the drone's (radius 0.9 at 1.5), and the missile's lies 0.1 over the cannon's top.
  return fingerFor(point, f.kind);
}

Vec2 FieldModel::fingerOn(const Flier& f) const { return pickAt(f, f.touch); }

bool FieldModel::overInterfaceCell(Vec2 pixel) const {
  const int columns = static_cast<int>(view_.screenSize().x) / kCell + 1;
  const std::size_t cell =
      static_cast<std::size_t>(static_cast<int>(pixel.y) / kCell * columns + static_cast<int>(pixel.x) / kCell);
  if (cell >= interfaceCells_.size()) return true;
  if (interfaceCells_[cell] < 0) {
    // The whole cell, corners included, must be clear of the interface.
    const Vec2 corner(static_cast<float>(static_cast<int>(pixel.x) / kCell * kCell),
                      static_cast<float>(static_cast<int>(pixel.y) / kCell * kCell));
    bool over = false;
    for (Vec2 d : {Vec2(0, 0), Vec2(kCell, 0), Vec2(0, kCell), Vec2(kCell, kCell)}) over = over || overInterface_(corner + d);
    interfaceCells_[cell] = over ? 1 : 0;
  }
  return interfaceCells_[cell] == 1;
}

bool FieldModel::goodPoint(Vec2 p, int who, bool last) const {
  // The finger may go past the field's edge as long as it stays on screen: the floor's
  // collider reaches well beyond the field.
  const Vec2 half = fieldHalf();
  if (std::abs(p.x) > half.x + kFloorBeyond || std::abs(p.y) > half.y + kFloorBeyond) return false;
  const Flier& me = fliers_[static_cast<std::size_t>(who)];
  if (last && me.kind == FlierKind::Plane && me.tarmac < 0) return false;
  for (std::size_t i = 0; i < strips_.size(); ++i) {
    const bool mine = static_cast<int>(i) == me.tarmac;
    if (mine && last) {
      if (!strips_[i].contains(p)) return false;
    } else if (strips_[i].contains(p, 0.3f)) {
      return false;
    }
  }
  // The finger's ray, from the camera through the point down to the floor, must meet nothing
  // else: seen in perspective, a flier, the cannon or a strip covers the field a little
  // farther out from the middle of the screen than it stands.
  const Vec2 aim = fingerFor(p, me.kind);
  for (float y : {1.0f, 1.75f, 2.5f, 3.0f}) {
    const Vec2 q = view_.crossing(aim, y);
    for (const Flier& f : fliers_) {
      if (f.kind == FlierKind::Missile) continue;  // the cannon, below
      if (glm::distance(q, f.start) < (f.kind == FlierKind::Plane ? 1.3f : 1.2f)) return false;
    }
  }
  if (cannon_)
    for (float y : {0.8f, 1.6f})
      if (glm::distance(view_.crossing(aim, y), cannon_->at) < 1.0f) return false;
  // A strip's collider stands from the floor to kTarmacTop. A plane's last point lies in its
  // own strip below that top, so the ray meets that collider and the path is done; only a
  // strip the ray passes above it could catch the ray first.
  const bool ends = last && me.kind == FlierKind::Plane;
  for (std::size_t i = 0; i < strips_.size(); ++i) {
    if (ends && static_cast<int>(i) == me.tarmac) continue;
    for (float y : {Line::kFloorHeight, 1.1f, kTarmacTop}) {
      if (ends && y < drawHeight(me.kind)) continue;
      if (strips_[i].contains(view_.crossing(aim, y), 0.2f)) return false;
    }
  }
  if (!view_.onScreen(aim, 4.0f) || overInterfaceCell(aim)) return false;
  return true;
}

bool FieldModel::dragPoint(Vec2 p, int who, bool wayIn) const {
  const Vec2 half = fieldHalf();
  if (std::abs(p.x) > half.x + kFloorBeyond || std::abs(p.y) > half.y + kFloorBeyond) return false;
  const Flier& me = fliers_[static_cast<std::size_t>(who)];
  const Vec2 aim = fingerFor(p, me.kind);
  if (!view_.onScreen(aim, 4.0f)) return false;
  if (me.kind != FlierKind::Plane || me.tarmac < 0 || wayIn) return true;
  const Strip& mine = strips_[static_cast<std::size_t>(me.tarmac)];
  for (float y : {Line::kFloorHeight, 1.1f, kTarmacTop})
    if (mine.contains(view_.crossing(aim, y), 0.2f)) return false;
  return true;
}

}  // namespace sky::solver
