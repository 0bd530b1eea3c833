// The shipped interface texts: every language has every English key, and the
// game's fonts can draw every letter of them.
#include <gtest/gtest.h>

#include "backends/sdl/text/TextRasterizer.h"
#include "engine/text/Localisation.h"

namespace sky {
namespace {

// The fixture loads the shipped language tables from the assets folder and collects each problem
// reported on the way. One test holds every language to the English keys, the other asks a
// rasteriser which letters it cannot draw, in regular and bold.
class TextTablesTest : public ::testing::Test {
 protected:
  TextTablesTest() : texts(std::filesystem::path(SKYLANES_ASSETS_DIR) / "i18n", [this](const std::string& line) {
    problems.push_back(line);
  }) {}
  // Must stay declared before the texts: members are built in declaration order, and the callback
  // may add lines while the tables load.
  std::vector<std::string> problems;
  Localisation texts;
};

TEST_F(TextTablesTest, EveryLanguageLoadsWithEveryEnglishKey) {
  EXPECT_TRUE(problems.empty()) << problems.front();
  const auto english = texts.keys("English");
  // With no English keys the comparisons below would prove nothing.
  ASSERT_FALSE(english.empty());
  for (std::string_view language : Localisation::kLanguages) {
    SCOPED_TRACE(language);
    EXPECT_EQ(texts.keys(language), english);
    for (const std::string& key : english) EXPECT_TRUE(texts.has(language, key));
  }
}

TEST_F(TextTablesTest, TheFontsDrawEveryLetterOfEveryText) {
  TextRasterizer fonts;
  for (std::string_view language : Localisation::kLanguages) {
    texts.setLanguage(language);
    for (const std::string& key : texts.keys(language)) {
      const std::string shown = texts.text(key);
      const std::u32string missing = fonts.missingGlyphs(shown);
      EXPECT_TRUE(missing.empty()) << language << " \"" << key << "\": " << shown << " lacks U+" << std::hex
                                   << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
      EXPECT_TRUE(fonts.missingGlyphs(shown, /*bold=*/true).empty()) << language << " " << key << " in bold";
    }
  }
}

}  // namespace
}  // namespace sky
