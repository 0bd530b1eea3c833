// The sound of an instrument for SynthTrack::note: its sine partials and its envelope.
#pragma once

#include <vector>

namespace sky::synth {

// One sine partial of a tone: frequency ratio, gain, and how much faster than
// the note it dies away (0: as long as the note).
struct Partial {
  double ratio;
  double gain;
  double decayRate = 0.0;  // extra decay per second
};

// The sound of an instrument: partials and envelope, in seconds.
struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.005;
  double decay = 0.0;  // time constant of the fall after the attack; 0 holds
  double release = 0.05;
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // in semitones
  double vibratoDelay = 0.0;
};

}  // namespace sky::synth
