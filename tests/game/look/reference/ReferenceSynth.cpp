// The clips as first written: a sine call per sample and voice, all in double precision.
// Kept for the tests, which check that the fast synthesis sounds the same.
#include "game/look/reference/ReferenceSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>

namespace sky::reference {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::size_t framesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// A fixed-seed xorshift, so every run makes the same noise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  // Uniform in -1..1.
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }
  // Uniform in 0..1.
  double unit() { return 0.5 * (next() + 1.0); }

 private:
  std::uint32_t state_;
};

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

// A sound being written: frames × channels. A looping track wraps whatever
// runs past its end round to its start, so its seam is as smooth as its middle.
class Track {
 public:
  Track(double seconds, int channels, bool looping)
      : frames_(framesOf(seconds)), channels_(channels), looping_(looping),
        data_(frames_ * static_cast<std::size_t>(channels), 0.0) {}

  std::size_t frames() const { return frames_; }
  int channels() const { return channels_; }

  // Adds a sample at `frame`, spread by `pan` (-1 left, 0 centre, 1 right).
  void add(std::size_t frame, double value, double pan = 0.0) {
    if (channels_ == 1) {
      addStereo(frame, value, 0.0);
      return;
    }
    const double angle = (pan + 1.0) * kTwoPi / 8.0;  // equal power
    addStereo(frame, value * std::cos(angle) * std::sqrt(2.0), value * std::sin(angle) * std::sqrt(2.0));
  }
  // Adds a left and a right sample at `frame`; a mono track takes only the left.
  void addStereo(std::size_t frame, double left, double right) {
    if (frame >= frames_) {
      if (!looping_) return;
      frame %= frames_;
    }
    if (channels_ == 1) {
      data_[frame] += left;
      return;
    }
    data_[frame * 2] += left;
    data_[frame * 2 + 1] += right;
  }
  double at(std::size_t frame, int channel) const {
    return data_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
  }

  // A note of `timbre` at `hz` from `start` for `length` seconds (plus its release).
  void note(double start, double length, double hz, const Timbre& timbre, double gain, double pan = 0.0) {
    const std::size_t first = framesOf(start);
    const std::size_t count = framesOf(length + timbre.release);
    // Each partial turns a unit phasor by its step every sample and shrinks
    // by its own decay; cheaper than a sine and an exponential per sample.
    struct Voice {
      double re = 1.0, im = 0.0, stepRe, stepIm, gain, fall;
    };
    std::vector<Voice> voices;
    for (const Partial& p : timbre.partials) {
      const double w = kTwoPi * hz * p.ratio / kRate;
      voices.push_back({1.0, 0.0, std::cos(w), std::sin(w), p.gain, std::exp(-p.decayRate / kRate)});
    }
    const bool vibrato = timbre.vibratoDepth > 0.0;
    const double fall = timbre.decay > 0.0 ? std::exp(-1.0 / (timbre.decay * kRate)) : 1.0;
    double decay = 1.0;
    std::vector<double> phases(voices.size(), 0.0);
    const double angle = (pan + 1.0) * kTwoPi / 8.0;  // equal power
    const double left = channels_ == 1 ? 1.0 : std::cos(angle) * std::sqrt(2.0);
    const double right = channels_ == 1 ? 0.0 : std::sin(angle) * std::sqrt(2.0);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      double env = decay;
      if (t < timbre.attack)
        env = t / timbre.attack;
      else
        decay *= fall;
      if (t > length) env *= 0.5 + 0.5 * std::cos(kTwoPi * 0.5 * (t - length) / timbre.release);
      double v = 0.0;
      if (vibrato) {
        double bend = 1.0;
        if (t > timbre.vibratoDelay) {
          const double ramp = std::min(1.0, (t - timbre.vibratoDelay) / 0.2);
          bend = std::pow(2.0, ramp * timbre.vibratoDepth * std::sin(kTwoPi * timbre.vibratoHz * t) / 12.0);
        }
        for (std::size_t p = 0; p < voices.size(); ++p) {
          phases[p] += kTwoPi * hz * timbre.partials[p].ratio * bend / kRate;
          v += voices[p].gain * std::sin(phases[p]);
          voices[p].gain *= voices[p].fall;
        }
      } else {
        for (Voice& o : voices) {
          const double re = o.re * o.stepRe - o.im * o.stepIm;
          o.im = o.re * o.stepIm + o.im * o.stepRe;
          o.re = re;
          v += o.gain * o.im;
          o.gain *= o.fall;
        }
      }
      addStereo(first + i, left * gain * env * v, right * gain * env * v);
    }
  }

  // Scales everything so that the loudest sample is `peak`.
  void normalise(double peak) {
    double top = 0.0;
    for (double s : data_) top = std::max(top, std::fabs(s));
    if (top <= 0.0) return;
    for (double& s : data_) s *= peak / top;
  }
  // Fades the first and last `seconds` to silence, so a one-shot starts and ends without a click.
  void fadeEdges(double in, double out) {
    const std::size_t nIn = std::min(frames_, framesOf(in));
    const std::size_t nOut = std::min(frames_, framesOf(out));
    for (std::size_t f = 0; f < frames_; ++f) {
      double g = 1.0;
      if (f < nIn) g *= static_cast<double>(f) / static_cast<double>(nIn);
      if (f + nOut >= frames_) g *= static_cast<double>(frames_ - 1 - f) / static_cast<double>(nOut);
      for (int c = 0; c < channels_; ++c) data_[f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] *= g;
    }
  }

  Clip finish(std::string name) const {
    std::vector<float> out(data_.size());
    std::transform(data_.begin(), data_.end(), out.begin(), [](double s) { return static_cast<float>(s); });
    return std::make_shared<const AudioClip>(std::move(name), channels_, std::move(out));
  }

 private:
  std::size_t frames_;
  int channels_;
  bool looping_;
  std::vector<double> data_;
};

// A one-pole low-pass step: `state` follows `input` with cut-off `hz`.
double lowPass(double& state, double input, double hz) {
  const double k = 1.0 - std::exp(-kTwoPi * hz / kRate);
  state += k * (input - state);
  return state;
}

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

}  // namespace

Clip ReferenceSynth::explosion() {
  Track track(1.2, 1, false);
  Noise noise(0x5EED0001u);
  double lowA = 0.0, lowB = 0.0, thumpPhase = 0.0, crackle = 0.0;
  for (std::size_t f = 0; f < track.frames(); ++f) {
    const double t = static_cast<double>(f) / kRate;
    // The thump: a sine that falls from 150 Hz to 40 Hz.
    const double thumpHz = 40.0 + 110.0 * std::exp(-t / 0.08);
    thumpPhase += kTwoPi * thumpHz / kRate;
    const double thump = std::sin(thumpPhase) * std::min(1.0, t / 0.003) * std::exp(-t / 0.22);
    // The roar: noise through a low-pass that closes as it fades.
    const double cutoff = 180.0 + 5200.0 * std::exp(-t / 0.14);
    const double roar = lowPass(lowB, lowPass(lowA, noise.next(), cutoff), cutoff) *
                        std::min(1.0, t / 0.002) * std::exp(-t / 0.38);
    // Debris: short crackles that thin out as the roar dies.
    if (noise.unit() < 0.003 * std::exp(-t / 0.2)) crackle = 0.5 + 0.5 * noise.unit();
    crackle *= 0.9985;
    track.add(f, 0.95 * thump + 2.2 * roar + 0.3 * crackle * noise.next() * std::exp(-t / 0.38));
  }
  track.normalise(1.0);
  for (std::size_t f = 0; f < track.frames(); ++f) {
    // Soft saturation gives it punch without clipping.
    const double s = track.at(f, 0);
    track.add(f, std::tanh(1.8 * s) / std::tanh(1.8) - s);
  }
  track.fadeEdges(0.001, 0.08);
  track.normalise(0.92);
  return track.finish("explosion");
}

Clip ReferenceSynth::coin() {
  Track track(0.25, 1, false);
  track.note(0.0, 0.055, midiHz(83), chime(), 0.8);   // B5
  track.note(0.055, 0.17, midiHz(88), chime(), 1.0);  // E6
  track.fadeEdges(0.001, 0.015);
  track.normalise(0.8);
  return track.finish("coin");
}

Clip ReferenceSynth::bestGift() {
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
  return track.finish("bestGift");
}

Clip ReferenceSynth::victory() {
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
  return track.finish("victory");
}

Clip ReferenceSynth::failure() {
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
  double phase = 0.0;
  for (std::size_t f = 0; f < last.frames(); ++f) {
    const double t = static_cast<double>(f) / kRate;
    const double hz = midiHz(60.0 - std::min(1.0, t / 0.45)) *
                      std::pow(2.0, droop.vibratoDepth * std::sin(kTwoPi * droop.vibratoHz * t) / 12.0);
    phase += kTwoPi * hz / kRate;
    double v = 0.0;
    for (const Partial& p : droop.partials) v += p.gain * std::sin(phase * p.ratio);
    const double env = std::min(1.0, t / 0.03) * std::exp(-t / 0.3);
    track.add(start + f, 0.5 * env * v);
  }
  track.fadeEdges(0.001, 0.15);
  track.normalise(0.45);  // held notes: as loud as the other effects at a lower peak
  return track.finish("failure");
}

Clip ReferenceSynth::engineLoop() {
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
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t f = 0; f < n; ++f) {
      const double low = lowPass(lowB, lowPass(lowA, hiss[f], 900.0), 900.0);
      band[f] = low - lowPass(high, low, 250.0);
    }
  for (std::size_t f = 0; f < n; ++f) {
    const double t = static_cast<double>(f) / kRate;
    // The engine's fundamental at 84 Hz, wavering a little twice a second.
    const double phase = kTwoPi * 84.0 * t + 0.6 * std::sin(kTwoPi * 2.0 * t);
    const double engine = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) +
                          0.12 * std::sin(4 * phase + 0.7);
    // The propeller: 28 blade passes a second.
    const double blades = 1.0 + 0.35 * std::sin(kTwoPi * 28.0 * t);
    track.add(f, blades * (0.5 * engine + 2.5 * band[f]));
  }
  track.normalise(0.7);
  return track.finish("engineLoop");
}

Clip ReferenceSynth::music() {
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
  for (int e = 0; e < kBars * 8; ++e) {
    if (e % 2 == 0) continue;
    const std::size_t start = framesOf(e * kBeat / 2);
    double high = 0.0;
    for (std::size_t i = 0; i < framesOf(0.06); ++i) {
      const double x = noise.next();
      const double hp = x - lowPass(high, x, 4000.0);
      const double t = static_cast<double>(i) / kRate;
      track.add(start + i, 0.025 * hp * std::min(1.0, t / 0.004) * std::exp(-t / 0.018), 0.2);
    }
  }
  track.normalise(0.8);
  return track.finish("music");
}

Clip ReferenceSynth::byName(std::string_view name) {
  if (name == "explosion") return explosion();
  if (name == "coin") return coin();
  if (name == "bestGift") return bestGift();
  if (name == "victory") return victory();
  if (name == "failure") return failure();
  if (name == "engineLoop") return engineLoop();
  if (name == "music") return music();
  return nullptr;
}

}  // namespace sky::reference
