/*
 * Plays a finger script through the real game in a private world and reports whether the level was
 * won and how narrowly. The constructor boots the level, then records the camera's view and the
 * interface's rectangles. play() feeds the script in as touches, steps the world frame by frame
 * until the last lift, then measures the flight until the game ends or time runs out. Each play
 * uses up the state that restart() prepares, so a second one restarts first.
 */
#include "solver/GameJudge.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/DateTimeText.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/TouchScript.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiCanvas.h"
#include "game/levels/LevelLibrary.h"
#include "game/play/Canvas.h"
#include "game/play/PlaneMove.h"
#include "game/scenes/Game.h"
#include "game/scenes/GameScenes.h"
#include "game/state/StoredKeys.h"
#include "solver/Track.h"

namespace sky::solver {

namespace {

WorldOptions judgeOptions() {
  WorldOptions o;
  // A fixed seed, so every judge's world starts from the same random state.
  o.seed = 1;
  o.stringsDir = Game::assetsDir() / "i18n";
  return o;
}

// The missile in flight counts here, not the cannon that the finger touches to fire it.
constexpr std::array<const char*, 6> kFlierTags{"Red", "Blue", "Green", "Yellow", "UAV", "Missile"};

// The smallest time between two paths where they cross (each at 7 units a second from its
// flier's start); -1 when they do not cross.
float crossingGap(const Track& a, const Track& b) {
  // Compares every leg of one path with every leg of the other and keeps the smallest gap. Two
  // paths may cross more than once, and -1 stands until a first crossing is found.
  float best = -1.0f;
  const auto& p = a.points();
  const auto& q = b.points();
  for (std::size_t i = 0; i + 1 < p.size(); ++i)
    for (std::size_t j = 0; j + 1 < q.size(); ++j) {
      const Vec2 r = p[i + 1] - p[i], s = q[j + 1] - q[j];
      const float denom = r.x * s.y - r.y * s.x;
      // Parallel legs have no single crossing point, and dividing by their near-zero denominator
      // would give meaningless shares.
      if (std::abs(denom) < 1e-9f) continue;
      const Vec2 d = q[j] - p[i];
      // u and v are the shares of each leg covered at the crossing. For a leg from (0,0) to (4,0)
      // and one from (1,-1) to (1,1), denom is 8, u is 0.25 and v is 0.5. If the first is flown
      // from 0 to 0.4 s and the second from 0.2 to 0.6 s, they pass at 0.1 and 0.4 s, a gap of 0.3
      // s.
      const float u = (d.x * s.y - d.y * s.x) / denom, v = (d.x * r.y - d.y * r.x) / denom;
      if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) continue;
      const float ta = a.times()[i] + (a.times()[i + 1] - a.times()[i]) * u;
      const float tb = b.times()[j] + (b.times()[j + 1] - b.times()[j]) * v;
      const float gap = std::abs(ta - tb);
      if (best < 0.0f || gap < best) best = gap;
    }
  return best;
}

}  // namespace

GameJudge::GameJudge(const LevelData& level, int number, int width, int height)
    : number_(number), width_(width), height_(height), world_(std::make_unique<World>(judgeOptions())) {
  const WorldLocals::Entered in = world_->enter();
  game_ = std::make_unique<Game>(*world_);
  game_->levels().use(number, level);
  world_->events().setScreenSize(width, height);
  game_->bootIntoLevelAfterAdverts();  // the banner's room, as a launch has it
  restart();
  // Read after restart() has run its settling frames, so the view and the rectangles below match
  // the screen on which play begins.
  if (Camera* camera = Camera::main(*world_)) view_ = View(*camera);
  // What the interface's hit test would find, gathered once: the same items, rectangles and clips.
  for (UiCanvas* canvas : world_->events().canvases())
    for (const DrawItem& item : canvas->drawList())
      if (item.graphic && item.graphic->raycastTarget()) interface_.push_back(item.rect.intersect(item.clip));
}

GameJudge::~GameJudge() {
  // The game was built on a reference to the world, so it must go first.
  game_.reset();
  world_.reset();
}

void GameJudge::restart() {
  const WorldLocals::Entered in = world_->enter();
  SettingsStore& s = world_->settings();
  keys::write(s, keys::LoadLevel, number_);
  // One below the level played, so that play() can recognise a win by this number having risen.
  keys::write(s, keys::LevelNum, number_ - 1);
  keys::write(s, keys::isStart, 1);   // the home panel was passed
  keys::write(s, keys::isFailed, 0);
  keys::write(s, keys::NewIn, 1);     // the daily reward was taken today
  s.setString(std::string(keys::LastTime.name), formatDateTime(world_->clock().now()));
  world_->pointer().setSource(nullptr);
  game_->bootIntoLevel();
  for (int i = 0; i < kSettleFrames; ++i) world_->step(static_cast<float>(FingerScript::kFrame));
  fresh_ = true;
}

bool GameJudge::overInterface(Vec2 pixels) const {
  for (const Rect& r : interface_)
    if (r.contains(pixels)) return true;
  return false;
}

GameJudge::Outcome GameJudge::play(const FingerScript& finger, double limitSeconds) {
  if (!fresh_) restart();
  // Cleared before anything can return, so even a refused script makes the next play start from a
  // restart.
  fresh_ = false;
  World& w = *world_;
  const WorldLocals::Entered in = w.enter();  // its fields are read between its frames
  Outcome out;
  // The finger's times count from the world's start, as a touch script's do; the first
  // touch comes a frame from now.
  const double first = w.time().unscaledTime() + FingerScript::kFrame;
  TouchScript script = TouchScript::parse(finger.lines(first), static_cast<float>(height_));
  if (!script.ok()) {
    out.failure = "the finger's script was refused: " + script.error();
    return out;
  }
  ScriptedPointer pointer;
  script.feed(pointer);
  w.pointer().setSource(&pointer);
  auto over = [] {
    return Canvas::canvasInhere && (Canvas::canvasInhere->isVic || Canvas::canvasInhere->isFailed);
  };
  const int launch = finger.launchFrame();
  // Runs launch + 1 steps, because the touch of frame 0 is read by the first step: a last lift in
  // frame 120 takes 121.
  for (int f = 0; f <= launch && !over(); ++f) w.step(static_cast<float>(FingerScript::kFrame));
  // Noted now because over() may also turn true during the flight, and the failure text tells the
  // two apart.
  const bool lostWhileDrawing = over();

  // The flight: every frame, how close the fliers come to each other.
  std::vector<GameObject*> fliers;
  // Collected after the drawing, since a missile appears only once its stroke has fired it.
  for (const char* tag : kFlierTags)
    for (GameObject* o : w.findAllWithTag(tag)) fliers.push_back(o);
  std::vector<Track> paths;
  for (GameObject* o : fliers) {
    const PlaneMove* move = o->getComponent<PlaneMove>();
    if (!move || move->paintPos.size() < PlaneMove::kPointsToFly) continue;
    // The path starts at the flier's initial position in place of its first painted point, so the
    // loop adds points from index 1.
    std::vector<Vec2> points{{move->initialPosition.x, move->initialPosition.z}};
    for (std::size_t i = 1; i < move->paintPos.size(); ++i) points.push_back({move->paintPos[i].x, move->paintPos[i].z});
    const float first = glm::distance(move->paintPos[0], move->paintPos[1]);
    paths.push_back(Track::along(points, PlaneMove::kSpeed, first));
  }
  float closest = Track::kNever;
  const double start = w.time().time();
  const int frames = static_cast<int>(limitSeconds / FingerScript::kFrame);
  for (int f = 0; f < frames && !over(); ++f) {
    w.step(static_cast<float>(FingerScript::kFrame));
    for (std::size_t i = 0; i < fliers.size(); ++i) {
      if (!fliers[i]->activeInHierarchy()) continue;
      const Vec3 a = fliers[i]->transform().position();
      for (std::size_t j = i + 1; j < fliers.size(); ++j) {
        if (!fliers[j]->activeInHierarchy()) continue;
        const Vec3 b = fliers[j]->transform().position();
        // Distance between middles on the ground, with height and the size of the crash boxes left
        // out.
        closest = std::min(closest, glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)));
      }
    }
  }
  out.flightSeconds = w.time().time() - start;
  // -1 tells the caller that no two fliers were active together in any measured frame.
  out.tightestMargin = closest == Track::kNever ? -1.0f : closest;
  for (std::size_t i = 0; i < paths.size(); ++i)
    for (std::size_t j = i + 1; j < paths.size(); ++j) {
      const float gap = crossingGap(paths[i], paths[j]);
      if (gap >= 0.0f && (out.tightestTimeGap < 0.0f || gap < out.tightestTimeGap)) out.tightestTimeGap = gap;
    }
  // For level 12, restart() stored 11, so reading 12 here means the game recorded the win.
  out.won = keys::read(w.settings(), keys::LevelNum) == number_;
  if (!out.won) {
    if (Canvas::canvasInhere && Canvas::canvasInhere->isFailed)
      out.failure = lostWhileDrawing ? "a crash before the last stroke was drawn" : "a crash";
    else
      out.failure = "not every plane landed";
  }
  // The scripted pointer is a local, so the world must let go of it before this returns.
  w.pointer().setSource(nullptr);
  return out;
}

}  // namespace sky::solver
