// Labels made ahead on the rasteriser's own thread come out as the calling thread would make
// them, are taken instead of being made again, and stay within the cache's bound; one font
// handle resized between labels draws every size as a fresh rasteriser does.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/text/TextRasterizer.h"

namespace sky {
namespace {

TextRequest request(std::string text, float size, int maxWidth = 0, bool bold = false) {
  TextRequest r;
  r.text = std::move(text);
  r.pixelSize = size;
  r.maxWidth = maxWidth;
  r.bold = bold;
  return r;
}

// A screen's labels in each script and layout the game uses.
std::vector<TextRequest> screen() {
  return {request("Skylanes", 75), request("Tap to play", 32), request("1", 40), request("Watch ad", 22, 60),
          request("每日奖励", 38), request("选择一张卡牌", 22, 0, true), request("المكافأة اليومية", 38),
          request("شاهد إعلانًا", 22, 70), request("Level 12 关卡 المستوى", 20)};
}

void expectSamePixels(const Bitmap* got, const Bitmap* want, const std::string& text) {
  ASSERT_EQ(got == nullptr, want == nullptr) << text;
  if (!got) return;
  EXPECT_EQ(got->width, want->width) << text;
  EXPECT_EQ(got->height, want->height) << text;
  EXPECT_EQ(got->rgba, want->rgba) << text;
}

TEST(TextPrefetch, LabelsMadeAheadAreTakenNotMadeAgainAndMatchOnesMadeHere) {
  TextRasterizer ahead, here;
  const std::vector<TextRequest> labels = screen();
  ahead.prefetch(labels);
  ahead.prefetch(labels);  // asked twice: made once
  std::vector<std::uint64_t> versions;
  for (const TextRequest& r : labels) {
    const Bitmap* got = ahead.text(r);
    ASSERT_NE(got, nullptr) << r.text;
    versions.push_back(got->version);
    const PixelBytes pixels = got->rgba;
    const Bitmap* want = here.text(r);
    ASSERT_NE(want, nullptr) << r.text;
    EXPECT_EQ(pixels, want->rgba) << r.text;
  }
  EXPECT_EQ(ahead.made().here, 0u);
  EXPECT_EQ(ahead.made().ahead, labels.size());
  EXPECT_EQ(here.made().here, labels.size());
  // Each label its own version, kept while it stays in the cache.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(ahead.text(labels[i])->version, versions[i]) << labels[i].text;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(versions[i], versions[j]);
  }
  EXPECT_EQ(ahead.made().here + ahead.made().ahead, labels.size());
}

// Asked for while the thread still makes the batch, and once it has made all of it: a
// full cache must not drop the label asked for in the batch it comes with.
TEST(TextPrefetch, WhatTheThreadMadeStaysWithinTheCacheBound) {
  for (const bool allMadeFirst : {false, true}) {
    SCOPED_TRACE(allMadeFirst ? "asked once all are made" : "asked while they are made");
    TextRasterizer text({}, TextRasterizer::Fonts(), 4);
    std::vector<TextRequest> many;
    for (int i = 0; i < 20; ++i) many.push_back(request("Level " + std::to_string(i), 30));
    text.prefetch(many);
    for (int i = 0; allMadeFirst && text.madeAheadNotKept() < many.size(); ++i) {
      ASSERT_LT(i, 60000) << "the thread never made them all";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    text.text(many.back());  // made in the order asked: once the last is made, every one is
    EXPECT_EQ(text.made().here, 0u) << "a label made ahead was made again";
    text.text(request("Shop", 30));
    EXPECT_LE(text.cachedTexts(), 4u);
    EXPECT_EQ(text.madeAheadNotKept(), 0u);  // nothing held beside the cache either
    // Ones dropped from the cache are made again, the same.
    TextRasterizer fresh;
    const PixelBytes first = text.text(many.front())->rgba;
    EXPECT_EQ(first, fresh.text(many.front())->rgba);
    EXPECT_LE(text.cachedTexts(), 4u);
    EXPECT_EQ(text.made().ahead, many.size());
    EXPECT_EQ(text.made().here, 2u);  // the shop's label, and the first one again
  }
}

TEST(TextPrefetch, AlreadyMadeLabelsAreNotMadeAgainAndNothingAskedIsNothingMade) {
  TextRasterizer text;
  const TextRequest level = request("Level", 30);
  const Bitmap* made = text.text(level);
  ASSERT_NE(made, nullptr);
  const std::uint64_t version = made->version;
  EXPECT_TRUE(text.cached(level));
  text.prefetch({level, request("", 30)});
  EXPECT_EQ(text.text(level)->version, version);
  EXPECT_EQ(text.text(request("", 30)), nullptr);
  EXPECT_EQ(text.made().here, 1u);
  EXPECT_EQ(text.made().ahead, 0u);
}

// The rasteriser keeps one handle per font file and weight and resizes it for each label:
// sizes in any order, in each script, give what a rasteriser that saw only that size gives.
TEST(TextPrefetch, OneHandleResizedDrawsEverySizeAsAFreshRasteriser) {
  const std::vector<TextRequest> labels = {
      request("Level", 20), request("Level", 75), request("关卡 12", 44, 0, true), request("Level", 20, 0, true),
      request("المستوى", 18), request("关卡 12", 20, 0, true), request("Level", 75), request("المستوى", 60)};
  TextRasterizer shared;
  for (const TextRequest& r : labels) {
    const std::string text = r.text + " at " + std::to_string(static_cast<int>(r.pixelSize));
    TextRasterizer fresh;
    const Bitmap want = fresh.make(r);
    const Bitmap gotBitmap = shared.make(r);
    expectSamePixels(&gotBitmap, &want, text);
    EXPECT_FALSE(want.rgba.empty()) << text;
  }
}

// Once the renderer has a label's texture its pixels go: asked for again it is laid out
// again, the same to the byte and under the same version; once that texture goes too, the
// label is forgotten and made ahead again.
TEST(TextPrefetch, LabelsLetGoAfterUploadAreLaidOutAgainTheSameOrAheadOnceTheirTextureGoes) {
  TextRasterizer text;
  const TextRequest label = request("شاهد إعلانًا", 22, 70);
  const Bitmap made = *text.text(label);
  text.textureDropped(made.version);  // still with its pixels: kept
  EXPECT_TRUE(text.cached(label));
  text.uploaded(made.version);
  const Bitmap* shape = text.textToDraw(label);
  EXPECT_EQ(shape->width, made.width);
  EXPECT_EQ(shape->height, made.height);
  EXPECT_EQ(shape->version, made.version);
  EXPECT_TRUE(shape->rgba.empty());
  const Bitmap* again = text.text(label);
  EXPECT_EQ(again->version, made.version);
  EXPECT_EQ(again->rgba, made.rgba);

  text.uploaded(made.version);
  text.textureDropped(made.version);
  EXPECT_FALSE(text.cached(label));
  const std::size_t ahead = text.made().ahead;
  text.prefetch({label});
  const Bitmap* aheadAgain = text.textToDraw(label);
  EXPECT_EQ(text.made().ahead, ahead + 1);
  EXPECT_EQ(aheadAgain->rgba, made.rgba);
  EXPECT_NE(aheadAgain->version, made.version);  // a new texture is made for it
}

}  // namespace
}  // namespace sky
