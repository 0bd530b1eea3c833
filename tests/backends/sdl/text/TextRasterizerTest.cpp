// Labels drawn as pictures: real glyphs for Chinese and Arabic, joined Arabic
// read right to left, numbers kept in order, line layout, and the cache.
#include "backends/sdl/text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sky {
namespace {

// Labels are judged by their pixels: the tests render text, read the alpha byte of each RGBA pixel
// as ink coverage, and compare pictures, find stretches of ink or search for one picture inside
// another, so no reference images are needed. The pixel reader does no bounds check, so the loops
// around it keep x and y inside the bitmap. Each test makes its own rasteriser, so cached labels
// and opened fonts never carry over from one test to the next.
std::uint8_t alphaAt(const Bitmap& b, int x, int y) {
  return b.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)) * 4 + 3];
}

// Share of the inked pixels (in either) whose coverage differs clearly; 0 for the same picture.
double inkDifference(const Bitmap& a, const Bitmap& b) {
  // The larger width and height cover both pictures, and a pixel outside one of them counts as 0,
  // so labels of different sizes compare without reading past either buffer.
  const int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
  int inked = 0, differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int pa = x < a.width && y < a.height ? alphaAt(a, x, y) : 0;
      const int pb = x < b.width && y < b.height ? alphaAt(b, x, y) : 0;
      if (pa > 64 || pb > 64) ++inked;
      // A difference above 100 needs one side above 100, so a differing pixel has also been
      // counted as inked and the share stays within 0..1. 200 against 50 counts in both; 90
      // against 20 is inked but only 70 apart.
      if (std::abs(pa - pb) > 100) ++differing;
    }
  // Two blank pictures give 0 instead of a division by zero.
  return inked ? static_cast<double>(differing) / inked : 0.0;
}

// Stretches of columns with ink, left to right: [first, last] column of each.
std::vector<std::pair<int, int>> inkSegments(const Bitmap& b) {
  std::vector<std::pair<int, int>> out;
  bool inside = false;
  for (int x = 0; x < b.width; ++x) {
    bool ink = false;
    for (int y = 0; y < b.height && !ink; ++y) ink = alphaAt(b, x, y) > 64;
    // A pair must be opened here before the next line moves its end along. Ink in columns 2, 3 and
    // 6 gives {2,3} and {6,6}.
    if (ink && !inside) out.emplace_back(x, x);
    if (ink) out.back().second = x;
    inside = ink;
  }
  return out;
}

// The starting values stay when the needle is wider or taller than the hay, because then no
// position is tried.
struct Match {
  int x = -1;
  double meanError = std::numeric_limits<double>::max();  // mean |alpha difference|, 0..255
};

// Where `needle` sits best inside `hay`.
Match bestMatch(const Bitmap& hay, const Bitmap& needle) {
  Match best;
  // Tries every offset at which the needle lies wholly inside the hay, so no read leaves either
  // bitmap.
  for (int oy = 0; oy + needle.height <= hay.height; ++oy)
    for (int ox = 0; ox + needle.width <= hay.width; ++ox) {
      long error = 0;
      for (int y = 0; y < needle.height; ++y)
        for (int x = 0; x < needle.width; ++x) error += std::abs(alphaAt(hay, ox + x, oy + y) - alphaAt(needle, x, y));
      const double mean = static_cast<double>(error) / (needle.width * needle.height);
      // The strict comparison keeps the first of equal matches, the topmost and then the leftmost.
      // Only the column is kept, as the tests ask where a number sits along the line.
      if (mean < best.meanError) best = {ox, mean};
    }
  return best;
}

TextRequest request(std::string text, float size = 40.0f) {
  TextRequest r;
  r.text = std::move(text);
  r.pixelSize = size;
  return r;
}

TEST(TextRasterizer, ChineseAndArabicDrawTheirLettersNotMissingGlyphBoxes) {
  TextRasterizer text;
  // U+E000 is a private use code point that the fonts are expected to lack, so it draws as the
  // missing glyph box. Each row has as many of them as its label has letters: two, four and nine.
  const std::pair<const char*, const char*> cases[] = {
      {"设置", "\uE000\uE000"},
      {"任务完成", "\uE000\uE000\uE000\uE000"},
      {"الإعدادات", "\uE000\uE000\uE000\uE000\uE000\uE000\uE000\uE000\uE000"},
  };
  for (const auto& [label, boxes] : cases) {
    SCOPED_TRACE(label);
    const auto drawn = text.render(label, 40);
    const auto missing = text.render(boxes, 40);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(inkSegments(*drawn).empty());
    // More than 30% of the inked pixels must differ; a label that fell back to boxes would come
    // out near 0.
    EXPECT_GT(inkDifference(*drawn, *missing), 0.3);
  }
  // The measure itself: the same boxes in another colour do not differ at all.
  EXPECT_EQ(inkDifference(*text.render("\uE000\uE000", 40), *text.render("\uE000\uE000", 40, Vec4(1, 0, 0, 1))), 0.0);
}

TEST(TextRasterizer, ArabicLettersJoinAndTheWordStartsOnTheRight) {
  TextRasterizer text;
  const auto joined = text.render("سلام", 64);
  const auto apart = text.render("س\u200Cل\u200Cا\u200Cم", 64);  // non-joiners keep every letter isolated
  const auto pieces = inkSegments(*joined);
  EXPECT_LT(pieces.size(), inkSegments(*apart).size());
  EXPECT_LT(joined->width, apart->width);
  // "سلا" joins into one wide stroke; alef does not join forward, so "م" stands alone.
  // Read right to left, the long piece is on the right and the lone letter on the left.
  ASSERT_EQ(pieces.size(), 2u);
  // Segments run left to right, so pieces[1] is the right-hand one, and it must span over twice
  // the columns of the lone letter.
  EXPECT_GT(pieces[1].second - pieces[1].first, 2 * (pieces[0].second - pieces[0].first));
}

TEST(TextRasterizer, NumbersKeepTheirOrderInsideArabicAndSitAtTheReadingEnd) {
  TextRasterizer text;
  const auto twelve = text.render("12", 48);
  // The same digits in the wrong order act as the control: if the Arabic layout reversed the
  // number, this picture would be the better match.
  const auto twentyOne = text.render("21", 48);
  struct Case {
    const char* label;
    bool numberOnTheLeft;
  };
  const Case cases[] = {{"المستوى 12", true}, {"Level 12", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto label = text.render(c.label, 48);
    const Match right = bestMatch(*label, *twelve);
    const Match mirrored = bestMatch(*label, *twentyOne);
    EXPECT_LT(right.meanError, 3.0);  // "12" is there, pixel for pixel
    // The added 10 keeps the test meaningful when the right match is perfect. An error of 0 asks
    // for more than 10 from the mirrored digits, an error of 2 for more than 20.
    EXPECT_GT(mirrored.meanError, 5 * right.meanError + 10.0);
    if (c.numberOnTheLeft)
      EXPECT_LT(right.x, label->width / 3);
    else
      EXPECT_GT(right.x, 2 * label->width / 3);
  }
}

TEST(TextRasterizer, TextSourceGivesWhiteCoverageAndNothingForEmptyText) {
  TextRasterizer text;
  EXPECT_EQ(text.text(request("")), nullptr);
  // A line break alone has nothing to draw and counts as empty too.
  EXPECT_EQ(text.text(request("\n")), nullptr);
  const Bitmap* label = text.text(request("Shop"));
  ASSERT_NE(label, nullptr);
  ASSERT_FALSE(label->empty());
  EXPECT_NE(label->version, 0u);
  bool covered = false;
  for (std::size_t i = 0; i < label->rgba.size(); i += 4) {
    // The colour of a pixel without coverage is not checked; the flag shows that some pixel was.
    if (label->rgba[i + 3] == 0) continue;
    covered = true;
    EXPECT_EQ(label->rgba[i], 255);
    EXPECT_EQ(label->rgba[i + 1], 255);
    EXPECT_EQ(label->rgba[i + 2], 255);
  }
  EXPECT_TRUE(covered);
}

TEST(TextRasterizer, ColourIsThePixelsColourAndItsAlphaScalesTheCoverage) {
  TextRasterizer text;
  const auto full = text.render("Coin", 40, Vec4(1.0f, 0.5f, 0.0f, 1.0f));
  const auto half = text.render("Coin", 40, Vec4(1.0f, 0.5f, 0.0f, 0.5f));
  int maxFull = 0, maxHalf = 0;
  // One index reads both pictures, which relies on the colour's alpha leaving the layout, and so
  // the buffer size, unchanged.
  for (std::size_t i = 0; i < full->rgba.size(); i += 4) {
    if (full->rgba[i + 3] > 0) {
      EXPECT_EQ(full->rgba[i], 255);
      // 0.5 of 255 is 127.5, which rounds up to 128.
      EXPECT_EQ(full->rgba[i + 1], 128);
      EXPECT_EQ(full->rgba[i + 2], 0);
    }
    maxFull = std::max<int>(maxFull, full->rgba[i + 3]);
    maxHalf = std::max<int>(maxHalf, half->rgba[i + 3]);
  }
  EXPECT_EQ(maxFull, 255);
  // Full coverage at half alpha is 127.5; the margin of 2 allows for rounding.
  EXPECT_NEAR(maxHalf, 128, 2);
}

TEST(TextRasterizer, LinesStackAndWrapWithinTheWidth) {
  TextRasterizer text;
  const auto one = text.render(request("Draw a path"));
  const auto two = text.render(request("Draw a path\nto the runway"));
  // The second line must add more than half the height of the first.
  EXPECT_GT(two->height, one->height * 3 / 2);

  // The Chinese label has no spaces, so it can only wrap between characters, while the other two
  // can break at words.
  for (const char* label : {"Draw a path from each plane to its runway", "从每架飞机画一条线到同色跑道然后松开手指",
                            "ارسم مسارًا من كل طائرة إلى مدرجها"}) {
    SCOPED_TRACE(label);
    TextRequest wrapped = request(label);
    const auto single = text.render(wrapped);
    wrapped.maxWidth = 300;
    const auto lines = text.render(wrapped);
    // Without this the width check below could pass on a label that never needed wrapping.
    ASSERT_GT(single->width, 300);
    EXPECT_LE(lines->width, 300);
    EXPECT_GE(lines->height, 2 * one->height);
  }
}

TEST(TextRasterizer, ShortLinesAlignLeftCentreOrRight) {
  TextRasterizer text;
  TextRequest r = request("Restart the level\nOK");
  // Where the ink of the bottom line begins and ends.
  auto bottomInk = [&](TextRequest::Align align) {
    r.align = align;
    const auto b = text.render(r);
    // These start past both ends, so the first inked pixel found replaces both.
    int first = b->width, last = -1;
    // Starting four rows below the middle keeps the ink of the upper line out of the measurement.
    for (int y = b->height / 2 + 4; y < b->height; ++y)
      for (int x = 0; x < b->width; ++x)
        if (alphaAt(*b, x, y) > 64) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return std::make_tuple(first, b->width - 1 - last);  // gap on the left, gap on the right
  };
  const auto [leftL, rightL] = bottomInk(TextRequest::Align::Left);
  const auto [leftC, rightC] = bottomInk(TextRequest::Align::Centre);
  const auto [leftR, rightR] = bottomInk(TextRequest::Align::Right);
  EXPECT_LT(leftL, 8);
  // "OK" is much shorter than the line above it, so the side it is not aligned to keeps a gap of
  // over 100 pixels.
  EXPECT_GT(rightL, 100);
  EXPECT_NEAR(leftC, rightC, 8);
  EXPECT_LT(rightR, 8);
  EXPECT_GT(leftR, 100);
}

TEST(TextRasterizer, CacheHitsReturnTheSameBitmapAndTheOldestIsDropped) {
  // Room for two pictures, so a third distinct one has to push one out.
  TextRasterizer text({}, TextRasterizer::Fonts(), 2);
  const auto level = text.render("Level", 40);
  EXPECT_EQ(text.render("Level", 40), level);
  EXPECT_NE(text.render("Level", 40, Vec4(1, 0, 0, 1)), level);  // another colour is another picture
  EXPECT_EQ(text.render("Level", 40), level);                    // used again: now the newest
  const auto shop = text.render("Shop", 40);                      // drops the red "Level"
  EXPECT_EQ(text.cachedTexts(), 2u);
  // These two hits also set the order of use: "Level" and then "Shop", which leaves "Level" the
  // oldest.
  EXPECT_EQ(text.render("Level", 40), level);
  EXPECT_EQ(text.render("Shop", 40), shop);
  text.render("Next", 40);  // drops "Level", the least recently used
  const auto again = text.render("Level", 40);
  EXPECT_NE(again, level);
  // The first picture is still read here after leaving the cache, so what render returns must
  // outlive its entry. The same bytes made again carry a new version.
  EXPECT_NE(again->version, level->version);
  EXPECT_EQ(again->rgba, level->rgba);
}

TEST(TextRasterizer, FontsOpenAtTheFirstText) {
  TextRasterizer text;
  EXPECT_FALSE(text.fontsOpened());
  text.render("Victory!", 40);
  EXPECT_TRUE(text.fontsOpened());
}

TEST(TextRasterizer, AMissingFontFileIsLoggedOnceAndAnotherFontDraws) {
  std::vector<std::string> log;
  TextRasterizer::Fonts fonts;
  fonts.regular = "/nonexistent/DejaVuSans.ttf";
  TextRasterizer text([&](const std::string& line) { log.push_back(line); }, fonts);
  const auto a = text.render("Level", 40);
  // A second label shows that the failed font is not reported again for each text.
  const auto b = text.render("Shop", 40);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(inkSegments(*a).empty());
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("/nonexistent/DejaVuSans.ttf"), std::string::npos);
}

TEST(TextRasterizer, MissingGlyphsNamesWhatNoChosenFontCanDraw) {
  TextRasterizer text;
  EXPECT_EQ(text.missingGlyphs("Level 12 关卡 المستوى"), U"");
  // Only the character without a glyph is named, not the letters around it.
  EXPECT_EQ(text.missingGlyphs("a\uE000b"), U"\uE000");
}

}  // namespace
}  // namespace sky
