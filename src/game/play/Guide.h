// The first level's hints: a pulsing hand with its tip, then short notes on
// the missile and the UFO; hidden, with their timeline held, while a panel is over the field.
#pragma once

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

  // Shows the panel, pulses the hand and starts the notes' timeline.
  void ShowTips();
  // The steps of the timeline.
  void HandTipHide();
  void MissileTipOpen();
  void UfoTipOpen();
  void CloseTip();

 protected:
  void awake() override;
  void update() override;

 private:
  bool covered() const;  // a panel's backdrop over the whole screen is drawn above the hints
  bool shown_ = false;  // from ShowTips to CloseTip: the hints follow the panels over them
  double shownFor_ = 0.0;  // game seconds the hints have been in sight since ShowTips
};

}  // namespace sky
