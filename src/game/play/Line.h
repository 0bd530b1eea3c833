// The whole of the play input: turns one-finger touches into paths for the
// planes, the drone and the missile, shows each as a coloured line, and when
// the finger lifts sends everything off along its path at once. Also the redo
// of the last path and the field's reset before every launch.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace sky {

class AdsManager;
class LineRenderer;
class PlaneMove;

class Line : public Behaviour {
 public:
  static Published<Line> LineInhere;
  static constexpr float kMaxRay = 100.0f;
  static constexpr float kSpacing = 0.12f;  // a point is added once the finger moves farther
  // Paths are drawn at a height above the field's floor: where the finger's ray crosses that
  // height, so the point drawn lies under the finger on screen.
  static constexpr float kFloorHeight = 0.0f;   // the top of the floor's collider
  static constexpr float kRaise = 1.5f;         // planes and the drone
  static constexpr float kMissileRaise = 1.7f;  // the cannon's missile

  Handle<LineRenderer> ren;                // the line receiving points
  std::array<Handle<GameObject>, 6> Lines;  // red, blue, green, yellow, cannon, drone (set with the scene)
  Handle<GameObject> planeRightnow;        // the object whose path is drawn
  Handle<GameObject> planeRedo;            // the object whose path the last redo removed
  bool isCanMove = false;                  // a path may be drawn for planeRightnow
  bool isCanUp = false;                    // held while drawing; cleared by every flight step
  int isRedoMissile = 0;                   // 1 once the missile's path was undone
  std::vector<Handle<LineRenderer>> redoLines;  // the redo stack
  Handle<AdsManager> admod;                // the ad facade
  Ray ray;
  std::optional<RaycastHit> hit;
  Vec3 nowPoint{0.0f};                     // the last pointer-point query that hit
  Handle<GameObject> objMove;              // under the finger at that query
  Ray rayPlane;
  std::optional<RaycastHit> hitPlane;
  Handle<GameObject> obj;                  // hit by the selection query at the last touch-down
  Handle<GameObject> objDetect;            // hit by the detection query at the last touch-down
  bool canMove = false;                    // the last touch-down hit a selectable object

  bool IsMissile(std::string_view target) const;
  bool isUiTouch();
  void Detect();
  void GetDifferPlane();
  void AddLine();
  Vec3 GetMousePosition();
  void CurrentTarmac();

  // Redo and reset.
  // The redo button: its "AdLoad" mark follows the rewarded advert's readiness; it can be
  // pressed while an advert is ready and a path can be taken back.
  void RedoButton();
  // Some line on the redo stack still shows a path: a redo would take something back.
  bool HasPathToTakeBack() const;
  void Redo();
  void RedoPlane();
  void ReturnAll();
  void PausePlane();

  // The six selectable tags: the four plane colours, "UAV" and "Cannon".
  static bool isSelectable(std::string_view tag);

 protected:
  void awake() override;
  void update() override;

 private:
  bool touchDownPart();  // false: the touch step ends for this frame
  bool holdPart();       // false: the touch step ends for this frame
  void releasePart();
  // A path that reached its strip too short to fly is cleared, so the plane is not locked.
  void dropShortPath(PlaneMove& move, LineRenderer& line);
  std::optional<RaycastHit> castFromFinger(Ray& into, float maxDistance);
  GameObject* missileBelowTurret() const;
  void putPillarsAtRest(bool restoreColour);
  // The drawn path as its line shows it: it starts at the flier's middle, so the line leaves
  // the plane straight even when the finger touched its wing.
  std::vector<Vec3> shownPath(const PlaneMove& move) const;
  // Each line fades behind its flier and carries its light cue of direction on.
  void shadeLines();
 public:
  static constexpr float kCueSpeed = 2.4f;  // world units a second the direction cue moves
  // How far along its path a flier is: the whole of each segment flown, and the part of the
  // one it is on.
  static float flownAlong(const PlaneMove& move, const Vec3& at);
};

}  // namespace sky
