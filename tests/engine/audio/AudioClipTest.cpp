// Clips as 16-bit PCM and as WAV files that other programs can read, and clips made on first use.
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace sky {
namespace {

using ::testing::ElementsAre;

// Clips are turned into 16-bit samples and WAV bytes and checked against values worked out by
// hand, then clips that make their samples late are checked for when and how often they do so. The
// little-endian readers take bare byte offsets without a bounds check, so the file's size is
// asserted before its header is read.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(AudioClip, FramesAndDurationCountBothChannelsOfAStereoClip) {
  // 44100 floats shared by two channels are 22050 frames, half a second at 44100 frames a second.
  const AudioClip clip("pad", 2, std::vector<float>(2 * 22050, 0.1f));
  EXPECT_EQ(clip.frames(), 22050u);
  EXPECT_DOUBLE_EQ(clip.duration(), 0.5);
}

TEST(AudioClip, Int16RoundsAndClampsOutOfRangeValues) {
  const AudioClip clip("edges", 1, {0.0f, 1.0f, -1.0f, 1.5f, -3.0f, 0.5f});
  // The scale is 32767, so 0.5 gives 16383.5 and rounds to 16384, and -1 gives -32767 rather than
  // -32768.
  EXPECT_THAT(clip.toInt16(), ElementsAre(0, 32767, -32767, 32767, -32767, 16384));
  // The peak is the largest magnitude before clamping, here from -3.
  EXPECT_FLOAT_EQ(clip.peak(), 3.0f);
}

TEST(AudioClip, WavHeaderDescribesTheSamplesThatFollow) {
  const AudioClip clip("stereo", 2, {0.25f, -0.25f, 1.0f, -1.0f});
  const auto wav = clip.toWav();
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
  EXPECT_EQ(le32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(le16(wav, 20), 1);       // integer PCM
  EXPECT_EQ(le16(wav, 22), 2);       // channels
  EXPECT_EQ(le32(wav, 24), 44100u);  // frames a second
  EXPECT_EQ(le32(wav, 28), 44100u * 4);
  EXPECT_EQ(le16(wav, 32), 4);   // bytes a frame
  EXPECT_EQ(le16(wav, 34), 16);  // bits a sample
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(le32(wav, 40), 8u);
  // 0.25 * 32767 = 8191.75, which rounds to 8192.
  EXPECT_EQ(static_cast<std::int16_t>(le16(wav, 44)), 8192);
  EXPECT_EQ(static_cast<std::int16_t>(le16(wav, 46)), -8192);
  EXPECT_EQ(static_cast<std::int16_t>(le16(wav, 50)), -32767);
}

TEST(AudioClip, AClipMadeOnFirstUseMakesItsSamplesOnceWhoeverAsksFirst) {
  std::atomic<int> made{0};
  // The counter is atomic because any of the four reader threads may be the one that runs the
  // maker.
  const AudioClip clip("later", 2, 3, [&made] {
    ++made;
    return std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f, 1.0f, -1.0f};
  });
  // Length and duration come from the declared 3 frames, so asking for them does not run the
  // maker.
  EXPECT_EQ(clip.frames(), 3u);
  EXPECT_DOUBLE_EQ(clip.duration(), 3.0 / 44100.0);
  EXPECT_FALSE(clip.made());
  EXPECT_EQ(made, 0);
  std::vector<std::thread> readers;
  // Frame 1, channel 1 of a stereo clip is value 1 * 2 + 1 = 3, which is -0.25.
  for (int i = 0; i < 4; ++i) readers.emplace_back([&clip] { EXPECT_FLOAT_EQ(clip.sample(1, 1), -0.25f); });
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(clip.made());
  EXPECT_EQ(&clip.wav(), &clip.wav());  // made once and kept
  EXPECT_EQ(clip.wav(), clip.toWav());
}

TEST(AudioClip, AClipOnlyAMixerPlaysIsHeldAsItsWavAlone) {
  const std::vector<float> values{0.5f, -0.5f, 0.25f, 1.5f, 0.125f};
  std::atomic<int> made{0};
  const AudioClip clip("mixed", 1, 6, [&] {
    ++made;
    return values;  // one short: padded with silence either way
  });
  const AudioClip upFront("mixed", 1, {0.5f, -0.5f, 0.25f, 1.5f, 0.125f, 0.0f});
  EXPECT_EQ(clip.wav(), upFront.toWav());
  EXPECT_FALSE(clip.made());  // no float samples kept
  EXPECT_EQ(made, 1);
  EXPECT_THAT(clip.samples(), ElementsAre(0.5f, -0.5f, 0.25f, 1.5f, 0.125f, 0.0f));  // made again when asked
  EXPECT_EQ(made, 2);
  EXPECT_EQ(clip.wav(), upFront.toWav());
}

TEST(AudioClip, AMakerThatGetsTheLengthWrongCannotMakeReadersRunOffTheEnd) {
  const AudioClip clip("short", 1, 4, [] { return std::vector<float>{0.5f}; });
  EXPECT_THAT(clip.samples(), ElementsAre(0.5f, 0.0f, 0.0f, 0.0f));
  // An empty maker is refused at construction, not at the first use.
  EXPECT_THROW(AudioClip("none", 1, 4, AudioClip::Maker{}), std::invalid_argument);
}

}  // namespace
}  // namespace sky
