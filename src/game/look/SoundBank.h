// The game's clips, synthesised once per run on first use and shared by every
// level scene after that.
#pragma once

#include <memory>

namespace sky {

class AudioClip;
class ClipSynth;

class SoundBank {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  static Clip explosion();
  static Clip coin();
  static Clip bestGift();
  static Clip victory();
  static Clip failure();
  static Clip engineLoop();
  static Clip music();
  static Clip button();
  static Clip draw();
  static Clip landing();
  static Clip cardTurn();
  static Clip unlock();
  static Clip boxOpen();
  // The synthesiser that makes them, handed the game's recipes (SoundRecipes); one per program.
  static const ClipSynth& synth();
};

}  // namespace sky
