// The game's sounds: which clips it has (the five effects, the engine drone and the music)
// and how each is made from the engine's synthesis parts, for the ClipSynth that SoundBank
// hands them to.
#pragma once

#include <span>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/Timbre.h"

namespace sky {

// "explosion": a noise burst over a low thump, 1.2 s; "coin": a bright two-note chime,
// 0.25 s; "bestGift": a rising sparkling arpeggio, 1 s; "victory": a short major fanfare,
// 1.5 s; "failure": a falling minor motif, 1.2 s; the interface's cues: "button" a soft
// tick, "draw" a pencil swish, "landing" wheels on the strip, "cardTurn" a paper flick,
// "unlock" a key and a rising fifth, "boxOpen" a pop and a shimmer, each under a second. Loops, whose last sample runs on into
// their first: "engineLoop": a propeller drone, 2 s; "music": eight bars of calm chords and
// tune, about 23 s, stereo. Every clip is mono but the music.
std::span<const ClipRecipe> soundRecipes();
// The instruments the recipes play, whose numbers go into the clips' cache keys.
std::vector<const synth::Timbre*> soundInstruments();

}  // namespace sky
