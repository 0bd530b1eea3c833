#include "solver/PlanSearch.h"

#include <algorithm>
#include <cmath>

#include "game/play/PlaneMove.h"
#include "solver/FingerScript.h"

namespace sky::solver {

namespace {

constexpr float kSpeed = PlaneMove::kSpeed;
constexpr float kStripInset = 0.45f;     // the last point: this far inside its strip's edge
constexpr float kLandsWithin = 0.75f;    // the crash box touches the strip by this reach at the latest
constexpr float kTouchesWithin = 1.1f;   // ... and at the earliest
constexpr float kUfoGoneAfter = 0.55f;   // a UFO hides 0.5 s after the missile's hit
constexpr float kMissileGoneAfter = 0.35f;  // a missile hides 0.3 s after it explodes
constexpr float kDragSample = 0.1f;      // units between the points checked along a dragged leg
constexpr float kRestMargin = 0.1f;      // seconds of flight checked past a rest
constexpr float kPickReach = 1.0f;       // a flier's pick sphere, as the finger's ray meets it

// The first moment, from leg `fromLeg` on, that the track is within `grow` of the strip.
float firstOnStrip(const Track& t, const Strip& s, float grow, std::size_t fromLeg) {
  const auto& p = t.points();
  const auto& times = t.times();
  for (std::size_t i = fromLeg; i + 1 < p.size(); ++i) {
    // The share of the leg becomes a time: a leg flown from 1.0 to 2.0 s and entered at 0.25 gives
    // 1.25 s.
    const float f = s.firstEntry(p[i], p[i + 1], grow);
    if (f >= 0.0f) return times[i] + (times[i + 1] - times[i]) * f;
  }
  return Track::kNever;
}

std::vector<Vec2> grid(Vec2 half, float step, float margin) {
  std::vector<Vec2> out;
  // With half.x 5, margin 0.5 and step 1, x runs from -4.5 to 4.5 in ten values; the small 1e-3
  // keeps rounding from losing the last one. A margin wider than half gives no points.
  for (float x = -half.x + margin; x <= half.x - margin + 1e-3f; x += step)
    for (float z = -half.y + margin; z <= half.y - margin + 1e-3f; z += step) out.push_back({x, z});
  return out;
}

}  // namespace

PlanSearch::PlanSearch(const FieldModel& model, float safety, Pace pace)
    : model_(model), safety_(safety), pace_(pace), pool_(model.fliers().size()) {}

bool PlanSearch::legsClear(int who, const std::vector<Vec2>& points) const {
  // What a dragging finger passes between the plan's points (a plane's last leg may meet its
  // own strip on the way in, which ends the path there).
  const Flier& f = model_.fliers()[static_cast<std::size_t>(who)];
  for (std::size_t i = 1; i < points.size(); ++i) {
    const bool wayIn = f.kind == FlierKind::Plane && i + 1 == points.size();
    const float length = glm::distance(points[i - 1], points[i]);
    const int steps = static_cast<int>(std::ceil(length / kDragSample));
    for (int k = 1; k < steps; ++k) {
      const Vec2 m = glm::mix(points[i - 1], points[i], static_cast<float>(k) / static_cast<float>(steps));
      if (!model_.dragPoint(m, who, wayIn)) return false;
    }
  }
  return true;
}

std::vector<std::size_t> PlanSearch::drawingOrder(const std::vector<const Candidate*>& chosen) const {
  std::vector<std::size_t> missiles, others;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (!chosen[i] || !chosen[i]->drawn) continue;
    (model_.fliers()[i].kind == FlierKind::Missile ? missiles : others).push_back(i);
  }
  auto joined = [&] {
    std::vector<std::size_t> order = missiles;
    order.insert(order.end(), others.begin(), others.end());
    return order;
  };
  if (pace_ == Pace::Machine) return joined();
  // During each rest the fliers drawn so far fly from their starts; the ones still to draw
  // wait at theirs. The next touch puts every flight back at its start.
  const float rest = static_cast<float>(FingerScript::kRestFrames * FingerScript::kFrame) + kRestMargin;
  const float touch = static_cast<float>(FingerScript::kRestFrames * FingerScript::kFrame);
  auto clear = [&](const std::vector<std::size_t>& order) {
    for (std::size_t drawn = 1; drawn < order.size(); ++drawn)
      for (std::size_t a = 0; a < drawn; ++a) {
        const Flier& fa = model_.fliers()[order[a]];
        const Track& t = chosen[order[a]]->track;
        for (std::size_t b = drawn; b < order.size(); ++b) {
          const Flier& fb = model_.fliers()[order[b]];
          for (float s = 0.0f; s <= rest; s += 1.0f / 60.0f)
            if (glm::distance(t.at(s), fb.start) < fa.radius + fb.radius + safety_) return false;
        }
        // The next touch must pick the next flier, not one flying over it on the way.
        const Flier& next = model_.fliers()[order[drawn]];
        const Vec2 aim = model_.fingerOn(next);
        for (float s = touch - 2.0f / 60.0f; s <= touch + 2.0f / 60.0f; s += 1.0f / 60.0f)
          for (float y : {1.0f, 1.75f, 2.5f, 3.0f})
            if (glm::distance(model_.view().crossing(aim, y), t.at(s)) < kPickReach + fa.radius) return false;
      }
    return true;
  };
  std::sort(others.begin(), others.end());
  do {
    std::vector<std::size_t> order = joined();
    if (clear(order)) return order;
  } while (std::next_permutation(others.begin(), others.end()));
  return {};
}

bool PlanSearch::finish(int who, std::vector<Vec2> points, Candidate& c) const {
  const Flier& f = model_.fliers()[static_cast<std::size_t>(who)];
  // At least four points fly: split the longest leg until there are.
  while (points.size() < PlaneMove::kPointsToFly) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      if (glm::distance(points[i], points[i + 1]) > glm::distance(points[longest], points[longest + 1])) longest = i;
    bool split = false;
    for (float f2 : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
      const Vec2 m = glm::mix(points[longest], points[longest + 1], f2);
      if (model_.goodPoint(m, who, false)) {
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(longest) + 1, m);
        split = true;
        break;
      }
    }
    if (!split) return false;
  }
  for (std::size_t i = 1; i < points.size(); ++i)
    if (!model_.goodPoint(points[i], who, i + 1 == points.size() && f.kind == FlierKind::Plane)) return false;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (glm::distance(points[i - 1], points[i]) < 0.3f) return false;  // the finger must move to add a point

  if (!f.touchable) return false;
  if (pace_ == Pace::Human && !legsClear(who, points)) return false;
  c.points = points;
  // The first leg takes as long as the finger's first two points are apart.
  c.track = Track::along(points, kSpeed, glm::distance(f.touch, points[1]));
  c.seconds = c.track.endTime();
  const float r = f.radius;
  const float s = safety_;
  if (f.kind == FlierKind::Plane) {
    const Strip& strip = model_.strips()[static_cast<std::size_t>(f.tarmac)];
    const std::size_t lastLeg = points.size() - 2;
    if (firstOnStrip(c.track, strip, kTouchesWithin, 0) < c.track.times()[lastLeg]) return false;  // lands early
    const float lands = firstOnStrip(c.track, strip, kLandsWithin, lastLeg);
    if (lands == Track::kNever) return false;
    c.seconds = lands;
  }
  const bool missile = f.kind == FlierKind::Missile;
  if (missile) return true;  // its hazards depend on what it shoots: see addMissile
  // Drifting clouds until it lands; whether one then meets it on its strip before the last
  // plane lands is asked of the whole plan (restsClear).
  const float until = c.track.endTime() + 0.1f;
  if (model_.cannon() &&
      c.track.closestTo(model_.cannon()->at).distance < r + model_.cannon()->radius + s)
    return false;
  if (f.kind == FlierKind::Plane) {  // the drone flies through clouds
    for (const Hazard& cloud : model_.darkClouds())
      if (c.track.closestTo(cloud.at, until).distance < r + cloud.radius + s) return false;
    for (const DriftingCloud& cloud : model_.driftingClouds())
      for (float t = 0.0f; t <= until && t < 60.0f; t += 1.0f / 60.0f)
        if (glm::distance(c.track.at(t), cloud.at(t)) < r + cloud.radius + s) return false;
  }
  {
    for (std::size_t p = 0; p < model_.pillars().size() && p < 32; ++p) {
      const int passes = c.track.visits(model_.pillars()[p].at, r + model_.pillars()[p].radius + 0.05f);
      if (passes > 1) return false;
      if (passes == 1) c.pillars |= 1u << p;
    }
    c.ufoFirst.clear();
    for (const Hazard& u : model_.ufos()) {
      const float t = c.track.firstWithin(u.at, r + u.radius + s);
      if (t != Track::kNever && !model_.cannon()) return false;  // nothing can shoot it down
      c.ufoFirst.push_back(t);
    }
  }
  return true;
}

void PlanSearch::addPath(int who, std::vector<Vec2> via, std::vector<Candidate>& out) const {
  const Flier& f = model_.fliers()[static_cast<std::size_t>(who)];
  std::vector<Vec2> points{f.start};
  points.insert(points.end(), via.begin(), via.end());
  if (f.kind == FlierKind::Plane) {
    if (f.tarmac < 0) return;
    const Strip& strip = model_.strips()[static_cast<std::size_t>(f.tarmac)];
    // The last waypoint decides where on the strip the path ends; without waypoints the plane
    // flies straight there from its start.
    points.push_back(strip.nearestInside(points.back(), kStripInset));
  } else if (via.empty()) {
    return;
  }
  Candidate c;
  if (finish(who, std::move(points), c)) out.push_back(std::move(c));
}

void PlanSearch::addMissile(int who, int ufo, const std::vector<Vec2>& via, std::vector<Candidate>& out) const {
  const Flier& f = model_.fliers()[static_cast<std::size_t>(who)];
  const Vec2 target = model_.ufos()[static_cast<std::size_t>(ufo)].at;
  std::vector<Vec2> points{f.start};
  points.insert(points.end(), via.begin(), via.end());
  const Vec2 from = points.back();
  // This also keeps the normalize below from getting a zero vector.
  if (glm::distance(from, target) < 1.0f) return;
  points.push_back(target);
  points.push_back(target + glm::normalize(target - from) * 1.2f);  // on through it
  Candidate c;
  // A UFO the missile does not shoot is never gone, so paths through it will not fit with this
  // shot.
  c.ufoGone.assign(model_.ufos().size(), Track::kNever);
  // The time it reaches the target: the hit comes then at the latest.
  Track probe = Track::along(points, kSpeed);
  const float hit = probe.firstWithin(target, 0.05f);
  if (hit == Track::kNever) return;
  if (!finish(who, points, c)) return;
  // Measured again on the finished track, which may hold points that finish added to reach the
  // least number.
  const float hitAfterSplits = c.track.firstWithin(target, 0.05f);
  // A hit at 1.2 s makes the missile vanish at 1.55 s and the UFO be gone at 1.75 s.
  c.track.vanishAt(hitAfterSplits + kMissileGoneAfter);
  c.ufoGone[static_cast<std::size_t>(ufo)] = hitAfterSplits + kUfoGoneAfter;
  // Nothing else in its way before then: another UFO or a dark cloud would take the shot.
  for (std::size_t u = 0; u < model_.ufos().size(); ++u) {
    if (static_cast<int>(u) == ufo) continue;
    if (c.track.firstWithin(model_.ufos()[u].at, f.radius + FieldModel::kUfoRadius + safety_) != Track::kNever) return;
  }
  for (const Hazard& cloud : model_.darkClouds())
    if (c.track.closestTo(cloud.at).distance < f.radius + cloud.radius + safety_) return;
  for (const DriftingCloud& cloud : model_.driftingClouds())
    for (float t = 0.0f; t <= c.track.vanishTime(); t += 1.0f / 60.0f)
      if (glm::distance(c.track.at(t), cloud.at(t)) < f.radius + cloud.radius + safety_) return;
  c.seconds = hitAfterSplits;
  out.push_back(std::move(c));
}

void PlanSearch::candidates(int tier) {
  // Waypoints over the field and a little past its edges (the screen usually shows more).
  const Vec2 half = model_.fieldHalf() + Vec2(1.0f);
  for (std::size_t i = 0; i < model_.fliers().size(); ++i) {
    const int who = static_cast<int>(i);
    const Flier& f = model_.fliers()[i];
    std::vector<Candidate> fresh;
    if (f.kind == FlierKind::Plane) {
      if (tier == 0) addPath(who, {}, fresh);
      if (tier == 1)
        for (Vec2 w : grid(half, 1.0f, 0.5f)) addPath(who, {w}, fresh);
      // Two waypoints on a coarse grid whose outer points lie on the field's edge; then on the
      // same grid moved in by half a step, for windows too narrow to show that edge at the
      // height paths are drawn.
      if (tier == 2 || tier == 3) {
        const std::vector<Vec2> coarse = grid(half, 2.0f, tier == 2 ? 1.0f : 2.0f);
        for (Vec2 a : coarse)
          for (Vec2 b : coarse)
            if (glm::distance(a, b) > 2.5f) addPath(who, {a, b}, fresh);
      }
    } else if (f.kind == FlierKind::Drone) {
      if (tier == 0) {
        Candidate stay;
        stay.drawn = false;
        stay.points = {f.start};
        stay.track = Track::resting(f.start);
        stay.ufoFirst.assign(model_.ufos().size(), Track::kNever);
        for (std::size_t p = 0; p < model_.pillars().size() && p < 32; ++p)
          if (glm::distance(f.start, model_.pillars()[p].at) < f.radius + model_.pillars()[p].radius) stay.pillars |= 1u << p;
        fresh.push_back(std::move(stay));
      }
      if (tier == 1)
        for (Vec2 w : grid(half, 1.0f, 0.5f)) addPath(who, {w}, fresh);
    } else {
      if (tier == 0) {
        Candidate none;
        none.drawn = false;
        none.ufoGone.assign(model_.ufos().size(), Track::kNever);
        fresh.push_back(std::move(none));
        for (std::size_t u = 0; u < model_.ufos().size(); ++u) addMissile(who, static_cast<int>(u), {}, fresh);
      }
      if (tier == 1)
        for (std::size_t u = 0; u < model_.ufos().size(); ++u)
          for (Vec2 w : grid(half, 2.0f, 1.0f)) addMissile(who, static_cast<int>(u), {w}, fresh);
    }
    std::stable_sort(fresh.begin(), fresh.end(), [](const Candidate& a, const Candidate& b) {
      if (a.drawn != b.drawn) return !a.drawn;
      return a.seconds < b.seconds;
    });
    for (Candidate& c : fresh) pool_[i].push_back(std::move(c));
  }
}

// Whether two candidates can fly together: no shared pillar, UFOs shot in time, and enough
// distance. The cheap tests come before the comparison of the tracks.
bool PlanSearch::fits(int i, const Candidate& a, int j, const Candidate& b) const {
  const Flier& fa = model_.fliers()[static_cast<std::size_t>(i)];
  const Flier& fb = model_.fliers()[static_cast<std::size_t>(j)];
  if (a.pillars & b.pillars) return false;
  // A UFO in one's way must be gone before it gets there.
  auto shotInTime = [](const Candidate& missile, const Candidate& other) {
    for (std::size_t u = 0; u < other.ufoFirst.size(); ++u) {
      if (other.ufoFirst[u] == Track::kNever) continue;
      // A UFO gone at 1.75 s suits a flier that reaches it at 2.0 s but not one at 1.5 s. A UFO
      // without an entry counts as never gone.
      const float gone = u < missile.ufoGone.size() ? missile.ufoGone[u] : Track::kNever;
      if (gone > other.ufoFirst[u]) return false;
    }
    return true;
  };
  if (fa.kind == FlierKind::Missile && !shotInTime(a, b)) return false;
  if (fb.kind == FlierKind::Missile && !shotInTime(b, a)) return false;
  if (a.track.points().empty() || b.track.points().empty()) return true;
  // Two planes of reach 1.1 with a safety of 0.2 must stay at least 2.4 apart.
  return Track::closest(a.track, b.track).distance >= fa.radius + fb.radius + safety_;
}

bool PlanSearch::assign(std::vector<Domain>& domains, std::vector<const Candidate*>& chosen,
                        const std::function<bool(const std::vector<const Candidate*>&)>& accept, long maxEffort) {
  int next = -1;
  for (std::size_t j = 0; j < domains.size(); ++j)
    if (!chosen[j] && (next < 0 || domains[j].size() < domains[static_cast<std::size_t>(next)].size()))
      next = static_cast<int>(j);
  if (next < 0) {
    if (!restsClear(chosen)) return false;
    if (pace_ == Pace::Human && drawingOrder(chosen).empty()) return false;
    return accept(chosen);
  }
  const std::size_t k = static_cast<std::size_t>(next);
  const Domain mine = domains[k];
  for (const Candidate* c : mine) {
    if (effort_ >= maxEffort) {
      outOfEffort_ = true;
      return false;
    }
    ++effort_;
    std::vector<Domain> narrowed = domains;
    bool open = true;
    for (std::size_t j = 0; j < domains.size() && open; ++j) {
      if (j == k || chosen[j]) continue;
      Domain keep;
      for (const Candidate* d : domains[j])
        if (fits(next, *c, static_cast<int>(j), *d)) keep.push_back(d);
      open = !keep.empty();
      narrowed[j] = std::move(keep);
    }
    if (!open) continue;
    chosen[k] = c;
    if (assign(narrowed, chosen, accept, maxEffort)) return true;
    chosen[k] = nullptr;
    if (outOfEffort_) return false;
  }
  return false;
}

bool PlanSearch::restsClear(const std::vector<const Candidate*>& chosen) const {
  float won = 0.0f;
  for (std::size_t i = 0; i < chosen.size(); ++i)
    if (model_.fliers()[i].kind == FlierKind::Plane) won = std::max(won, chosen[i]->seconds);
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const Flier& f = model_.fliers()[i];
    if (f.kind != FlierKind::Plane) continue;
    const Track& t = chosen[i]->track;
    for (const DriftingCloud& cloud : model_.driftingClouds())
      for (float s = t.endTime(); s <= won + 0.2f; s += 1.0f / 60.0f)
        if (glm::distance(t.at(s), cloud.at(s)) < f.radius + cloud.radius + safety_) return false;
  }
  return true;
}

bool PlanSearch::run(const std::function<bool(const std::vector<const Candidate*>&)>& accept, long maxEffort) {
  for (int tier = 0; tier <= 3; ++tier) {
    candidates(tier);
    std::vector<Domain> domains(pool_.size());
    for (std::size_t i = 0; i < pool_.size(); ++i)
      for (const Candidate& c : pool_[i]) domains[i].push_back(&c);
    for (Domain& d : domains)
      std::stable_sort(d.begin(), d.end(), [](const Candidate* a, const Candidate* b) {
        if (a->drawn != b->drawn) return !a->drawn;
        return a->seconds < b->seconds;
      });
    bool empty = false;
    for (const Domain& d : domains) empty = empty || d.empty();
    if (empty) continue;
    std::vector<const Candidate*> chosen(pool_.size(), nullptr);
    if (assign(domains, chosen, accept, maxEffort)) return true;
    if (outOfEffort_) return false;
  }
  return false;
}

Plan PlanSearch::planOf(const std::vector<const Candidate*>& chosen) const {
  Plan plan;
  auto add = [&](std::size_t i) {
    const Flier& f = model_.fliers()[i];
    if (!chosen[i] || !chosen[i]->drawn) return;
    Stroke s;
    s.tag = f.tag;
    const float height = FieldModel::drawHeight(f.kind);
    for (Vec2 p : chosen[i]->points) s.points.push_back({p.x, height, p.y});
    s.points.front() = {f.touch.x, height, f.touch.y};  // where the finger picks it
    plan.strokes.push_back(std::move(s));
  };
  for (std::size_t i : drawingOrder(chosen)) add(i);
  return plan;
}

}  // namespace sky::solver
