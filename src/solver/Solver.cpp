#include "solver/Solver.h"

#include <chrono>
#include <cstdio>
#include <set>

#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/TouchScript.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/EventSystem.h"
#include "game/levels/LevelLibrary.h"
#include "game/scenes/Game.h"
#include "game/scenes/Replay.h"
#include "game/state/StoredKeys.h"
#include "solver/FieldModel.h"
#include "solver/FingerScript.h"
#include "solver/GameJudge.h"
#include "solver/PlanSearch.h"

namespace sky::solver {

namespace {

// A fresh launch: the level scene starts 2 s in; the daily reward is taken and the home panel
// tapped by 3.8 s (taps for a 540 x 1080 window, scaled to others), gone 0.6 s later. The field
// runs under the home panel (clouds drift, planes wait), so the first stroke comes as soon as
// the panel is gone, on the same step of the physics' 0.02 s as the judge's first touch.
constexpr double kFirstStroke = 265 * FingerScript::kFrame;
constexpr double kFlightMargin = 4.0;
constexpr float kLeastSafety = 0.1f;
constexpr float kPlayerWaits = 8.0f;  // seconds a player may look before the first touch

// Fliers wait at their starts until the player draws: a drifting cloud that reaches one early
// ends the level before a person could have drawn anything (the solver draws at once).
std::string waitingNote(const FieldModel& model) {
  for (const DriftingCloud& cloud : model.driftingClouds())
    for (const Flier& f : model.fliers()) {
      if (f.kind != FlierKind::Plane) continue;
      for (float t = 0.0f; t < kPlayerWaits; t += 1.0f / 60.0f)
        if (glm::distance(cloud.at(t), f.start) < f.radius + cloud.radius) {
          char line[160];
          std::snprintf(line, sizeof line, "a drifting cloud reaches the waiting %s plane %.1f s into the level",
                        f.tag.c_str(), t);
          return line;
        }
    }
  return {};
}  // units beyond the colliders' reach, the least the model keeps  // seconds of flight allowed past the model's last landing

}  // namespace

LevelProof proveLevel(const LevelData& level, int number, const SolverOptions& options) {
  const auto began = std::chrono::steady_clock::now();
  LevelProof proof;
  GameJudge judge(level, number, options.width, options.height);
  FieldModel model(level, judge.view(), [&judge](Vec2 p) { return judge.overInterface(p); });
  proof.note = waitingNote(model);
  float safety = options.safety;
  for (int round = 0; round < 4 && !proof.won && proof.gamePlays < options.maxGamePlays; ++round) {
    PlanSearch search(model, safety, options.pace);
    int lostThisRound = 0;
    search.run(
        [&](const std::vector<const Candidate*>& chosen) {
          float lastLanding = 0.0f;
          for (std::size_t i = 0; i < chosen.size(); ++i)
            if (model.fliers()[i].kind == FlierKind::Plane) lastLanding = std::max(lastLanding, chosen[i]->seconds);
          const Plan plan = search.planOf(chosen);
          const FingerScript finger(model, plan, options.pace);
          ++proof.gamePlays;
          const GameJudge::Outcome out = judge.play(finger, lastLanding + kFlightMargin);
          if (out.won) {
            proof.won = true;
            proof.plan = plan;
            proof.tightestMargin = out.tightestMargin;
            proof.tightestTimeGap = out.tightestTimeGap;
            proof.flightSeconds = out.flightSeconds;
            proof.drawSeconds = finger.launchFrame() * FingerScript::kFrame;
            proof.failure.clear();
            return true;
          }
          proof.failure = "the game lost the best plan: " + out.failure;
          ++lostThisRound;
          // The model was too bold here: try again with more room.
          return lostThisRound >= 3 || proof.gamePlays >= options.maxGamePlays;
        },
        options.maxModelTries - proof.modelTries);
    proof.modelTries += search.effort();
    if (proof.won) break;
    if (lostThisRound == 0) {
      // Nothing fits with this much room: once, try with less (the game still judges).
      if (safety <= kLeastSafety) {
        proof.failure = "no plan found on the model";
        break;
      }
      safety = kLeastSafety;
      continue;
    }
    safety += 0.3f;
  }
  proof.effort = proof.modelTries + proof.gamePlays;
  proof.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return proof;
}

std::string planScript(const LevelData& level, int number, const Plan& plan, const SolverOptions& options) {
  GameJudge judge(level, number, options.width, options.height);
  FieldModel model(level, judge.view(), [&judge](Vec2 p) { return judge.overInterface(p); });
  const FingerScript finger(model, plan, options.pace);
  const float sx = static_cast<float>(options.width) / 540.0f, sy = static_cast<float>(options.height) / 1080.0f;
  char line[128];
  std::string out;
  out += "# Skylanes: the solver's plan for level " + std::to_string(number) + ".\n";
  out += "# Play it with --script FILE and a fresh --data-dir: the headers start the game at that level.\n";
  std::snprintf(line, sizeof line, "# size %dx%d\n", options.width, options.height);
  out += line;
  out += "# start launch\n";
  out += "# int LevelNum " + std::to_string(number - 1) + "\n";
  out += "# int LoadLevel " + std::to_string(number) + "\n";
  out += "# Turn the middle daily card, take its prize, then leave the home panel.\n";
  const struct {
    double at;
    const char* word;
    float x, y;
  } taps[] = {{2.3, "down", 270, 530}, {2.35, "up", 270, 530}, {3.5, "down", 270, 755},
              {3.55, "up", 270, 755},  {3.7, "down", 270, 540}, {3.8, "up", 270, 540}};
  for (const auto& t : taps) {
    std::snprintf(line, sizeof line, "%.2f %s %.0f %.0f\n", t.at, t.word, t.x * sx, t.y * sy);
    out += line;
  }
  for (const Stroke& s : plan.strokes) out += "# " + s.tag + ": " + std::to_string(s.points.size()) + " points\n";
  out += finger.lines(kFirstStroke);
  return out;
}

bool scriptWins(const std::string& script, const LevelData& level, int number, const SolverOptions& options) {
  TouchScript parsed = TouchScript::parse(script, static_cast<float>(options.height));
  if (!parsed.ok()) return false;
  ReplaySetup setup;
  if (!readReplaySetup(parsed.headers(), setup).empty()) return false;
  WorldOptions wo;
  wo.seed = 1;
  wo.stringsDir = Game::assetsDir() / "i18n";
  World world(std::move(wo));
  Game game(world);
  game.levels().use(number, level);
  world.events().setScreenSize(options.width, options.height);
  applyReplaySetup(world, setup);
  ScriptedPointer finger;
  parsed.feed(finger);
  world.pointer().setSource(&finger);
  game.boot();
  const double end = finger.endTime() + 30.0;
  while (world.time().unscaledTime() < end && keys::read(world.settings(), keys::LevelNum) != number)
    for (int i = 0; i < 30; ++i) world.step(static_cast<float>(FingerScript::kFrame));
  const bool won = keys::read(world.settings(), keys::LevelNum) == number;
  world.pointer().setSource(nullptr);
  return won;
}

}  // namespace sky::solver
