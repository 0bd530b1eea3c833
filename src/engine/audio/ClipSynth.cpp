#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>

#include "engine/audio/ClipCache.h"

namespace sky {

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

// A unit phasor e^(i·angle), turned sample by sample instead of calling sin and cos.
struct Phasor {
  double re = 1.0, im = 0.0;

  // Turns by a small angle (well under a radian): cos and sin from their series.
  void turn(double d) {
    const double d2 = d * d;
    const double c = 1.0 - d2 / 2.0 * (1.0 - d2 / 12.0 * (1.0 - d2 / 30.0 * (1.0 - d2 / 56.0 * (1.0 - d2 / 90.0))));
    const double s = d * (1.0 - d2 / 6.0 * (1.0 - d2 / 20.0 * (1.0 - d2 / 42.0 * (1.0 - d2 / 72.0 * (1.0 - d2 / 110.0)))));
    turn(c, s);
  }
  // Turns by the angle whose cos and sin are given.
  void turn(double c, double s) {
    const double r = re * c - im * s;
    im = re * s + im * c;
    re = r;
  }
  // Pulls the length back to one; rounding drifts it by about 1e-16 a turn.
  void renormalise() {
    const double k = 1.0 / std::sqrt(re * re + im * im);
    re *= k;
    im *= k;
  }
};

// A phasor turned by the same angle every sample: a sine of fixed frequency.
class Oscillator {
 public:
  explicit Oscillator(double hz, double startAngle = 0.0)
      : c_(std::cos(kTwoPi * hz / kRate)), s_(std::sin(kTwoPi * hz / kRate)) {
    z_.re = std::cos(startAngle);
    z_.im = std::sin(startAngle);
  }
  double sin() const { return z_.im; }
  double cos() const { return z_.re; }
  const Phasor& z() const { return z_; }
  void step() {
    z_.turn(c_, s_);
    if ((++count_ & 1023u) == 0) z_.renormalise();
  }

 private:
  double c_, s_;
  Phasor z_;
  std::uint32_t count_ = 0;
};

// 2^x for the small x of a vibrato (|x| < 0.05): its series to the sixth power.
double smallPow2(double x) {
  const double y = x * 0.6931471805599453;
  return 1.0 + y * (1.0 + y / 2.0 * (1.0 + y / 3.0 * (1.0 + y / 4.0 * (1.0 + y / 5.0 * (1.0 + y / 6.0)))));
}

// Equal-power gains of the left and right channel for `pan` (-1 left, 0 centre, 1 right).
struct Pan {
  double left, right;
  explicit Pan(double pan)
      : left(std::cos((pan + 1.0) * kTwoPi / 8.0) * std::sqrt(2.0)),
        right(std::sin((pan + 1.0) * kTwoPi / 8.0) * std::sqrt(2.0)) {}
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

// Adds gain·fall^i·sin(w·(i + 1)) to wave[i] for every i below count: a partial of steady
// pitch. Four phasors a sample apart, each turned by 4w, run side by side, so the work is
// four independent chains rather than one long one.
void addPartial(double* wave, std::size_t count, double w, double gain, double fall) {
  double re[4], im[4], g[4];
  double fallK = 1.0;
  for (int k = 0; k < 4; ++k) {
    re[k] = std::cos(w * (k + 1));
    im[k] = std::sin(w * (k + 1));
    g[k] = gain * fallK;
    fallK *= fall;
  }
  const double c4 = std::cos(4.0 * w), s4 = std::sin(4.0 * w), fall4 = fallK;
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    for (int k = 0; k < 4; ++k) {
      wave[i + static_cast<std::size_t>(k)] += g[k] * im[k];
      const double r = re[k] * c4 - im[k] * s4;
      im[k] = re[k] * s4 + im[k] * c4;
      re[k] = r;
      g[k] *= fall4;
    }
  }
  for (int k = 0; i < count; ++i, ++k) wave[i] += g[k] * im[k];
}

// The partials of a timbre with vibrato, summed into `wave`. Every partial's phase is its
// ratio times the note's, which the vibrato bends; the note's phasor is turned by the bent
// step and its powers give the partials.
void bentPartials(std::vector<double>& wave, double hz, const Timbre& timbre) {
  struct Voice {
    double gain, fall;
    int multiple;  // the partial as a whole multiple of the note
  };
  std::vector<Voice> voices;
  bool wholeMultiples = true;
  int highest = 1;
  for (const Partial& p : timbre.partials) {
    const int multiple = static_cast<int>(std::lround(p.ratio));
    if (multiple < 1 || std::fabs(p.ratio - multiple) > 1e-12) wholeMultiples = false;
    highest = std::max(highest, multiple);
    voices.push_back({p.gain, std::exp(-p.decayRate / kRate), multiple});
  }
  Oscillator wobble(timbre.vibratoHz);
  Phasor tone;
  std::vector<double> phases(voices.size(), 0.0);  // used when a partial is no whole multiple
  std::vector<double> sines(static_cast<std::size_t>(highest) + 1);
  const double baseStep = kTwoPi * hz / kRate;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double bend = 1.0;
    if (t > timbre.vibratoDelay) {
      const double ramp = std::min(1.0, (t - timbre.vibratoDelay) / 0.2);
      bend = smallPow2(ramp * timbre.vibratoDepth * wobble.sin() / 12.0);
    }
    wobble.step();
    double v = 0.0;
    if (wholeMultiples) {
      tone.turn(baseStep * bend);
      if ((i & 1023u) == 1023u) tone.renormalise();
      // The powers' sines, the chain kept in registers.
      double re = tone.re, im = tone.im;
      sines[1] = im;
      for (int k = 2; k <= highest; ++k) {
        const double r = re * tone.re - im * tone.im;
        im = re * tone.im + im * tone.re;
        re = r;
        sines[static_cast<std::size_t>(k)] = im;
      }
      for (Voice& o : voices) {
        v += o.gain * sines[static_cast<std::size_t>(o.multiple)];
        o.gain *= o.fall;
      }
    } else {
      for (std::size_t p = 0; p < voices.size(); ++p) {
        phases[p] += baseStep * timbre.partials[p].ratio * bend;
        v += voices[p].gain * std::sin(phases[p]);
        voices[p].gain *= voices[p].fall;
      }
    }
    wave[i] = v;
  }
}

// A sound being written: frames × channels. A looping track wraps whatever
// runs past its end round to its start, so its seam is as smooth as its middle.
class Track {
 public:
  Track(double seconds, int channels, bool looping)
      : frames_(framesOf(seconds)), channels_(channels), looping_(looping),
        data_(frames_ * static_cast<std::size_t>(channels), 0.0f) {}

  std::size_t frames() const { return frames_; }
  int channels() const { return channels_; }

  // Adds a sample at `frame`, spread by `pan`.
  void add(std::size_t frame, double value, const Pan& pan) {
    if (channels_ == 1)
      addStereo(frame, value, 0.0);
    else
      addStereo(frame, value * pan.left, value * pan.right);
  }
  void add(std::size_t frame, double value) { addStereo(frame, value, 0.0); }
  // Adds a left and a right sample at `frame`; a mono track takes only the left.
  void addStereo(std::size_t frame, double left, double right) {
    if (frame >= frames_) {
      if (!looping_) return;
      frame %= frames_;
    }
    if (channels_ == 1) {
      data_[frame] += static_cast<float>(left);
      return;
    }
    data_[frame * 2] += static_cast<float>(left);
    data_[frame * 2 + 1] += static_cast<float>(right);
  }
  double at(std::size_t frame, int channel) const {
    return data_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
  }

  // A note of `timbre` at `hz` from `start` for `length` seconds (plus its release).
  void note(double start, double length, double hz, const Timbre& timbre, double gain, double pan = 0.0) {
    const std::size_t first = framesOf(start);
    const std::size_t count = framesOf(length + timbre.release);
    // The partials are summed first, then shaped by the envelope they share.
    thread_local std::vector<double> wave;
    wave.assign(count, 0.0);
    if (timbre.vibratoDepth > 0.0)
      bentPartials(wave, hz, timbre);
    else
      for (const Partial& p : timbre.partials)
        addPartial(wave.data(), count, kTwoPi * hz * p.ratio / kRate, p.gain, std::exp(-p.decayRate / kRate));

    const double fall = timbre.decay > 0.0 ? std::exp(-1.0 / (timbre.decay * kRate)) : 1.0;
    double decay = 1.0;
    const Pan sides(pan);
    const double left = channels_ == 1 ? 1.0 : sides.left;
    const double right = channels_ == 1 ? 0.0 : sides.right;
    // The release is half a cosine, turned from the first sample past the note's end.
    const double releaseStep = kTwoPi * 0.5 / (timbre.release * kRate);
    const double releaseCos = std::cos(releaseStep), releaseSin = std::sin(releaseStep);
    Phasor releasing;
    bool released = false;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      double env = decay;
      if (t < timbre.attack)
        env = t / timbre.attack;
      else
        decay *= fall;
      if (t > length) {
        if (!released) {
          const double a = kTwoPi * 0.5 * (t - length) / timbre.release;
          releasing.re = std::cos(a);
          releasing.im = std::sin(a);
          released = true;
        } else {
          releasing.turn(releaseCos, releaseSin);
        }
        env *= 0.5 + 0.5 * releasing.re;
      }
      const double v = gain * env * wave[i];
      addStereo(first + i, left * v, right * v);
    }
  }

  // Scales everything so that the loudest sample is `peak`.
  void normalise(double peak) {
    float top = 0.0f;
    for (float s : data_) top = std::max(top, std::fabs(s));
    if (top <= 0.0f) return;
    const double k = peak / top;
    for (float& s : data_) s = static_cast<float>(s * k);
  }
  // Fades the first and last `seconds` to silence, so a one-shot starts and ends without a click.
  void fadeEdges(double in, double out) {
    const std::size_t nIn = std::min(frames_, framesOf(in));
    const std::size_t nOut = std::min(frames_, framesOf(out));
    for (std::size_t f = 0; f < frames_; ++f) {
      double g = 1.0;
      if (f < nIn) g *= static_cast<double>(f) / static_cast<double>(nIn);
      if (f + nOut >= frames_) g *= static_cast<double>(frames_ - 1 - f) / static_cast<double>(nOut);
      for (int c = 0; c < channels_; ++c) {
        float& v = data_[f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)];
        v = static_cast<float>(v * g);
      }
    }
  }

  // The samples, handing the track's memory over.
  std::vector<float> finish() { return std::move(data_); }

 private:
  std::size_t frames_;
  int channels_;
  bool looping_;
  std::vector<float> data_;  // single precision: each sample sums a few notes at most
};

// The coefficient of a one-pole low-pass with cut-off `hz`.
double poleOf(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kRate); }

// A one-pole low-pass step: `state` follows `input` by the coefficient `k` (poleOf).
double lowPass(double& state, double input, double k) {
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

// What each clip is: its length, channels and how it is made.
struct Recipe {
  std::string_view name;
  double seconds;
  int channels;
  std::vector<float> (*make)();
};

constexpr double kMusicSeconds = 60.0 / 84.0 * 4 * 8;  // eight bars of four at 84 beats a minute

const Recipe kRecipes[] = {
    {"explosion", 1.2, 1, makeExplosion},     {"coin", 0.25, 1, makeCoin},
    {"bestGift", 1.0, 1, makeBestGift},       {"victory", 1.5, 1, makeVictory},
    {"failure", 1.2, 1, makeFailure},         {"engineLoop", 2.0, 1, makeEngineLoop},
    {"music", kMusicSeconds, 2, makeMusic},
};

const Recipe* recipeOf(std::string_view name) {
  for (const Recipe& r : kRecipes)
    if (r.name == name) return &r;
  return nullptr;
}

// Raise when the synthesis changes in a way the numbers hashed below do not show.
constexpr std::uint64_t kSynthesisVersion = 2;

std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
  return hash;
}
std::uint64_t mix(std::uint64_t hash, double value) { return mix(hash, &value, sizeof value); }

std::uint64_t mixTimbre(std::uint64_t hash, const Timbre& t) {
  for (const Partial& p : t.partials) hash = mix(mix(mix(hash, p.ratio), p.gain), p.decayRate);
  for (double v : {t.attack, t.decay, t.release, t.vibratoHz, t.vibratoDepth, t.vibratoDelay}) hash = mix(hash, v);
  return hash;
}

std::mutex cacheMutex;
std::filesystem::path cacheFolder;  // guarded by cacheMutex

std::filesystem::path currentCacheFolder() {
  std::lock_guard lock(cacheMutex);
  return cacheFolder;
}

std::size_t framesOfRecipe(const Recipe& r) { return framesOf(r.seconds); }

// A shared clip's samples: the kept file when there is a sound one, else made and kept.
std::vector<float> keptOrMade(const Recipe& r) {
  const std::filesystem::path folder = currentCacheFolder();
  if (folder.empty()) return r.make();
  const ClipCache cache(folder);
  const std::uint64_t key = ClipSynth::recipeKey(r.name);
  if (std::optional<std::vector<float>> kept = cache.load(r.name, key, r.channels, framesOfRecipe(r)))
    return std::move(*kept);
  std::vector<float> made = r.make();
  cache.store(r.name, key, r.channels, made);
  return made;
}

}  // namespace

ClipSynth::Clip ClipSynth::explosion() { return byName("explosion"); }
ClipSynth::Clip ClipSynth::coin() { return byName("coin"); }
ClipSynth::Clip ClipSynth::bestGift() { return byName("bestGift"); }
ClipSynth::Clip ClipSynth::victory() { return byName("victory"); }
ClipSynth::Clip ClipSynth::failure() { return byName("failure"); }
ClipSynth::Clip ClipSynth::engineLoop() { return byName("engineLoop"); }
ClipSynth::Clip ClipSynth::music() { return byName("music"); }

ClipSynth::Clip ClipSynth::byName(std::string_view name) {
  const Recipe* r = recipeOf(name);
  if (!r) return nullptr;
  return std::make_shared<const AudioClip>(std::string(r->name), r->channels, r->make());
}

ClipSynth::Clip ClipSynth::shared(std::string_view name) {
  static const std::map<std::string_view, Clip> all = [] {
    std::map<std::string_view, Clip> made;
    for (const Recipe& r : kRecipes)
      made.emplace(r.name, std::make_shared<const AudioClip>(std::string(r.name), r.channels, framesOfRecipe(r),
                                                             [&r] { return keptOrMade(r); }));
    return made;
  }();
  const auto it = all.find(name);
  return it == all.end() ? nullptr : it->second;
}

const std::vector<std::string_view>& ClipSynth::names() {
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> n;
    for (const Recipe& r : kRecipes) n.push_back(r.name);
    return n;
  }();
  return all;
}

void ClipSynth::setCacheFolder(std::filesystem::path folder) {
  std::lock_guard lock(cacheMutex);
  cacheFolder = std::move(folder);
}

std::uint64_t ClipSynth::recipeKey(std::string_view name) {
  const Recipe* r = recipeOf(name);
  if (!r) return 0;
  std::uint64_t h = 0xcbf29ce484222325ULL;
  h = mix(h, name.data(), name.size());
  const std::uint64_t shape[] = {kSynthesisVersion, static_cast<std::uint64_t>(AudioClip::kSampleRate),
                                 static_cast<std::uint64_t>(r->channels), framesOfRecipe(*r)};
  h = mix(h, shape, sizeof shape);
  for (const Timbre* t : {&chime(), &bell(), &brass(), &mutedHorn(), &pad(), &pluckBass(), &musicBox(), &flute()})
    h = mixTimbre(h, *t);
  return h;
}

void ClipSynth::prepareShared() {
  for (const Recipe& r : kRecipes) shared(r.name)->wav();
}

}  // namespace sky
