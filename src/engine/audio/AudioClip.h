// A sound held in memory: float PCM in -1..1 at 44100 Hz, mono or stereo
// (interleaved), with a name for the log and the tests. A clip can be made on
// first use: its length is known at once, its samples only when asked for; one that
// only a mixer plays is held as its 16-bit WAV alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sky {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Maker = std::function<std::vector<float>()>;

  // `samples` holds frames × channels values, interleaved; channels is 1 or 2.
  AudioClip(std::string name, int channels, std::vector<float> samples);
  // A clip of `frames` frames whose samples `make` returns the first time they are
  // needed (from any thread; the others wait). What it returns must have that length.
  AudioClip(std::string name, int channels, std::size_t frames, Maker make);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return kSampleRate; }
  std::size_t frames() const { return frames_; }
  double duration() const { return static_cast<double>(frames()) / kSampleRate; }
  // Makes the samples if they are not made yet.
  const std::vector<float>& samples() const;
  // Whether the samples exist yet (a clip made on first use that nobody listened to: no).
  bool made() const;
  // Value of `channel` at `frame`.
  float sample(std::size_t frame, int channel = 0) const {
    return samples()[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
  }
  // The largest |sample|.
  float peak() const;

  // 16-bit PCM, values clamped to -1..1 and rounded.
  std::vector<std::int16_t> toInt16() const;
  // A complete RIFF/WAVE file of the 16-bit PCM, for back ends that load files.
  std::vector<std::uint8_t> toWav() const;
  // The same, made once and kept with the clip (from any thread), so a back end can have it
  // made ahead of the first play. A clip made on first use whose samples nobody has asked
  // for yet is then held as these 16-bit samples alone: the float ones made for it are let
  // go, and made again only if samples() is called.
  const std::vector<std::uint8_t>& wav() const;

 private:
  std::vector<std::uint8_t> wavOf(const std::vector<float>& samples) const;

  struct Pending {
    std::once_flag once;
    Maker make;  // kept: wav() and samples() may each make the samples once
    std::atomic<bool> done{false};
  };

  std::string name_;
  int channels_;
  std::size_t frames_;
  std::unique_ptr<Pending> pending_;  // null for a clip made up front
  mutable std::vector<float> samples_;
  std::unique_ptr<std::once_flag> wavOnce_ = std::make_unique<std::once_flag>();
  mutable std::vector<std::uint8_t> wav_;
};

}  // namespace sky
