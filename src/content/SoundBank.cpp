/*
 * Makes each synthesised sound on its first request and keeps it in that method's own static, so
 * later requests skip the synthesis and get the stored clip.
 */
#include "content/SoundBank.h"

#include "platform/audio/ClipSynth.h"

namespace sky {

namespace {
// The slot must outlive the call, hence a static in each caller; a make() that gives an empty clip
// is tried again next time.
template <class Make>
SoundBank::Clip once(SoundBank::Clip& slot, Make make) {
  if (!slot) slot = make();
  return slot;
}
}  // namespace

SoundBank::Clip SoundBank::explosion() {
  static Clip c;
  return once(c, ClipSynth::explosion);
}
SoundBank::Clip SoundBank::coin() {
  static Clip c;
  return once(c, ClipSynth::coin);
}
SoundBank::Clip SoundBank::bestGift() {
  static Clip c;
  return once(c, ClipSynth::bestGift);
}
SoundBank::Clip SoundBank::victory() {
  static Clip c;
  return once(c, ClipSynth::victory);
}
SoundBank::Clip SoundBank::failure() {
  static Clip c;
  return once(c, ClipSynth::failure);
}
SoundBank::Clip SoundBank::engineLoop() {
  static Clip c;
  return once(c, ClipSynth::engineLoop);
}
SoundBank::Clip SoundBank::music() {
  static Clip c;
  return once(c, ClipSynth::music);
}

}  // namespace sky
