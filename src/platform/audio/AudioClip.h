// A sound held in memory: float PCM in -1..1 at 44100 Hz, mono or stereo
// (interleaved), with a name for the log and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sky {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // `samples` holds frames × channels values, interleaved; channels is 1 or 2.
  AudioClip(std::string name, int channels, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return kSampleRate; }
  std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  double duration() const { return static_cast<double>(frames()) / kSampleRate; }
  const std::vector<float>& samples() const { return samples_; }
  // Value of `channel` at `frame`.
  float sample(std::size_t frame, int channel = 0) const {
    return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
  }
  // The largest |sample|.
  float peak() const;

  // 16-bit PCM, values clamped to -1..1 and rounded.
  std::vector<std::int16_t> toInt16() const;
  // A complete RIFF/WAVE file of the 16-bit PCM, for back ends that load files.
  std::vector<std::uint8_t> toWav() const;

 private:
  std::string name_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace sky
