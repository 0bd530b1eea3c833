// Splitting a paragraph into direction and script runs, and their visual order.
#include "backends/sdl/text/BidiText.h"

#include <gtest/gtest.h>

namespace sky {
namespace {

using Face = BidiText::Face;

std::u32string u32(std::string_view utf8) { return BidiText::decodeUtf8(utf8); }

// The runs of a whole line in visual order, as UTF-8 pieces.
std::vector<std::string> visualPieces(std::string_view utf8) {
  const BidiText text(u32(utf8));
  std::vector<std::string> out;
  for (const auto& run : text.visualLine(0, text.text().size()))
    out.push_back(BidiText::encodeUtf8(std::u32string_view(text.text()).substr(run.begin, run.end - run.begin)));
  return out;
}

TEST(BidiText, RunsFollowDirectionAndScript) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, Face>> runs;  // level and face of each run, logical order
  };
  const Case cases[] = {
      {"Level 12", {{0, Face::Latin}}},
      {"再得3把钥匙", {{0, Face::Chinese}}},  // the digit stays in the Chinese run
      {"关卡 Level", {{0, Face::Chinese}, {0, Face::Latin}}},
      {"المستوى 12", {{1, Face::Arabic}, {2, Face::Arabic}}},  // digits: their own left-to-right run
      {"صاروخ UFO هنا", {{1, Face::Arabic}, {2, Face::Latin}, {1, Face::Arabic}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const BidiText text(u32(c.text));
    ASSERT_EQ(text.runs().size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(text.runs()[i].level, c.runs[i].first) << i;
      EXPECT_EQ(text.runs()[i].face, c.runs[i].second) << i;
    }
  }
}

TEST(BidiText, ArabicParagraphReadsRightToLeftWithNumbersAndLatinKeptInOrder) {
  EXPECT_TRUE(BidiText(u32("المستوى 12")).rightToLeft());
  EXPECT_FALSE(BidiText(u32("12 Level")).rightToLeft());
  EXPECT_EQ(visualPieces("المستوى 12"), (std::vector<std::string>{"12", "المستوى "}));
  EXPECT_EQ(visualPieces("صاروخ UFO هنا"), (std::vector<std::string>{" هنا", "UFO", "صاروخ "}));
  EXPECT_EQ(visualPieces("Level 12"), (std::vector<std::string>{"Level 12"}));
}

TEST(BidiText, LineIsCutFromTheParagraphWithItsLevels) {
  const BidiText text(u32("احصل على 3 مفاتيح"));
  // The first two words alone, as a wrapped first line.
  const auto line = text.visualLine(0, 9);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].begin, 0u);
  EXPECT_EQ(line[0].end, 9u);
  EXPECT_TRUE(line[0].rightToLeft());
}

TEST(BidiText, Utf8RoundTripsAndBrokenBytesBecomeReplacementCharacters) {
  const std::string mixed = "Nível 关卡 المستوى \U0001F680";
  EXPECT_EQ(BidiText::encodeUtf8(u32(mixed)), mixed);
  EXPECT_EQ(u32("a\xC3"), U"a\uFFFD");          // cut short
  EXPECT_EQ(u32("\xE4\xB8z"), U"\uFFFD\uFFFDz");  // missing continuation
  EXPECT_EQ(u32("\xC0\xAF"), U"\uFFFD\uFFFD");    // over-long form of '/'
  EXPECT_EQ(u32("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a lone surrogate
}

}  // namespace
}  // namespace sky
