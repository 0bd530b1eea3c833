// The synthesised clips: lengths, levels, quiet edges on one-shots, seamless
// loops, the same samples on every run, the sound of the plain slow synthesis,
// and clips made on first use.
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/reference/ReferenceSynth.h"

namespace sky {
namespace {

struct ClipCase {
  const char* name;
  double minSeconds, maxSeconds;
  int channels;
  bool loops;
};

const ClipCase kClips[] = {
    {"explosion", 1.0, 1.4, 1, false}, {"coin", 0.2, 0.3, 1, false},       {"bestGift", 0.8, 1.2, 1, false},
    {"victory", 1.3, 1.7, 1, false},   {"failure", 1.0, 1.4, 1, false},    {"engineLoop", 0.5, 4.0, 1, true},
    {"music", 16.0, 32.0, 2, true},
};

double rms(const AudioClip& clip, std::size_t from, std::size_t to, int channel) {
  double sum = 0.0;
  for (std::size_t f = from; f < to; ++f) sum += clip.sample(f, channel) * clip.sample(f, channel);
  return std::sqrt(sum / static_cast<double>(to - from));
}

// How much bigger the step across the loop seam (last sample to first) is than
// the biggest step near it, and the same for the change of slope. A seamless
// loop scores about 1 or less; a clip cut mid-wave scores far more.
double seamRoughness(const AudioClip& clip, int channel) {
  const std::size_t n = clip.frames();
  auto at = [&](std::size_t i) { return static_cast<double>(clip.sample((i + n) % n, channel)); };
  double step = 0.0, bend = 0.0;
  constexpr std::size_t kNear = 32;
  for (std::size_t k = 1; k <= kNear; ++k) {
    for (std::size_t i : {k, n - 1 - k}) {
      step = std::max(step, std::fabs(at(i + 1) - at(i)));
      bend = std::max(bend, std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
  }
  const double seamStep = std::fabs(at(0) - at(n - 1));
  const double seamBend = std::max(std::fabs(at(0) - 2 * at(n - 1) + at(n - 2)), std::fabs(at(1) - 2 * at(0) + at(n - 1)));
  constexpr double kFloor = 1e-4;  // below this a step is inaudible anyway
  return std::max(seamStep / std::max(step, kFloor), seamBend / std::max(bend, kFloor));
}

AudioClip sine(double hz, double seconds) {
  std::vector<float> s(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / AudioClip::kSampleRate));
  return AudioClip("sine", 1, std::move(s));
}

TEST(ClipSynth, SeamMeasureTellsAWholeCycleLoopFromOneCutMidWave) {
  EXPECT_LT(seamRoughness(sine(441.0, 1.0), 0), 1.2);  // 441 whole cycles
  EXPECT_GT(seamRoughness(sine(440.5, 1.0), 0), 5.0);  // ends half a cycle early
}

TEST(ClipSynth, EveryClipHasItsLengthChannelsAndASaneLevel) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto clip = ClipSynth::shared(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_GE(clip->duration(), c.minSeconds);
    EXPECT_LE(clip->duration(), c.maxSeconds);
    EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(), [](float s) { return std::isfinite(s); }));
    EXPECT_LE(clip->peak(), 1.0f);  // no clipping
    EXPECT_GE(clip->peak(), 0.3f);  // and not too faint to hear
    for (int ch = 0; ch < c.channels; ++ch) EXPECT_GT(rms(*clip, 0, clip->frames(), ch), 0.05);
  }
}

TEST(ClipSynth, OneShotsStartAndEndInSilence) {
  for (const ClipCase& c : kClips) {
    if (c.loops) continue;
    SCOPED_TRACE(c.name);
    const auto clip = ClipSynth::shared(c.name);
    EXPECT_LT(std::fabs(clip->sample(0)), 0.01f);
    EXPECT_LT(std::fabs(clip->sample(clip->frames() - 1)), 0.01f);
  }
}

TEST(ClipSynth, LoopsJoinTheirEndToTheirStartWithoutAJump) {
  for (const ClipCase& c : kClips) {
    if (!c.loops) continue;
    const auto clip = ClipSynth::shared(c.name);
    for (int ch = 0; ch < clip->channels(); ++ch) {
      SCOPED_TRACE(std::string(c.name) + " channel " + std::to_string(ch));
      EXPECT_LT(seamRoughness(*clip, ch), 1.5);
    }
  }
}

TEST(ClipSynth, MusicHasNoSilentStretch) {
  const auto music = ClipSynth::shared("music");
  const std::size_t second = AudioClip::kSampleRate;
  for (std::size_t from = 0; from + second <= music->frames(); from += second) {
    SCOPED_TRACE(from / second);
    EXPECT_GT(rms(*music, from, from + second, 0), 0.03);
    EXPECT_GT(rms(*music, from, from + second, 1), 0.03);
  }
}

TEST(ClipSynth, SameSamplesOnEveryRun) {
  EXPECT_EQ(ClipSynth::explosion()->samples(), ClipSynth::explosion()->samples());
  EXPECT_EQ(ClipSynth::engineLoop()->samples(), ClipSynth::engineLoop()->samples());
}

TEST(ClipSynth, SharedClipsAreMadeOnceAndMatchFreshOnes) {
  const auto coin = ClipSynth::shared("coin");
  EXPECT_EQ(ClipSynth::shared("coin"), coin);
  EXPECT_EQ(coin->samples(), ClipSynth::coin()->samples());
  EXPECT_EQ(ClipSynth::shared("nothing"), nullptr);
}

// The oscillators are phasors and series now; they must still give the sound of a sine
// call per sample and partial, sample by sample (-1..1 full scale; 1e-4 is -80 dB).
TEST(ClipSynth, SoundsLikeThePlainSynthesisSampleBySample) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto fast = ClipSynth::byName(c.name);
    const auto plain = reference::ReferenceSynth::byName(c.name);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(fast->channels(), plain->channels());
    ASSERT_EQ(fast->frames(), plain->frames());
    double worst = 0.0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < fast->samples().size(); ++i) {
      const double d = std::fabs(double(fast->samples()[i]) - double(plain->samples()[i]));
      if (d > worst) worst = d, at = i;
    }
    EXPECT_LT(worst, 1e-4) << "at sample " << at;
    RecordProperty(std::string("worst_") + c.name, testing::PrintToString(worst));
  }
}

TEST(ClipSynth, SharedClipsKnowTheirLengthBeforeTheirSamplesAreMade) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto clip = ClipSynth::shared(c.name);
    if (clip->made()) GTEST_SKIP() << "made earlier in this process";
    const std::size_t frames = clip->frames();
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_FALSE(clip->made());
    EXPECT_EQ(clip->samples().size(), frames * static_cast<std::size_t>(c.channels));
    EXPECT_TRUE(clip->made());
    EXPECT_EQ(clip->samples(), ClipSynth::byName(c.name)->samples());
  }
}

TEST(ClipSynth, NamesListEveryClipAndNothingElse) {
  ASSERT_EQ(ClipSynth::names().size(), std::size(kClips));
  for (std::string_view name : ClipSynth::names()) {
    EXPECT_NE(ClipSynth::byName(name), nullptr) << name;
    EXPECT_EQ(ClipSynth::byName(name)->name(), name);
  }
  EXPECT_EQ(ClipSynth::byName("Explosion"), nullptr);
}

}  // namespace
}  // namespace sky
