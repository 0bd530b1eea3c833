// A still field for the renderer's screenshots, tests and benchmarks: four planes in the four
// colours, their landing strips, a drawn path, a pillar, a cloud and a small interface.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace sky {

class GameObject;
class World;

struct RenderFixture {
  struct Plane {
    std::string colour;  // "Red", "Blue", "Green", "Yellow"
    Vec4 rgba;
    Vec3 position;       // the model's centre, at flying height
    GameObject* object = nullptr;
  };
  struct Strip {
    std::string colour;
    Vec3 position;       // the strip's centre on the ground
  };

  std::vector<Plane> planes;
  std::vector<Strip> strips;
  std::vector<Vec3> linePoints;  // the red plane's drawn path
  Vec4 lineColour;
  Vec3 linePoint;                // a point on that path well away from everything else
  GameObject* camera = nullptr;
  GameObject* canvas = nullptr;
  Vec4 buttonColour;             // the big coloured button at the bottom
  Vec2 buttonCentre;             // its centre from the bottom left, in screen widths (the canvas
                                 // scales with the width)

  // Builds the field into `world` (outside any scene), with its camera tagged "MainCamera".
  static RenderFixture build(World& world);
  // The same field as a scene of its own; returns the scene's index.
  static int registerScene(World& world);
};

}  // namespace sky
