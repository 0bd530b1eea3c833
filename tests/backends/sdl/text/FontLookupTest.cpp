// The label fonts come from fontconfig: a file for every face, each with its script's letters
// (the Chinese face with Latin and digits too), and the five languages drawn without a box.
#include "backends/sdl/text/FontLookup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sky {
namespace {

TEST(FontLookup, EveryFaceIsAFileWithItsScriptsLetters) {
  std::vector<std::string> log;
  const TextRasterizer::Fonts fonts = systemFonts([&](const std::string& line) { log.push_back(line); });
  EXPECT_TRUE(log.empty()) << log.front();
  for (const std::string* file : {&fonts.regular, &fonts.bold, &fonts.arabic, &fonts.arabicBold, &fonts.chinese})
    EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << *file;
  EXPECT_NE(fonts.regular, fonts.bold);
  TextRasterizer text({}, fonts);
  for (bool bold : {false, true}) {
    EXPECT_EQ(text.missingGlyphs("Nível 12: Grátis! Hadiah", bold), U"") << bold;
    EXPECT_EQ(text.missingGlyphs("المستوى ١٢ مجاني", bold), U"") << bold;
    EXPECT_EQ(text.missingGlyphs("关卡 12 免费", bold), U"") << bold;
  }
}

}  // namespace
}  // namespace sky
