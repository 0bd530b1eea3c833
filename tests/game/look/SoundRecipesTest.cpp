// The game's synthesised clips: lengths, levels, quiet edges on one-shots, seamless
// loops, the same samples on every run and as before their recipes moved to the game, the
// sound of the plain slow synthesis, clips made on first use, and kept between runs.
#include "game/look/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <set>

#include "engine/audio/ClipCache.h"
#include "engine/store/TempDir.h"
#include "game/look/SoundBank.h"
#include "game/look/reference/ReferenceSynth.h"

namespace sky {
namespace {

const ClipSynth& synth() { return SoundBank::synth(); }

struct ClipCase {
  const char* name;
  double minSeconds, maxSeconds;
  int channels;
  bool loops;
  bool cue = false;  // an interface cue, written after the plain reference synthesis was retired
};

const ClipCase kClips[] = {
    {"explosion", 1.0, 1.4, 1, false}, {"coin", 0.2, 0.3, 1, false},       {"bestGift", 0.8, 1.2, 1, false},
    {"victory", 1.3, 1.7, 1, false},   {"failure", 1.0, 1.4, 1, false},    {"engineLoop", 0.5, 4.0, 1, true},
    {"music", 16.0, 32.0, 2, true},
    {"button", 0.05, 0.15, 1, false, true},  {"draw", 0.1, 0.4, 1, false, true},
    {"landing", 0.2, 0.6, 1, false, true},   {"cardTurn", 0.1, 0.4, 1, false, true},
    {"unlock", 0.4, 1.0, 1, false, true},    {"boxOpen", 0.3, 0.8, 1, false, true},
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

TEST(SoundRecipes, SeamMeasureTellsAWholeCycleLoopFromOneCutMidWave) {
  EXPECT_LT(seamRoughness(sine(441.0, 1.0), 0), 1.2);  // 441 whole cycles
  EXPECT_GT(seamRoughness(sine(440.5, 1.0), 0), 5.0);  // ends half a cycle early
}

TEST(SoundRecipes, EveryClipHasItsLengthChannelsAndASaneLevel) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto clip = synth().shared(c.name);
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

TEST(SoundRecipes, OneShotsStartAndEndInSilence) {
  for (const ClipCase& c : kClips) {
    if (c.loops) continue;
    SCOPED_TRACE(c.name);
    const auto clip = synth().shared(c.name);
    EXPECT_LT(std::fabs(clip->sample(0)), 0.01f);
    EXPECT_LT(std::fabs(clip->sample(clip->frames() - 1)), 0.01f);
  }
}

TEST(SoundRecipes, LoopsJoinTheirEndToTheirStartWithoutAJump) {
  for (const ClipCase& c : kClips) {
    if (!c.loops) continue;
    const auto clip = synth().shared(c.name);
    for (int ch = 0; ch < clip->channels(); ++ch) {
      SCOPED_TRACE(std::string(c.name) + " channel " + std::to_string(ch));
      EXPECT_LT(seamRoughness(*clip, ch), 1.5);
    }
  }
}

TEST(SoundRecipes, MusicHasNoSilentStretch) {
  const auto music = synth().shared("music");
  const std::size_t second = AudioClip::kSampleRate;
  for (std::size_t from = 0; from + second <= music->frames(); from += second) {
    SCOPED_TRACE(from / second);
    EXPECT_GT(rms(*music, from, from + second, 0), 0.03);
    EXPECT_GT(rms(*music, from, from + second, 1), 0.03);
  }
}

TEST(SoundRecipes, SameSamplesOnEveryRun) {
  EXPECT_EQ(synth().byName("explosion")->samples(), synth().byName("explosion")->samples());
  EXPECT_EQ(synth().byName("engineLoop")->samples(), synth().byName("engineLoop")->samples());
}

TEST(SoundRecipes, SharedClipsAreMadeOnceAndMatchFreshOnes) {
  const auto coin = synth().shared("coin");
  EXPECT_EQ(synth().shared("coin"), coin);
  EXPECT_EQ(coin->samples(), synth().byName("coin")->samples());
  EXPECT_EQ(synth().shared("nothing"), nullptr);
}

// The oscillators are phasors and series now; they must still give the sound of a sine
// call per sample and partial, sample by sample (-1..1 full scale; 1e-4 is -80 dB).
TEST(SoundRecipes, SoundsLikeThePlainSynthesisSampleBySample) {
  for (const ClipCase& c : kClips) {
    if (c.cue) continue;
    SCOPED_TRACE(c.name);
    const auto fast = synth().byName(c.name);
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

TEST(SoundRecipes, SharedClipsKnowTheirLengthBeforeTheirSamplesAreMade) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto clip = synth().shared(c.name);
    if (clip->made()) GTEST_SKIP() << "made earlier in this process";
    const std::size_t frames = clip->frames();
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_FALSE(clip->made());
    EXPECT_EQ(clip->samples().size(), frames * static_cast<std::size_t>(c.channels));
    EXPECT_TRUE(clip->made());
    EXPECT_EQ(clip->samples(), synth().byName(c.name)->samples());
  }
}

TEST(SoundRecipes, NamesListEveryClipAndNothingElse) {
  ASSERT_EQ(synth().names().size(), std::size(kClips));
  for (std::string_view name : synth().names()) {
    EXPECT_NE(synth().byName(name), nullptr) << name;
    EXPECT_EQ(synth().byName(name)->name(), name);
  }
  EXPECT_EQ(synth().byName("Explosion"), nullptr);
}


// Every clip's samples and cache key as they were when the synthesis and the recipes were
// one file in the engine: moving the recipes to the game changed no byte, so clips kept in
// the data folder by an earlier run are still read (the synthesis version stays).
TEST(SoundRecipes, EveryClipAndItsKeyAreTheSameAsBeforeTheRecipesMoved) {
  struct Expected {
    const char* name;
    std::size_t samples;
    std::uint64_t checksum;  // FNV-1a of the float samples' bytes
    std::uint64_t key;
  };
  const Expected kExpected[] = {
      {"explosion", 52920, 0x8c749567689b0fb6ULL, 0x69b46ceab2328e7fULL},
      {"coin", 11025, 0xd0f132b778f9d2a0ULL, 0xa436224aa1b913e5ULL},
      {"bestGift", 44100, 0xf136641c8faccbb3ULL, 0x54474b7597bb451cULL},
      {"victory", 66150, 0x746902d1464c99e4ULL, 0x5f0f6c7dbbbc44c9ULL},
      {"failure", 52920, 0x08d966fe887962bfULL, 0x071d6473c0621f4aULL},
      {"engineLoop", 88200, 0xa627a8aa8c88199dULL, 0x49cb45642eb3f9a5ULL},
      {"music", 2016000, 0xbf2a07428055ab3aULL, 0x5eae44fd601bd00aULL},
  };
  // The cues came later, after these, so they change none of them.
  ASSERT_GE(synth().names().size(), std::size(kExpected));
  for (std::size_t i = 0; i < std::size(kExpected); ++i) EXPECT_EQ(synth().names()[i], kExpected[i].name);
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.name);
    const auto clip = synth().byName(e.name);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->samples().size(), e.samples);
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(clip->samples().data());
    for (std::size_t i = 0; i < clip->samples().size() * sizeof(float); ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
    EXPECT_EQ(h, e.checksum);
    EXPECT_EQ(synth().recipeKey(e.name), e.key);
  }
}

void writeAll(const std::filesystem::path& p, const std::vector<char>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The window's path: a shared clip reads its kept file; a damaged one is made again
// (the same samples as a fresh synthesis) and kept whole for the next run.
TEST(ClipCache, ASharedClipMakesAndKeepsAgainWhatADamagedFileHeld) {
  test::TempDir dir;
  const auto clip = synth().shared("victory");
  if (clip->made()) GTEST_SKIP() << "made earlier in this process";
  const ClipCache cache(dir.path());
  const std::uint64_t key = synth().recipeKey("victory");
  ASSERT_NE(key, 0u);
  writeAll(cache.fileFor("victory", key), std::vector<char>(1000, 'x'));
  ClipSynth::setCacheFolder(dir.path());
  const std::vector<float> heard = clip->samples();
  ClipSynth::setCacheFolder({});
  EXPECT_EQ(heard, synth().byName("victory")->samples());
  const auto kept = cache.load("victory", key, clip->channels(), clip->frames());
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, heard);
}

TEST(ClipCache, RecipeKeysTellTheClipsApart) {
  std::set<std::uint64_t> keys;
  for (std::string_view name : synth().names()) keys.insert(synth().recipeKey(name));
  EXPECT_EQ(keys.size(), synth().names().size());
  EXPECT_EQ(synth().recipeKey("explosion"), synth().recipeKey("explosion"));
  EXPECT_EQ(synth().recipeKey("nothing"), 0u);
}

}  // namespace
}  // namespace sky
