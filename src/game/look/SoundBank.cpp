#include "game/look/SoundBank.h"

#include "engine/audio/ClipSynth.h"

namespace sky {

SoundBank::Clip SoundBank::explosion() { return ClipSynth::shared("explosion"); }
SoundBank::Clip SoundBank::coin() { return ClipSynth::shared("coin"); }
SoundBank::Clip SoundBank::bestGift() { return ClipSynth::shared("bestGift"); }
SoundBank::Clip SoundBank::victory() { return ClipSynth::shared("victory"); }
SoundBank::Clip SoundBank::failure() { return ClipSynth::shared("failure"); }
SoundBank::Clip SoundBank::engineLoop() { return ClipSynth::shared("engineLoop"); }
SoundBank::Clip SoundBank::music() { return ClipSynth::shared("music"); }

}  // namespace sky
