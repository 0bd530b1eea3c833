#include "game/look/SoundBank.h"

#include "engine/audio/ClipSynth.h"
#include "game/look/SoundRecipes.h"

namespace sky {

const ClipSynth& SoundBank::synth() {
  static const ClipSynth made(soundRecipes(), soundInstruments());
  return made;
}

SoundBank::Clip SoundBank::explosion() { return synth().shared("explosion"); }
SoundBank::Clip SoundBank::coin() { return synth().shared("coin"); }
SoundBank::Clip SoundBank::bestGift() { return synth().shared("bestGift"); }
SoundBank::Clip SoundBank::victory() { return synth().shared("victory"); }
SoundBank::Clip SoundBank::failure() { return synth().shared("failure"); }
SoundBank::Clip SoundBank::engineLoop() { return synth().shared("engineLoop"); }
SoundBank::Clip SoundBank::music() { return synth().shared("music"); }

}  // namespace sky
