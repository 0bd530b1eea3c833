// Sits on a placed level's root: which level it is; when the level is placed
// it puts the scene's main camera over the level's field.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/levels/LevelData.h"

namespace sky {

class LevelInfo : public Component {
 public:
  explicit LevelInfo(const LevelData& level)
      : number(level.number), name(level.name), fieldSize(level.fieldSize), camera(level.camera) {}

  int number;
  std::string name;
  Vec2 fieldSize;
  LevelCamera camera;

 protected:
  void awake() override;
};

}  // namespace sky
