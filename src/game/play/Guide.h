// The first level's hints: a pulsing hand with its tip that draws the path from the plane to
// its strip again and again until the first touch on the field, then short notes on the
// missile and the UFO; hidden, with their timeline held, while a panel is over the field.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class Guide : public Behaviour {
 public:
  static Published<Guide> guideInHere;

  Handle<GameObject> GuidePanel;  // holds the hints
  Handle<GameObject> hand;        // the pointing hand
  Handle<GameObject> Tip;         // the text that goes with the hand
  Handle<GameObject> missileTip;  // the note about the missile
  Handle<GameObject> ufoTip;      // the note about the UFO
  // The line, shown once on the first level with two planes or more, that every drawn plane
  // takes off together; it goes with the first lift of the finger over the field.
  Handle<GameObject> togetherTip;
  static constexpr double kTogetherSeconds = 12.0;  // at most this long on screen

  // Shows the panel, pulses the hand and starts the notes' timeline.
  void ShowTips();
  // The steps of the timeline.
  void HandTipHide();
  void MissileTipOpen();
  void UfoTipOpen();
  void CloseTip();

  // The hand's drawing: from the plane to its strip in kDrawSeconds after a short press,
  // a pause on the strip, and again; the path it draws shows faintly behind it.
  static constexpr double kPressSeconds = 0.3, kDrawSeconds = 1.4, kRestSeconds = 0.5;
  static constexpr double kCycleSeconds = kPressSeconds + kDrawSeconds + kRestSeconds;
  // Once the notes are gone, the hand and its tip come back after this long while the player
  // has not touched the field yet.
  static constexpr double kBackAfter = 9.0;
  // Where the hand's fingertip is in its picture, from the lower left.
  static constexpr Vec2 kFingertip{0.40f, 0.90f};
  // The drawing's ends (the first plane and its strip at drawing height), if the level has them.
  std::optional<std::pair<Vec3, Vec3>> demoPath() const { return demo_; }
  // The point the fingertip shows now, while it draws.
  std::optional<Vec3> demoPoint() const;
  bool touched() const { return touched_; }

 protected:
  void awake() override;
  void update() override;

 private:
  bool covered() const;  // a panel's backdrop over the whole screen is drawn above the hints
  void findDemoPath();
  void drawDemo();
  void stopDemo();
  void followTogetherTip();
  enum class Together { Unknown, Waiting, Shown, Done };
  Together together_ = Together::Unknown;
  double togetherFor_ = 0.0;
  bool shown_ = false;  // from ShowTips to CloseTip: the hints follow the panels over them
  double shownFor_ = 0.0;  // game seconds the hints have been in sight since ShowTips
  std::optional<std::pair<Vec3, Vec3>> demo_;
  bool touched_ = false;   // the player has touched the field: the drawing is over
  bool drawing_ = false;   // the hand is drawing
  double drawnFor_ = 0.0;  // game seconds of drawing shown
  Handle<GameObject> trail_;  // the faint path behind the hand
  struct Placed {
    Vec2 anchorMin, anchorMax, pivot, position;
  };
  std::optional<Placed> handPlace_;  // where the layout put the hand, given back when it stops
};

}  // namespace sky
