/*
 * Turns the finger's touches into drawn paths and sends the fliers along them. A press picks what
 * is under the finger, holding adds points to that flier's PlaneMove path and its LineRenderer,
 * and the release resets the field and starts the movers listed in AllPlanes. These steps share
 * obj, planeRightnow, ren and the flags canMove and isCanMove, so they rely on running in that
 * order. Lines go on a stack at release, from which Redo takes back the newest and relaunches the
 * movers.
 */
#include "game/play/Line.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/input/Pointer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/play/AdsManager.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/AllPlanes.h"
#include "game/play/Cannon.h"
#include "game/play/Canvas.h"
#include "game/play/Cloud.h"
#include "game/play/CoinCollect.h"
#include "game/play/PlaneMove.h"
#include "game/play/UFOControl.h"
#include "game/play/pillar.h"
#include "game/sound/SoundManager.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<Line> Line::LineInhere;

namespace {
// GetDifferPlane and AddLine handle these same six tags, so a new kind of flier has to be added
// there too, and to the table in shadeLines.
constexpr std::array<std::string_view, 6> kSelectable{"Red", "Blue", "Green", "Yellow", "UAV", "Cannon"};

// Gives null both for an empty handle and for an object without PlaneMove, so callers need a
// single check.
PlaneMove* moveOf(const Handle<GameObject>& o) { return o ? o->getComponent<PlaneMove>() : nullptr; }
}  // namespace

bool Line::isSelectable(std::string_view tag) {
  return std::find(kSelectable.begin(), kSelectable.end(), tag) != kSelectable.end();
}

void Line::awake() {
  LineInhere = this;
  if (GameObject* ad = world().find("AD")) admod = ad->getComponent<AdsManager>();
}

// Compares the last touched object with whichever tag is passed; false before anything has been
// touched.
bool Line::IsMissile(std::string_view target) const { return obj && obj->compareTag(target); }

bool Line::isUiTouch() { return !world().events().raycastAll(world().pointer().position()).empty(); }

// The ray is handed back through `into` because GetMousePosition needs it again to find the
// drawing height. Without a camera `into` keeps its old value.
std::optional<RaycastHit> Line::castFromFinger(Ray& into, float maxDistance) {
  Camera* camera = Camera::main(world());
  if (!camera) return std::nullopt;
  into = camera->screenPointToRay(world().pointer().position());
  return world().physics().raycast(into, maxDistance, LayerMask::layer(Layers::kAirPlane));
}

// Shading comes before the win and fail check, so the lines go on being updated after the level
// has ended. A step that returns false ends the input handling for this frame.
void Line::update() {
  shadeLines();
  if (Canvas::canvasInhere && (Canvas::canvasInhere->isVic || Canvas::canvasInhere->isFailed)) return;
  const Pointer& finger = world().pointer();
  if (finger.pressed() && !isUiTouch() && !touchDownPart()) return;
  if (finger.held() && !isUiTouch() && !holdPart()) return;
  if (finger.released() && !isUiTouch()) releasePart();
}

bool Line::touchDownPart() {
  Detect();
  GetDifferPlane();
  if (IsMissile("Cannon")) {
    LineRenderer* cannonLine = Lines[4] ? Lines[4]->getComponent<LineRenderer>() : nullptr;
    // A missile that already has a path, or whose path was taken back by Redo, is drawn for again
    // instead of firing another one.
    if ((cannonLine && cannonLine->positionCount() > 2) || isRedoMissile != 0) {
      planeRightnow = missileBelowTurret();
    } else {
      if (Cannon::CannonInhere) Cannon::CannonInhere->ShootMissile();
      planeRightnow = world().find("Missile(Clone)");
      if (AllPlanes::PlaneInhereNow && planeRightnow) AllPlanes::PlaneInhereNow->allMove.push_back(planeRightnow);
      // Leaves the drawing to the next held frame, which finds the new missile in planeRightnow.
      return false;
    }
  }
  if (AllPlanes::PlaneInhereNow) {  // freeze the flights: back to the start, paused
    for (auto& entry : AllPlanes::PlaneInhereNow->allMove) {
      PlaneMove* move = moveOf(entry);
      if (!move || move->isPlaneDone) continue;
      move->tweener.pause();
      entry->transform().setPosition(move->initialPosition);
      entry->transform().setRotation(move->initialRotation);
      world().physics().teleported(*entry);  // put back, not flown back: it meets nothing on the way
      // At zero, flownAlong reports nothing flown, so the line loses its flown shading.
      move->presentPointNum = 0;
    }
  }
  return true;
}

bool Line::holdPart() {
  // True rather than false, so that update still goes on to look at the release.
  if (!isCanMove) return true;
  PlaneMove* move = moveOf(planeRightnow);
  if (!move) return true;
  // A path that has reached its strip takes no more points, and neither does a flier whose flight
  // is not over.
  if (move->isDone || !move->isPlaneDone) return false;
  isCanUp = true;
  // Has to run before GetMousePosition, because CurrentTarmac compares the name of the line chosen
  // here with what the finger is over.
  AddLine();
  LineRenderer* line = ren.get();
  if (!line) return true;
  // GetMousePosition overwrites nowPoint, so the earlier point is copied first; otherwise there
  // would be nothing to measure the finger's movement against.
  const Vec3 remembered = nowPoint;
  if (glm::distance(remembered, GetMousePosition()) > kSpacing) {
    if (move->paintPos.empty() && SoundManager::SoundInhere) SoundManager::SoundInhere->PlayDrawAudio();
    move->paintPos.push_back(GetMousePosition());
    // The renderer gets an adjusted copy, while paintPos keeps the points as they were drawn.
    line->setPositions(shownPath(*move));
    nowPoint = GetMousePosition();
  }
  // isDone was false on entry, so if it is true here, the finger met the strip during this very
  // call.
  if (move->isDone && move->paintPos.size() < PlaneMove::kPointsToFly) dropShortPath(*move, *line);
  return true;
}

// Runs before the release, the point where a line joins redoLines, so the dropped path adds no
// entry for Redo to take back.
void Line::dropShortPath(PlaneMove& move, LineRenderer& line) {
  world().log().info("The path of " + move.gameObject().tag() + " reached its strip with " +
                     std::to_string(move.paintPos.size()) + " points, too few to fly: cleared, draw it again");
  move.paintPos.clear();
  move.isDone = false;
  line.setPositionCount(0);
  // This touch is over: its release launches nothing, and the next touch draws afresh.
  isCanMove = false;
  canMove = false;
}

void Line::releasePart() {
  // Only a touch that Detect found on a selectable object gets past this; dropShortPath clears
  // canMove to stop here as well.
  if (!canMove || !obj || !objDetect) return;
  if (IsMissile("Cannon") && ren && ren->gameObject().name() == "CannonLine" && Cannon::CannonInhere)
    Cannon::CannonInhere->LookAt();
  if (ren) redoLines.push_back(ren);
  // Comes after the push, so the button already takes the new line into account.
  RedoButton();
  // Clouds, UFOs and coins go back before any mover starts, so the flights begin with the field
  // reset.
  ReturnAll();
  if (AllPlanes::PlaneInhereNow) {
    const auto launch = AllPlanes::PlaneInhereNow->allMove;  // Move may not add, but be safe
    for (const auto& entry : launch) {
      GameObject* o = entry.get();
      if (!o) continue;
      o->setActive(true);
      PlaneMove* move = o->getComponent<PlaneMove>();
      if (!move) continue;
      o->transform().setPosition(move->initialPosition);
      if (AllPlaneWin::JudgeInHere) AllPlaneWin::JudgeInHere->JudgeFalse();
      move->Move();
    }
  }
  putPillarsAtRest(true);
  isCanMove = false;
  isCanUp = true;
  canMove = false;
}

void Line::Detect() {
  hitPlane = castFromFinger(rayPlane, kMaxRay);
  if (hitPlane && hitPlane->object) {
    objDetect = hitPlane->object;
    if (isSelectable(hitPlane->object->tag())) canMove = true;
  } else {
    canMove = false;
  }
}

// Looks the flier up by tag instead of taking the hit object itself. For the cannon, planeRightnow
// is only provisional: touchDownPart replaces it with the missile.
void Line::GetDifferPlane() {
  hitPlane = castFromFinger(rayPlane, kMaxRay);
  if (!hitPlane || !hitPlane->object) return;
  obj = hitPlane->object;
  const std::string& tag = obj->tag();
  if (tag == "Red" || tag == "Blue" || tag == "Green" || tag == "Yellow" || tag == "UAV") {
    isCanMove = true;
    planeRightnow = world().findWithTag(tag);
    if (AllPlanes::PlaneInhereNow && planeRightnow) {
      auto& all = AllPlanes::PlaneInhereNow->allMove;
      // Erasing before adding keeps the flier in the list once and moves it to the end: touching
      // Red in Red, Blue, Green gives Blue, Green, Red.
      all.erase(std::remove(all.begin(), all.end(), planeRightnow), all.end());
      all.push_back(planeRightnow);
    }
  } else if (tag == "Cannon") {
    isCanMove = true;
    planeRightnow = world().findWithTag("Cannon");
  }
}

void Line::AddLine() {
  // The position in this list is the index into Lines, so the order must match that of Lines. Slot
  // 4 goes by "Cannon" here, the touched object, but by "Missile" in shadeLines, the object that
  // flies.
  static constexpr std::array<std::string_view, 6> kLineOrder{"Red", "Blue", "Green", "Yellow", "Cannon", "UAV"};
  if (!obj) return;
  for (std::size_t i = 0; i < kLineOrder.size(); ++i) {
    if (obj->tag() != kLineOrder[i]) continue;
    if (LineRenderer* line = Lines[i] ? Lines[i]->getComponent<LineRenderer>() : nullptr) {
      ren = line;
      line->setStartWidth(0.4f);
      line->setEndWidth(0.4f);
    }
    return;
  }
}

namespace {
// Where `ray` crosses the height `y`; straight above `hit` should the ray not come down to it.
Vec3 crossingAt(const Ray& ray, float y, const Vec3& hit) {
  if (ray.direction.y < -1e-6f) {
    // From a height of 10 with a direction of -0.8 down, height 2 is reached at (2 - 10) / -0.8 =
    // 10 along the ray. A negative result means the ray starts below the height.
    const float along = (y - ray.origin.y) / ray.direction.y;
    if (along >= 0.0f) {
      const Vec3 p = ray.getPoint(along);
      return {p.x, y, p.z};  // exactly at the height, not a rounding off it
    }
  }
  return {hit.x, y, hit.z};
}
}  // namespace

// Besides returning the point, updates hit, objMove and nowPoint and may finish the path through
// CurrentTarmac. When the ray meets nothing, the previous point is returned, so holdPart sees no
// movement and adds none.
Vec3 Line::GetMousePosition() {
  hit = castFromFinger(ray, kMaxRay);
  if (hit && hit->object) {
    objMove = hit->object;
    nowPoint = hit->point;
    CurrentTarmac();
    // What the ray meets decides the tarmac and whether there is a point at all; the point is
    // where the ray crosses the drawing height, so it shows under the finger.
    nowPoint = crossingAt(ray, kFloorHeight + (IsMissile("Cannon") ? kMissileRaise : kRaise), hit->point);
  }
  return nowPoint;
}

void Line::CurrentTarmac() {
  if (!ren || !objMove) return;
  // The line's object and the object that ends its path must share a name; renaming just one would
  // keep the path from ever finishing.
  if (ren->gameObject().name() == objMove->name())
    if (PlaneMove* move = moveOf(planeRightnow)) move->isDone = true;
}

// Searches under the turret rather than the whole world, and gives null if either object is
// absent.
GameObject* Line::missileBelowTurret() const {
  GameObject* turret = world().find("Turret");
  return turret ? turret->findChild("Missile(Clone)") : nullptr;
}

void Line::putPillarsAtRest(bool restoreColour) {
  if (!AllPlanes::PlaneInhereNow) return;
  for (const auto& entry : AllPlanes::PlaneInhereNow->allPillars) {
    GameObject* o = entry.get();
    if (!o) continue;
    pillar* p = o->getComponent<pillar>();
    if (!p) continue;
    // The tween must end first, or it could go on moving the pillar after it has been put back.
    p->riseTween.kill();
    o->transform().setPosition(p->initialPillar);
    p->isUp = false;
    if (restoreColour) p->ReturnSafeColor();
  }
}

// Moves the first point to the middle of the flier's start if it lies close enough, keeping its
// height. With the middle at (0, 0), a touch at (0.6, 0.8) is 1.0 away, under 1.2, so the line
// starts at the middle.
std::vector<Vec3> Line::shownPath(const PlaneMove& move) const {
  std::vector<Vec3> shown = move.paintPos;
  constexpr float kOnThePlane = 1.2f;  // a touch this near the flier's middle was on it
  if (!shown.empty()) {
    const Vec3 centre = move.initialPosition;
    Vec3& first = shown.front();
    if (glm::distance(Vec2(first.x, first.z), Vec2(centre.x, centre.z)) < kOnThePlane) first = {centre.x, first.y, centre.z};
  }
  return shown;
}

// Length of path behind the flier: the whole segments passed plus its progress on the current one.
// With points at x = 0, 3 and 7, flying to point 2 and now at x = 5, that is 3 + 2 = 5. Once the
// index equals the number of points, the full length of 7 is returned.
float Line::flownAlong(const PlaneMove& move, const Vec3& at) {
  const int reached = move.presentPointNum;  // flying to this point
  if (move.isPlaneDone || reached <= 0 || static_cast<std::size_t>(reached) >= move.paintPos.size() + 1) return 0.0f;
  const auto& p = move.paintPos;
  float along = 0.0f;
  for (int i = 1; i < reached && static_cast<std::size_t>(i) < p.size(); ++i) along += glm::distance(p[i - 1], p[i]);
  if (static_cast<std::size_t>(reached) < p.size()) {
    const Vec3 a = p[static_cast<std::size_t>(reached) - 1], b = p[static_cast<std::size_t>(reached)];
    const Vec2 seg{b.x - a.x, b.z - a.z};
    const float len = glm::length(seg);
    // The position is projected onto the segment and clamped, so a flier off the line adds neither
    // less than zero nor more than the segment. Two coinciding points are skipped to avoid
    // dividing by zero.
    if (len > 1e-5f) along += std::clamp(glm::dot(Vec2(at.x - a.x, at.z - a.z), seg) / len, 0.0f, len);
  }
  return along;
}

void Line::shadeLines() {
  const float step = kCueSpeed * world().time().deltaTime();
  for (const auto& o : Lines)
    if (LineRenderer* line = o ? o->getComponent<LineRenderer>() : nullptr) {
      // Every line starts from zero each frame, so one without a flier under way shows no flown
      // part; the loop over allMove then fills in the others.
      line->setFlown(0.0f);
      line->setCue(line->positionCount() >= 2 ? line->cue() + step : 0.0f);
    }
  if (!AllPlanes::PlaneInhereNow) return;
  static constexpr std::array<std::pair<std::string_view, std::size_t>, 6> kLineOf{
      {{"Red", 0}, {"Blue", 1}, {"Green", 2}, {"Yellow", 3}, {"Missile", 4}, {"UAV", 5}}};
  for (const auto& entry : AllPlanes::PlaneInhereNow->allMove) {
    PlaneMove* move = moveOf(entry);
    if (!move) continue;
    for (const auto& [tag, index] : kLineOf)
      if (entry->compareTag(tag))
        if (LineRenderer* line = Lines[index] ? Lines[index]->getComponent<LineRenderer>() : nullptr)
          line->setFlown(flownAlong(*move, entry->transform().position()));
  }
}

// ---- redo and reset ----

void Line::RedoButton() {
  // The redo button is entry 10 of adBtn, so the list needs at least 11 entries and its order
  // matters.
  if (!Canvas::canvasInhere || Canvas::canvasInhere->adBtn.size() <= 10) return;
  Button* redo = Canvas::canvasInhere->adBtn[10].get();
  if (!redo) return;
  const bool loaded = admod && admod->isLoaded;
  // With nothing to take back the button waits too: an advert watched for it would undo nothing.
  redo->setInteractable(loaded && HasPathToTakeBack());
  if (GameObject* load = redo->gameObject().findChild("AdLoad")) load->setActive(!loaded);
}

bool Line::HasPathToTakeBack() const {
  // A line needs two points to show; a tap without a drag leaves at most one.
  return std::any_of(redoLines.begin(), redoLines.end(),
                     [](const Handle<LineRenderer>& l) { return l && l->positionCount() >= 2; });
}

// Takes back the newest line and starts every mover afresh. The stack is popped only near the end,
// because RedoPlane still reads its top to find the flier.
void Line::Redo() {
  if (redoLines.empty()) return;
  if (LineRenderer* top = redoLines.back().get()) top->setPositionCount(0);
  RedoPlane();
  if (PlaneMove* move = moveOf(planeRedo)) move->paintPos.clear();
  ReturnAll();
  if (AllPlanes::PlaneInhereNow) {
    const auto all = AllPlanes::PlaneInhereNow->allMove;
    for (const auto& entry : all) {
      GameObject* o = entry.get();
      if (!o) continue;
      PlaneMove* move = o->getComponent<PlaneMove>();
      if (!move) continue;
      o->transform().setPosition(move->initialPosition);
      o->transform().setRotation(move->initialRotation);  // one with no path left stays facing this way
      // holdPart refuses a flier with isDone set or isPlaneDone false, so both are reset before
      // Move runs.
      move->isDone = false;
      move->presentPointNum = 0;
      move->isPlaneDone = true;
      if (AllPlaneWin::JudgeInHere) AllPlaneWin::JudgeInHere->JudgeFalse();
      move->Move();
    }
  }
  // The cannon's line is now empty, so without this flag the next touch on the cannon would fire a
  // second missile instead of reusing this one.
  if (planeRedo && planeRedo->name() == "Missile(Clone)") {
    keys::write(world().settings(), keys::redoMissile, 1);
    isRedoMissile = keys::read(world().settings(), keys::redoMissile);
  }
  putPillarsAtRest(false);
  redoLines.pop_back();
  // Otherwise a later release could push the line just taken back onto the stack again.
  ren.reset();
  RedoButton();
}

// Works back from the line's name to its flier: the four colours double as plane tags, while the
// cannon and UAV lines have names of their own.
void Line::RedoPlane() {
  LineRenderer* top = redoLines.empty() ? nullptr : redoLines.back().get();
  if (!top) return;
  const std::string& name = top->gameObject().name();
  if (name == "Red" || name == "Blue" || name == "Green" || name == "Yellow") {
    isCanMove = true;
    planeRedo = world().findWithTag(name);
  } else if (name == "CannonLine") {
    isCanMove = true;
    planeRedo = missileBelowTurret();
  } else if (name == "UAVLine") {
    isCanMove = true;
    planeRedo = world().findWithTag("UAV");
  }
}

// Clouds are simply moved back, while UFOs and coins restore themselves through their own methods.
// Empty handles are skipped.
void Line::ReturnAll() {
  AllPlanes* registry = AllPlanes::PlaneInhereNow.get();
  if (!registry) return;
  for (const auto& c : registry->allCloud)
    if (c)
      if (Cloud* cloud = c->getComponent<Cloud>()) c->transform().setPosition(cloud->cloudInitial);
  for (const auto& u : registry->allUFO)
    if (u)
      if (UFOControl* ufo = u->getComponent<UFOControl>()) ufo->ReturnUfo();
  for (const auto& c : registry->allCoins)
    if (c)
      if (CoinCollect* coin = c->getComponent<CoinCollect>()) coin->ReturnCoins();
}

// Unlike the freeze in touchDownPart, this leaves positions and presentPointNum alone, so the
// fliers stop where they are.
void Line::PausePlane() {
  if (!AllPlanes::PlaneInhereNow) return;
  for (const auto& entry : AllPlanes::PlaneInhereNow->allMove) {
    PlaneMove* move = moveOf(entry);
    if (move && !move->isPlaneDone) move->tweener.pause();
  }
}

}  // namespace sky
