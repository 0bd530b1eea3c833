/*
 * Holds a clip's samples and turns them into 16-bit PCM or a WAV image. Both constructors fix the
 * frame count; with a maker, samples() fills samples_ on first use. wav() fills wav_ under a
 * once-flag of its own, so concurrent callers wait and then share one result. toInt16(), peak()
 * and toWav() go through samples() and so leave the float data in memory.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sky {

namespace {

// Lowest byte first: 44100 (0xAC44) in four bytes gives 44 AC 00 00.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}

// The array size admits exactly four characters and the terminator, which is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Scaling by 32767 keeps the range symmetric: -1 becomes -32767, and 0.5 becomes 16384, since
// lround takes 16383.5 away from zero.
std::int16_t toPcm16(float s) { return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frames_(0), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
    throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
  frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames, Maker make)
    : name_(std::move(name)), channels_(channels), frames_(frames), pending_(std::make_unique<Pending>()) {
  if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
  if (!make) throw std::invalid_argument("AudioClip: no maker");
  pending_->make = std::move(make);
}

const std::vector<float>& AudioClip::samples() const {
  if (pending_) {
    std::call_once(pending_->once, [this] {
      std::vector<float> made = pending_->make();
      // A maker that gets the length wrong would make every reader run off the end.
      made.resize(frames_ * static_cast<std::size_t>(channels_), 0.0f);
      samples_ = std::move(made);
      // Set only after samples_ is in place, since wav() reads it from outside this once-flag and
      // then relies on the samples.
      pending_->done = true;
    });
  }
  return samples_;
}

const std::vector<std::uint8_t>& AudioClip::wav() const {
  std::call_once(*wavOnce_, [this] {
    // If samples() is still at work in another thread, made() is false and the maker runs here as
    // well, so a maker must stand being called twice, even at the same time.
    if (made()) {
      wav_ = toWav();
      return;
    }
    // Nobody has asked for the samples: the clip is held as the WAV's 16-bit samples only,
    // and the float samples made for it go (samples() makes them again if asked).
    std::vector<float> once = pending_->make();
    once.resize(frames_ * static_cast<std::size_t>(channels_), 0.0f);
    wav_ = wavOf(once);
  });
  return wav_;
}

bool AudioClip::made() const { return !pending_ || pending_->done; }

float AudioClip::peak() const {
  float p = 0.0f;
  for (float s : samples()) p = std::max(p, std::fabs(s));
  return p;
}

std::vector<std::int16_t> AudioClip::toInt16() const {
  const std::vector<float>& in = samples();
  std::vector<std::int16_t> out(in.size());
  std::transform(in.begin(), in.end(), out.begin(), toPcm16);
  return out;
}

std::vector<std::uint8_t> AudioClip::toWav() const { return wavOf(samples()); }

// One second of stereo is 88200 samples: dataBytes is 176400, blockAlign 4 and the byte rate
// 176400. The size after RIFF leaves out the file's first 8 bytes, so it reads 176436 for a file
// of 176444.
std::vector<std::uint8_t> AudioClip::wavOf(const std::vector<float>& pcm) const {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * sizeof(std::int16_t));
  const auto blockAlign = static_cast<std::uint32_t>(channels_ * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  putLe(out, 36 + dataBytes, 4);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLe(out, 16, 4);  // size of the format block
  putLe(out, 1, 2);   // integer PCM
  putLe(out, static_cast<std::uint32_t>(channels_), 2);
  putLe(out, kSampleRate, 4);
  putLe(out, kSampleRate * blockAlign, 4);
  putLe(out, blockAlign, 2);
  putLe(out, 16, 2);  // bits per sample
  putTag(out, "data");
  putLe(out, dataBytes, 4);
  const std::size_t header = out.size();
  out.resize(header + dataBytes);
  std::uint8_t* at = out.data() + header;
  for (float s : pcm) {  // little-endian whatever the machine's order
    const auto u = static_cast<std::uint16_t>(toPcm16(s));
    *at++ = static_cast<std::uint8_t>(u & 0xFFu);
    *at++ = static_cast<std::uint8_t>(u >> 8);
  }
  return out;
}

}  // namespace sky
