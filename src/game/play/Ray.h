// The touch trace recorder: while the finger is held it records where the finger meets the
// field, writes each point to the log, and logs the last point when the finger lifts. It
// draws nothing and nothing reads its data; it is there for diagnosis. (Its own namespace
// keeps its name apart from the platform's ray type.)
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace sky::drawing {

class Ray : public Behaviour {
 public:
  static Published<Ray> RayInhere;
  static constexpr float kMaxDistance = 200.0f;
  static constexpr float kRaise = 0.15f;

  sky::Ray ray;                    // scratch of the last trace query
  std::optional<RaycastHit> hit;
  Handle<GameObject> obj;          // hit by the last query that hit something
  Vec3 hitPoint{0.0f};             // the last recorded point (raised)
  std::vector<Vec3> v3Ponit;       // every point of the level, oldest first; never cleared
  bool MouseDown = false;          // the finger is held
  bool firstMouseUp = false;       // released, and the release not logged yet
  Vec3 lastVector3{0.0f};          // the last point at the latest logged release

  void RayDraw();

 protected:
  void awake() override;
  void update() override;
};

}  // namespace sky::drawing
