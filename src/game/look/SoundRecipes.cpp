#include "game/look/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/audio/SynthParts.h"
#include "engine/audio/SynthTrack.h"

namespace sky {

namespace {

using namespace synth;

// Timbres.
const Timbre& chime() {
  static const Timbre t{{{1.0, 1.0}, {2.0, 0.35, 12.0}, {3.0, 0.18, 20.0}, {4.0, 0.08, 30.0}}, 0.002, 0.09, 0.02};
  return t;
}
const Timbre& bell() {
  static const Timbre t{{{1.0, 1.0}, {2.0, 0.3, 6.0}, {3.01, 0.12, 10.0}}, 0.003, 0.28, 0.08};
  return t;
}
const Timbre& brass() {
  static const Timbre t{{{1.0, 1.0}, {2.0, 0.55}, {3.0, 0.35}, {4.0, 0.22, 2.0}, {5.0, 0.14, 3.0}, {6.0, 0.08, 4.0}},
                        0.025, 0.0, 0.07, 5.5, 0.12, 0.18};
  return t;
}
const Timbre& mutedHorn() {
  static const Timbre t{{{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.3}, {5.0, 0.1}}, 0.03, 0.0, 0.06, 4.5, 0.25, 0.1};
  return t;
}
const Timbre& pad() {
  static const Timbre t{{{1.0, 1.0}, {1.003, 0.6}, {2.0, 0.18}, {0.997, 0.5}}, 0.45, 0.0, 0.9};
  return t;
}
const Timbre& pluckBass() {
  static const Timbre t{{{1.0, 1.0}, {2.0, 0.25, 4.0}, {3.0, 0.08, 6.0}}, 0.008, 0.55, 0.12};
  return t;
}
const Timbre& musicBox() {
  static const Timbre t{{{1.0, 1.0}, {2.0, 0.2, 5.0}, {4.0, 0.06, 14.0}}, 0.004, 0.35, 0.15};
  return t;
}
const Timbre& flute() {
  static const Timbre t{{{1.0, 1.0}, {2.0, 0.12}, {3.0, 0.04}}, 0.04, 1.6, 0.18, 5.0, 0.08, 0.25};
  return t;
}

std::vector<float> makeExplosion() {
  Track track(1.2, 1, false);
  Noise noise(0x5EED0001u);
  double lowA = 0.0, lowB = 0.0, crackle = 0.0;
  // Every exponential here falls by a fixed factor a sample.
  auto fallOf = [](double tau) { return std::exp(-1.0 / (tau * kRate)); };
  const double fall08 = fallOf(0.08), fall22 = fallOf(0.22), fall14 = fallOf(0.14), fall38 = fallOf(0.38),
               fall20 = fallOf(0.2);
  double e08 = 1.0, e22 = 1.0, e14 = 1.0, e38 = 1.0, e20 = 1.0;
  Phasor thumpPhase;
  for (std::size_t f = 0; f < track.frames(); ++f) {
    const double t = static_cast<double>(f) / kRate;
    // The thump: a sine that falls from 150 Hz to 40 Hz.
    const double thumpHz = 40.0 + 110.0 * e08;
    thumpPhase.turn(kTwoPi * thumpHz / kRate);
    if ((f & 1023u) == 1023u) thumpPhase.renormalise();
    const double thump = thumpPhase.im * std::min(1.0, t / 0.003) * e22;
    // The roar: noise through a low-pass that closes as it fades.
    const double k = poleOf(180.0 + 5200.0 * e14);
    const double roar = lowPass(lowB, lowPass(lowA, noise.next(), k), k) * std::min(1.0, t / 0.002) * e38;
    // Debris: short crackles that thin out as the roar dies.
    if (noise.unit() < 0.003 * e20) crackle = 0.5 + 0.5 * noise.unit();
    crackle *= 0.9985;
    track.add(f, 0.95 * thump + 2.2 * roar + 0.3 * crackle * noise.next() * e38);
    e08 *= fall08;
    e22 *= fall22;
    e14 *= fall14;
    e38 *= fall38;
    e20 *= fall20;
  }
  track.normalise(1.0);
  const double saturated = std::tanh(1.8);
  for (std::size_t f = 0; f < track.frames(); ++f) {
    // Soft saturation gives it punch without clipping.
    const double s = track.at(f, 0);
    track.add(f, std::tanh(1.8 * s) / saturated - s);
  }
  track.fadeEdges(0.001, 0.08);
  track.normalise(0.92);
  return track.finish();
}

std::vector<float> makeCoin() {
  Track track(0.25, 1, false);
  track.note(0.0, 0.055, midiHz(83), chime(), 0.8);   // B5
  track.note(0.055, 0.17, midiHz(88), chime(), 1.0);  // E6
  track.fadeEdges(0.001, 0.015);
  track.normalise(0.8);
  return track.finish();
}

std::vector<float> makeBestGift() {
  Track track(1.0, 1, false);
  const double arpeggio[] = {72, 76, 79, 84, 88, 91, 96};  // C major, up three octaves
  for (int i = 0; i < 7; ++i) track.note(0.065 * i, 0.12, midiHz(arpeggio[i]), bell(), 0.5 + 0.05 * i);
  // Sparkle: quiet high pings on the notes of the chord, at random moments.
  Noise noise(0x5EED0002u);
  const double sparkle[] = {96, 100, 103, 108};
  for (int i = 0; i < 14; ++i) {
    const double at = 0.3 + 0.5 * noise.unit();
    const double pitch = sparkle[static_cast<int>(noise.unit() * 3.999)];
    track.note(at, 0.05, midiHz(pitch), chime(), 0.12 + 0.08 * noise.unit());
  }
  // A soft chord under it all.
  for (double n : {60.0, 64.0, 67.0, 72.0}) track.note(0.35, 0.45, midiHz(n), pad(), 0.06);
  track.fadeEdges(0.001, 0.1);
  track.normalise(0.85);
  return track.finish();
}

std::vector<float> makeVictory() {
  Track track(1.5, 1, false);
  struct Step {
    double at, length, note;
  };
  // Ta-ta-ta-taa, ta-taaaa: up the C major triad to the octave.
  const Step tune[] = {{0.0, 0.1, 72}, {0.12, 0.1, 76}, {0.24, 0.1, 79}, {0.36, 0.28, 84},
                       {0.68, 0.1, 79}, {0.8, 0.55, 84}};
  for (const Step& s : tune) track.note(s.at, s.length, midiHz(s.note), brass(), 0.45);
  for (double n : {60.0, 64.0, 67.0}) track.note(0.8, 0.55, midiHz(n), brass(), 0.18);
  // Timpani hits under the long notes.
  const Timbre timpani{{{1.0, 1.0}, {1.5, 0.3, 8.0}}, 0.003, 0.18, 0.05};
  track.note(0.36, 0.2, midiHz(36), timpani, 0.45);
  track.note(0.8, 0.3, midiHz(36), timpani, 0.55);
  track.fadeEdges(0.001, 0.12);
  track.normalise(0.85);
  return track.finish();
}

std::vector<float> makeFailure() {
  Track track(1.2, 1, false);
  // G, F, E flat down to a long, drooping C: C minor, falling.
  track.note(0.0, 0.2, midiHz(67), mutedHorn(), 0.5);
  track.note(0.24, 0.2, midiHz(65), mutedHorn(), 0.5);
  track.note(0.48, 0.2, midiHz(63), mutedHorn(), 0.5);
  Timbre droop = mutedHorn();
  droop.vibratoDepth = 0.35;
  const std::size_t start = framesOf(0.72);
  Track last(0.48, 1, false);
  // The last note sinks a semitone as it fades.
  const double sink = std::exp2(-1.0 / (0.45 * 12.0 * kRate));  // a semitone down over 0.45 s
  const double fall = std::exp(-1.0 / (0.3 * kRate));
  double sunk = 1.0, env = 1.0;
  Oscillator wobble(droop.vibratoHz);
  Phasor phase;
  Phasor powers[6];
  for (std::size_t f = 0; f < last.frames(); ++f) {
    const double t = static_cast<double>(f) / kRate;
    const double hz = (t < 0.45 ? midiHz(60.0) * sunk : midiHz(59.0)) *
                      smallPow2(droop.vibratoDepth * wobble.sin() / 12.0);
    wobble.step();
    sunk *= sink;
    phase.turn(kTwoPi * hz / kRate);
    if ((f & 1023u) == 1023u) phase.renormalise();
    powers[1] = phase;
    for (int k = 2; k <= 5; ++k) {
      powers[k] = powers[k - 1];
      powers[k].turn(phase.re, phase.im);
    }
    double v = 0.0;
    for (const Partial& p : droop.partials) v += p.gain * powers[std::lround(p.ratio)].im;  // ratios 1, 2, 3, 5
    track.add(start + f, 0.5 * std::min(1.0, t / 0.03) * env * v);
    env *= fall;
  }
  track.fadeEdges(0.001, 0.15);
  track.normalise(0.45);  // held notes: as loud as the other effects at a lower peak
  return track.finish();
}

std::vector<float> makeEngineLoop() {
  // Every part repeats a whole number of times in the 2 s, so the loop has no seam.
  constexpr double kLength = 2.0;
  Track track(kLength, 1, true);
  const std::size_t n = track.frames();
  // Rumble: noise through a band-pass, run round the loop twice so that the
  // filter's state at the start is the one it had at the end.
  Noise noise(0x5EED0003u);
  std::vector<double> hiss(n);
  for (double& h : hiss) h = noise.next();
  std::vector<double> band(n);
  double lowA = 0.0, lowB = 0.0, high = 0.0;
  const double k900 = poleOf(900.0), k250 = poleOf(250.0);
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t f = 0; f < n; ++f) {
      const double low = lowPass(lowB, lowPass(lowA, hiss[f], k900), k900);
      band[f] = low - lowPass(high, low, k250);
    }
  // The engine's fundamental at 84 Hz, wavering a little twice a second: its phasor
  // is the 84 Hz one turned further by the waver's change each sample.
  Oscillator hum(84.0), waver(2.0), propeller(28.0);
  Phasor wavered;
  const double offset = 0.7;
  const double offsetCos = std::cos(offset), offsetSin = std::sin(offset);
  double lastWaver = 0.0;
  for (std::size_t f = 0; f < n; ++f) {
    wavered.turn(0.6 * (waver.sin() - lastWaver));
    lastWaver = waver.sin();
    if ((f & 1023u) == 1023u) wavered.renormalise();
    Phasor z1 = hum.z();
    z1.turn(wavered.re, wavered.im);
    Phasor z2 = z1;
    z2.turn(z1.re, z1.im);
    Phasor z3 = z2;
    z3.turn(z1.re, z1.im);
    Phasor z4 = z3;
    z4.turn(z1.re, z1.im);
    z4.turn(offsetCos, offsetSin);
    const double engine = z1.im + 0.5 * z2.im + 0.3 * z3.im + 0.12 * z4.im;
    // The propeller: 28 blade passes a second.
    const double blades = 1.0 + 0.35 * propeller.sin();
    track.add(f, blades * (0.5 * engine + 2.5 * band[f]));
    hum.step();
    waver.step();
    propeller.step();
  }
  track.normalise(0.7);
  return track.finish();
}

std::vector<float> makeMusic() {
  // 84 beats a minute: a beat is exactly 31500 samples; eight bars of four.
  constexpr double kBeat = 60.0 / 84.0;
  constexpr int kBars = 8;
  Track track(kBeat * 4 * kBars, 2, true);
  const double bar = 4 * kBeat;
  // C, A minor, F, G, twice; G leads back into C at the loop.
  const double chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                   {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int b = 0; b < kBars; ++b) {
    const double t0 = b * bar;
    for (int i = 0; i < 3; ++i) track.note(t0, bar, midiHz(chords[b][i]), pad(), 0.05, -0.5 + 0.5 * i);
    // Bass: the root on beats one and three.
    const double root = chords[b][0] - (chords[b][0] >= 57 ? 24 : 12);
    track.note(t0, 1.6 * kBeat, midiHz(root), pluckBass(), 0.22);
    track.note(t0 + 2 * kBeat, 1.6 * kBeat, midiHz(root + (b % 2 ? 7 : 0)), pluckBass(), 0.18);
    // Music box: the chord broken into eighths, swaying left and right.
    const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int e = 0; e < 8; ++e) {
      const double pitch = chords[b][order[e]] + 12;
      track.note(t0 + e * kBeat / 2, kBeat / 2, midiHz(pitch), musicBox(), 0.06, e % 2 ? 0.45 : -0.45);
    }
  }
  struct Step {
    double beat, length, note;
  };
  // The tune, in beats from the start.
  const Step tune[] = {
      {0, 1, 76},    {1, 1, 79},    {2, 1, 76},    {3, 1, 72},     // C
      {4, 1.5, 72},  {5.5, 0.5, 74}, {6, 2, 76},                     // Am
      {8, 1, 77},    {9, 1, 76},    {10, 1, 74},   {11, 1, 72},    // F
      {12, 3, 74},                                                  // G
      {16, 1, 76},   {17, 1, 79},   {18, 1, 84},   {19, 1, 83},    // C
      {20, 2, 81},   {22, 1, 79},   {23, 1, 76},                    // Am
      {24, 1, 77},   {25, 1, 81},   {26, 1, 79},   {27, 1, 77},    // F
      {28, 1, 79},   {29, 1, 77},   {30, 2, 74},                    // G
  };
  Track echo(track.frames() / kRate, 2, true);
  for (const Step& s : tune) echo.note(s.beat * kBeat, s.length * kBeat * 0.92, midiHz(s.note), flute(), 0.17);
  // The tune with a soft echo a dotted eighth later, bouncing between the sides.
  const std::size_t delay = framesOf(0.75 * kBeat);
  const std::size_t n = track.frames();
  for (std::size_t f = 0; f < n; ++f) {
    const double l = echo.at(f, 0), r = echo.at(f, 1);
    const std::size_t d1 = (f + n - delay) % n, d2 = (f + 2 * (n - delay)) % n;
    const double outL = l + 0.22 * echo.at(d1, 1) + 0.09 * echo.at(d2, 0);
    const double outR = r + 0.22 * echo.at(d1, 0) + 0.09 * echo.at(d2, 1);
    track.addStereo(f, outL, outR);
  }
  // A gentle shaker on the off-beats.
  Noise noise(0x5EED0004u);
  const double k4000 = poleOf(4000.0), fall = std::exp(-1.0 / (0.018 * kRate));
  const Pan side(0.2);
  for (int e = 0; e < kBars * 8; ++e) {
    if (e % 2 == 0) continue;
    const std::size_t start = framesOf(e * kBeat / 2);
    double high = 0.0, env = 1.0;
    for (std::size_t i = 0; i < framesOf(0.06); ++i) {
      const double x = noise.next();
      const double hp = x - lowPass(high, x, k4000);
      const double t = static_cast<double>(i) / kRate;
      track.add(start + i, 0.025 * hp * std::min(1.0, t / 0.004) * env, side);
      env *= fall;
    }
  }
  track.normalise(0.8);
  return track.finish();
}

// A noise burst through a low-pass closing from `fromHz` to `toHz`, fading with time
// constant `tau`, added at `start`: the airy part of a swish, a thud or a pop.
void addNoiseBurst(Track& track, Noise& noise, double start, double seconds, double fromHz, double toHz, double tau,
                   double gain) {
  const std::size_t first = framesOf(start), n = framesOf(seconds);
  const double fall = std::exp(-1.0 / (tau * kRate));
  double lowA = 0.0, lowB = 0.0, env = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    const double k = poleOf(fromHz + (toHz - fromHz) * t);
    const double x = lowPass(lowB, lowPass(lowA, noise.next(), k), k);
    track.add(first + i, gain * x * std::min(1.0, static_cast<double>(i) / (0.002 * kRate)) * env);
    env *= fall;
  }
}

std::vector<float> makeButton() {
  // A soft wooden tick: a short high note over a click of noise.
  Track track(0.09, 1, false);
  const Timbre tick{{{1.0, 1.0}, {2.76, 0.3, 40.0}}, 0.001, 0.025, 0.01};
  track.note(0.0, 0.03, midiHz(84), tick, 0.7);
  Noise noise(0x5EED0005u);
  addNoiseBurst(track, noise, 0.0, 0.02, 6000.0, 2500.0, 0.006, 1.2);
  track.fadeEdges(0.0005, 0.02);
  track.normalise(0.55);
  return track.finish();
}

std::vector<float> makeDraw() {
  // A light pencil swish, rising: the path has begun.
  Track track(0.22, 1, false);
  Noise noise(0x5EED0006u);
  addNoiseBurst(track, noise, 0.0, 0.22, 1800.0, 5200.0, 0.09, 2.0);
  track.note(0.02, 0.08, midiHz(88), chime(), 0.12);
  track.fadeEdges(0.01, 0.06);
  track.normalise(0.45);
  return track.finish();
}

std::vector<float> makeLanding() {
  // Wheels on the strip: a soft low thump, a short tyre chirp, then a bright ding.
  Track track(0.45, 1, false);
  const Timbre thump{{{1.0, 1.0}, {1.5, 0.25, 10.0}}, 0.002, 0.06, 0.03};
  track.note(0.0, 0.08, midiHz(40), thump, 0.8);
  Noise noise(0x5EED0007u);
  addNoiseBurst(track, noise, 0.0, 0.09, 3000.0, 900.0, 0.03, 1.4);
  track.note(0.09, 0.12, midiHz(81), bell(), 0.35);  // A5
  track.note(0.15, 0.18, midiHz(88), bell(), 0.3);   // E6
  track.fadeEdges(0.001, 0.08);
  track.normalise(0.7);
  return track.finish();
}

std::vector<float> makeCardTurn() {
  // A card flipped over: two quick paper flicks.
  Track track(0.24, 1, false);
  Noise noise(0x5EED0008u);
  addNoiseBurst(track, noise, 0.0, 0.08, 7000.0, 2000.0, 0.025, 1.6);
  addNoiseBurst(track, noise, 0.09, 0.12, 5000.0, 1500.0, 0.035, 1.2);
  track.fadeEdges(0.001, 0.04);
  track.normalise(0.5);
  return track.finish();
}

std::vector<float> makeUnlock() {
  // A key turning, then a bright rising fifth: something new is yours.
  Track track(0.8, 1, false);
  Noise noise(0x5EED0009u);
  addNoiseBurst(track, noise, 0.0, 0.05, 4500.0, 2000.0, 0.012, 1.4);
  track.note(0.06, 0.12, midiHz(79), bell(), 0.45);  // G5
  track.note(0.18, 0.4, midiHz(86), bell(), 0.55);   // D6
  track.note(0.18, 0.4, midiHz(91), chime(), 0.18);  // G6
  track.fadeEdges(0.001, 0.12);
  track.normalise(0.8);
  return track.finish();
}

std::vector<float> makeBoxOpen() {
  // A lid popping off, and a little shimmer coming out of the box.
  Track track(0.6, 1, false);
  const Timbre pop{{{1.0, 1.0}, {2.0, 0.2, 12.0}}, 0.001, 0.04, 0.02};
  track.note(0.0, 0.05, midiHz(62), pop, 0.6);
  Noise noise(0x5EED000Au);
  addNoiseBurst(track, noise, 0.0, 0.06, 5000.0, 1200.0, 0.015, 1.3);
  const double shimmer[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) track.note(0.06 + 0.05 * i, 0.1, midiHz(shimmer[i]), chime(), 0.25);
  track.fadeEdges(0.001, 0.1);
  track.normalise(0.7);
  return track.finish();
}

constexpr double kMusicSeconds = 60.0 / 84.0 * 4 * 8;  // eight bars of four at 84 beats a minute

const ClipRecipe kRecipes[] = {
    {"explosion", 1.2, 1, makeExplosion},     {"coin", 0.25, 1, makeCoin},
    {"bestGift", 1.0, 1, makeBestGift},       {"victory", 1.5, 1, makeVictory},
    {"failure", 1.2, 1, makeFailure},         {"engineLoop", 2.0, 1, makeEngineLoop},
    {"music", kMusicSeconds, 2, makeMusic},
    {"button", 0.09, 1, makeButton},          {"draw", 0.22, 1, makeDraw},
    {"landing", 0.45, 1, makeLanding},        {"cardTurn", 0.24, 1, makeCardTurn},
    {"unlock", 0.8, 1, makeUnlock},           {"boxOpen", 0.6, 1, makeBoxOpen},
};

}  // namespace

std::span<const ClipRecipe> soundRecipes() { return kRecipes; }

std::vector<const synth::Timbre*> soundInstruments() {
  return {&chime(), &bell(), &brass(), &mutedHorn(), &pad(), &pluckBass(), &musicBox(), &flute()};
}

}  // namespace sky
