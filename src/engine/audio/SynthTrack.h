// A sound being written, frames × channels: notes of a timbre, single samples, and the
// finishing touches (normalising, faded edges), handed over as an AudioClip's samples.
// A looping track wraps whatever runs past its end round to its start, so its seam is as
// smooth as its middle.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/SynthParts.h"
#include "engine/audio/Timbre.h"

namespace sky::synth {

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
  void note(double start, double length, double hz, const Timbre& timbre, double gain, double pan = 0.0);

  // Scales everything so that the loudest sample is `peak`.
  void normalise(double peak);
  // Fades the first `in` and last `out` seconds to silence, so a one-shot starts and ends
  // without a click.
  void fadeEdges(double in, double out);

  // The samples, handing the track's memory over.
  std::vector<float> finish() { return std::move(data_); }

 private:
  std::size_t frames_;
  int channels_;
  bool looping_;
  std::vector<float> data_;  // single precision: each sample sums a few notes at most
};

}  // namespace sky::synth
