// What a level file describes: the field, planes and their landing strips,
// and the optional drone, cannon, pillars, clouds, UFOs, coins, keys and decorations.
// Positions are (x, z) on the ground in world units; headings are degrees about
// the vertical, 0 pointing up the screen (+z), 90 to the right (+x).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace sky {

struct LevelPlane {
  std::string colour;  // "Red", "Blue", "Green" or "Yellow"
  Vec2 position{0.0f};
  float heading = 0.0f;
};

struct LevelTarmac {
  std::string colour;
  Vec2 position{0.0f};
  Vec2 size{1.6f, 3.0f};  // width across, length along its rotation
  float rotation = 0.0f;
};

struct LevelDrone {
  Vec2 position{0.0f};
  float heading = 0.0f;
};

struct LevelCannon {
  Vec2 position{0.0f};
  float heading = 0.0f;
};

struct LevelSpot {  // pillars, UFOs, coins and keys: a place on the field
  Vec2 position{0.0f};
};

struct LevelCloud {
  Vec2 position{0.0f};
  float radius = 1.2f;
  bool dark = true;            // a dark cloud destroys planes; a white one is scenery
  std::optional<Vec2> moveTo;  // drifts there and back for ever
  float moveSeconds = 3.0f;    // one way
};

struct LevelDecoration {
  std::string kind;  // "tree", "rock", "house", "windsock", "hangar"
  Vec2 position{0.0f};
  float rotation = 0.0f;
  float scale = 1.0f;
};

struct LevelCamera {
  Vec2 position{0.0f};  // the point straight below the camera
  float height = 20.0f;
};

struct LevelData {
  int number = 0;
  std::string name;
  Vec2 fieldSize{12.0f, 22.0f};  // width (x) and depth (z), centred on the origin
  std::string floor = "meadow";  // "meadow", "desert", "snow" or "sea"
  std::vector<LevelPlane> planes;
  std::vector<LevelTarmac> tarmacs;
  std::vector<LevelDrone> drones;
  std::optional<LevelCannon> cannon;
  std::vector<LevelSpot> pillars;
  std::vector<LevelCloud> clouds;
  std::vector<LevelSpot> ufos;
  std::vector<LevelSpot> coins;
  std::vector<LevelSpot> keys;
  std::vector<LevelDecoration> decorations;
  LevelCamera camera;
};

}  // namespace sky
