// The looping sound and the music follow the same rule: with their switch on (0) they play
// in a loop at 0.4, with it off (anything else) they stop. A loop that is already playing
// carries on where it is.
#pragma once

#include "engine/audio/AudioSource.h"

namespace sky {

inline void playLoopWhenOn(AudioSource* source, int switchValue) {
  if (!source) return;
  if (switchValue != 0) {
    source->stop();
    return;
  }
  const bool looping = source->isPlaying() && source->loop();
  source->setLoop(true);
  source->setVolume(0.4f);
  if (!looping) source->play();
}

}  // namespace sky
