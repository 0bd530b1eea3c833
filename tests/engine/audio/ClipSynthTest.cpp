// The synthesiser's machinery, on recipes of its own: clips made by name from the recipes it
// is handed and no others, shared clips made once, keys that tell recipes and instruments
// apart, and a track that wraps a loop's overrun round to its start.
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include "engine/audio/SynthTrack.h"

namespace sky {
namespace {

std::vector<float> makeBeep() {
  synth::Track track(0.1, 1, false);
  track.note(0.0, 0.05, synth::midiHz(69), synth::Timbre{{{1.0, 1.0}}}, 1.0);
  track.normalise(0.5);
  return track.finish();
}

std::vector<float> makeRamp() {
  synth::Track track(0.02, 2, true);
  for (std::size_t f = 0; f < track.frames(); ++f) track.addStereo(f, 0.001 * f, -0.001 * f);
  return track.finish();
}

const ClipRecipe kRecipes[] = {{"beep", 0.1, 1, makeBeep}, {"ramp", 0.02, 2, makeRamp}};
const synth::Timbre kOrgan{{{1.0, 1.0}, {2.0, 0.5}}};

TEST(ClipSynth, MakesTheClipsOfTheRecipesItIsHandedAndNoOthers) {
  const ClipSynth synth(kRecipes, {&kOrgan});
  EXPECT_EQ(synth.names(), (std::vector<std::string_view>{"beep", "ramp"}));
  const auto beep = synth.byName("beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_EQ(beep->channels(), 1);
  EXPECT_EQ(beep->frames(), 4410u);
  EXPECT_FLOAT_EQ(beep->peak(), 0.5f);
  EXPECT_EQ(synth.byName("ramp")->samples(), makeRamp());
  EXPECT_EQ(synth.byName("Beep"), nullptr);

  const auto shared = synth.shared("ramp");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(synth.shared("ramp"), shared);
  EXPECT_EQ(shared->frames(), 882u);
  EXPECT_FALSE(shared->made());
  EXPECT_EQ(shared->samples(), makeRamp());
  EXPECT_EQ(synth.shared("nothing"), nullptr);
}

TEST(ClipSynth, RecipeKeysChangeWithTheRecipeAndItsInstruments) {
  const ClipSynth synth(kRecipes, {&kOrgan});
  EXPECT_NE(synth.recipeKey("beep"), 0u);
  EXPECT_NE(synth.recipeKey("beep"), synth.recipeKey("ramp"));
  EXPECT_EQ(synth.recipeKey("nothing"), 0u);
  synth::Timbre softer = kOrgan;
  softer.partials[1].gain = 0.4;
  EXPECT_NE(ClipSynth(kRecipes, {&softer}).recipeKey("beep"), synth.recipeKey("beep"));
  EXPECT_EQ(ClipSynth(kRecipes, {&kOrgan}).recipeKey("beep"), synth.recipeKey("beep"));
}

TEST(ClipSynth, ALoopingTrackWrapsWhatRunsPastItsEndAndAOneShotDropsIt) {
  for (bool looping : {true, false}) {
    synth::Track track(0.001, 1, looping);  // 44 frames
    track.add(track.frames() + 3, 0.25);
    EXPECT_FLOAT_EQ(static_cast<float>(track.at(3, 0)), looping ? 0.25f : 0.0f) << looping;
  }
}

}  // namespace
}  // namespace sky
