// The small parts clips are synthesised from: notes to hertz, seconds to frames, a noise
// that is the same on every run, phasors and oscillators turned sample by sample (no sine
// call per sample), equal-power panning and a one-pole low-pass.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace sky::synth {

inline constexpr double kRate = AudioClip::kSampleRate;
inline constexpr double kTwoPi = 6.283185307179586;

// The frequency of MIDI note `note` (69 is A4, 440 Hz).
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline std::size_t framesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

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
inline double smallPow2(double x) {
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

// The coefficient of a one-pole low-pass with cut-off `hz`.
inline double poleOf(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kRate); }

// A one-pole low-pass step: `state` follows `input` by the coefficient `k` (poleOf).
inline double lowPass(double& state, double input, double k) {
  state += k * (input - state);
  return state;
}

}  // namespace sky::synth
