// The built-in solver: finds a plan that wins a level and proves it on the real game.
// Candidate plans are ranked on a model of the field (fliers as moving circles along their
// paths); a plan counts only when the game itself, played headless through the scripted
// finger, advances "LevelNum".
#pragma once

#include <string>

#include "game/levels/LevelData.h"
#include "solver/Plan.h"

namespace sky::solver {

struct SolverOptions {
  int width = 540, height = 1080;  // the window the finger draws in
  float safety = 0.3f;             // units kept clear beyond the colliders' reach, first try
  long maxModelTries = 200000;     // candidate paths tried on the model, at most
  int maxGamePlays = 12;           // plays on the real game, at most
  Pace pace = Pace::Machine;       // how the finger draws the plan
};

struct LevelProof {
  bool won = false;
  long effort = 0;              // candidate plays tried: on the model and on the game
  float tightestMargin = 0;     // the closest two fliers came, in units; -1: the level has one flier
  float tightestTimeGap = 0;    // the smallest time between two paths where they cross; -1: none cross
  double seconds = 0;           // spent proving
  double flightSeconds = 0;     // the winning plan's flight, from the last lift to the win
  double drawSeconds = 0;       // the winning plan's drawing, from the first touch to the last lift
  Plan plan;
  std::string failure;
  long modelTries = 0;          // of the effort: candidate paths tried on the model
  int gamePlays = 0;            // of the effort: plays on the real game
  std::string note;             // a warning for the level's designer, won or not ("" when none)
};

LevelProof proveLevel(const sky::LevelData& level, int number, const SolverOptions& options = {});

// The plan as a touch script for a fresh launch at the options' window size: the daily
// reward taken, the home panel left, then the strokes; `./play --script` with a fresh data
// folder then wins level `number` (its headers start the game at that level).
std::string planScript(const sky::LevelData& level, int number, const Plan& plan, const SolverOptions& options = {});

// Plays a touch script on a fresh launch of the real game, headless; true when it wins level `number`.
bool scriptWins(const std::string& script, const sky::LevelData& level, int number, const SolverOptions& options = {});

}  // namespace sky::solver
