// The real game as the solver's judge: one headless world with the level scene started
// straight away (no start-up scene, no home panel, the daily reward taken), played at full
// speed through a touch script fed to the scripted pointer, exactly as `--script` plays it.
// A play is won when the game itself advances "LevelNum"; its margins are measured on the
// fliers as they flew.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"
#include "game/levels/LevelData.h"
#include "solver/FingerScript.h"
#include "solver/View.h"

namespace sky {
class Game;
class World;
}  // namespace sky

namespace sky::solver {

class GameJudge {
 public:
  // Frames the level scene runs before the first touch (its start steps, the camera set).
  static constexpr int kSettleFrames = 6;

  GameJudge(const LevelData& level, int number, int width, int height);
  ~GameJudge();
  GameJudge(const GameJudge&) = delete;
  GameJudge& operator=(const GameJudge&) = delete;

  // The main camera of the level, as the finger sees it.
  const View& view() const { return view_; }
  // Whether a screen point (bottom-left pixels) lies over the interface, where the finger draws
  // nothing: the level's interface as it stands after the start, every item that takes hits.
  bool overInterface(Vec2 pixels) const;

  struct Outcome {
    bool won = false;
    double flightSeconds = 0.0;   // from the last lift to the win (or the loss)
    float tightestMargin = -1.0f;  // the closest two fliers came; -1: only one flier
    float tightestTimeGap = -1.0f;  // the smallest time between two paths at their crossing; -1: none cross
    std::string failure;          // why not, when not won
  };
  // Plays the finger from the level's start; `limitSeconds` of flight at most.
  Outcome play(const FingerScript& finger, double limitSeconds);

 private:
  void restart();

  int number_;
  int width_, height_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Game> game_;
  View view_;
  std::vector<Rect> interface_;  // screen pixels
  bool fresh_ = true;
};

}  // namespace sky::solver
