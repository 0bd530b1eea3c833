/*
 * Each clip accessor asks one program-wide synthesiser for its clip by name, so the recipes in
 * SoundRecipes.cpp decide what is heard.
 */
#include "game/look/SoundBank.h"

#include "engine/audio/ClipSynth.h"
#include "game/look/SoundRecipes.h"

namespace sky {

const ClipSynth& SoundBank::synth() {
  // Built by whichever call comes first; C++ runs this initialisation once even if threads race to
  // it.
  static const ClipSynth made(soundRecipes(), soundInstruments());
  return made;
}

// The name must match an entry of kRecipes, here the 1.2-second mono one made by makeExplosion, so
// rename both together.
SoundBank::Clip SoundBank::explosion() { return synth().shared("explosion"); }
SoundBank::Clip SoundBank::coin() { return synth().shared("coin"); }
SoundBank::Clip SoundBank::bestGift() { return synth().shared("bestGift"); }
SoundBank::Clip SoundBank::victory() { return synth().shared("victory"); }
SoundBank::Clip SoundBank::failure() { return synth().shared("failure"); }
SoundBank::Clip SoundBank::engineLoop() { return synth().shared("engineLoop"); }
SoundBank::Clip SoundBank::music() { return synth().shared("music"); }
SoundBank::Clip SoundBank::button() { return synth().shared("button"); }
SoundBank::Clip SoundBank::draw() { return synth().shared("draw"); }
SoundBank::Clip SoundBank::landing() { return synth().shared("landing"); }
SoundBank::Clip SoundBank::cardTurn() { return synth().shared("cardTurn"); }
SoundBank::Clip SoundBank::unlock() { return synth().shared("unlock"); }
SoundBank::Clip SoundBank::boxOpen() { return synth().shared("boxOpen"); }

}  // namespace sky
