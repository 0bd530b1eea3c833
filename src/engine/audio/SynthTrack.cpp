#include "engine/audio/SynthTrack.h"

#include <algorithm>
#include <cmath>

namespace sky::synth {

namespace {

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

}  // namespace

void Track::note(double start, double length, double hz, const Timbre& timbre, double gain, double pan) {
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

void Track::normalise(double peak) {
  float top = 0.0f;
  for (float s : data_) top = std::max(top, std::fabs(s));
  if (top <= 0.0f) return;
  const double k = peak / top;
  for (float& s : data_) s = static_cast<float>(s * k);
}
void Track::fadeEdges(double in, double out) {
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

}  // namespace sky::synth
