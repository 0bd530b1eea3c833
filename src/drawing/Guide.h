// The first level's hints: a pulsing hand with its tip, then short notes on
// the missile and the UFO.
#pragma once

#include "platform/core/Behaviour.h"

namespace sky {

class Guide : public Behaviour {
 public:
  static Handle<Guide> guideInHere;

  Handle<GameObject> GuidePanel;  // holds the hints
  Handle<GameObject> hand;        // the pointing hand
  Handle<GameObject> Tip;         // the text that goes with the hand
  Handle<GameObject> missileTip;  // the note about the missile
  Handle<GameObject> ufoTip;      // the note about the UFO

  // Shows the panel, pulses the hand and times the notes.
  void ShowTips();
  void HandTipHide();
  void MissileTipOpen();
  void UfoTipOpen();
  void CloseTip();

 protected:
  void awake() override;
};

}  // namespace sky
