// Interface texts by key in the current language, their fallbacks, and the
// listeners that let labels refresh when the language changes.
#include "engine/text/Localisation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/TempDir.h"

namespace sky {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// Localisation reads it.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A folder with English and Chinese tables (Chinese lacks "shop"), and a log.
class LocalisationTest : public ::testing::Test {
 protected:
  LocalisationTest() {
    write(dir.path() / "English.json", R"({"level": "Level", "shop": "Shop", "settings": "Settings"})");
    write(dir.path() / "Chinese.json", R"({"level": "关卡", "settings": "设置"})");
  }
  // Called by each test and not by the constructor, so that a test can write more files first. The
  // callback holds this fixture's address, so the result must not outlive the fixture.
  Localisation load() {
    return Localisation(dir.path(), [this](const std::string& line) { lines.push_back(line); });
  }
  test::TempDir dir;
  // Collects every line logged since load(), including one for each language file that is absent.
  // Tests that count lines clear it first.
  std::vector<std::string> lines;
};

TEST(LocalisationNames, IndexOrderIsEnglishChineseArabicIndonesianPortuguese) {
  // The index is the language's place in this fixed order. Any other name gives -1, including the
  // empty one and "english", since case counts.
  const std::pair<const char*, int> cases[] = {{"English", 0},    {"Chinese", 1}, {"Arabic", 2}, {"Indonesian", 3},
                                               {"Portuguese", 4}, {"english", -1}, {"", -1}};
  for (const auto& [name, index] : cases) EXPECT_EQ(Localisation::indexOf(name), index) << name;
}

TEST_F(LocalisationTest, TextsComeFromTheCurrentLanguagesTable) {
  Localisation loc = load();
  EXPECT_EQ(loc.language(), "English");
  EXPECT_EQ(loc.text("level"), "Level");
  EXPECT_TRUE(loc.setLanguage("Chinese"));
  EXPECT_EQ(loc.languageIndex(), 1);
  EXPECT_EQ(loc.text("level"), "关卡");
  EXPECT_EQ(loc.text("settings"), "设置");
  EXPECT_THAT(loc.keys("Chinese"), ElementsAre("level", "settings"));
}

TEST_F(LocalisationTest, MissingTextFallsBackToEnglishThenToTheKeyWithOneLineEach) {
  Localisation loc = load();
  lines.clear();  // the files that are missing here
  loc.setLanguage("Chinese");
  EXPECT_EQ(loc.text("shop"), "Shop");
  // Asking again gives the same text but no second line: four calls, two lines in all.
  EXPECT_EQ(loc.text("shop"), "Shop");
  EXPECT_EQ(loc.text("victory"), "victory");
  EXPECT_EQ(loc.text("victory"), "victory");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("\"shop\" is missing in Chinese; showing the English one"));
  EXPECT_THAT(lines[1], HasSubstr("\"victory\" is missing in Chinese and English; showing the key"));
}

TEST_F(LocalisationTest, ALanguageWithoutAFileShowsEnglishAndTheLogNamesTheFile) {
  Localisation loc = load();
  // Arabic, Indonesian and Portuguese have no file here.
  ASSERT_EQ(lines.size(), 3u);
  // Missing files are reported in index order, so Arabic (2) comes before Indonesian (3) and
  // Portuguese (4).
  EXPECT_THAT(lines[0], HasSubstr((dir.path() / "Arabic.json").string()));
  lines.clear();
  loc.setLanguage("Arabic");
  EXPECT_EQ(loc.text("level"), "Level");
  // Switching to a language with no table and falling back for "level" give one line together.
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LocalisationTest, BrokenFileLoadsNothingAndEntriesThatAreNotTextsAreSkipped) {
  // The text breaks off after the comma, so the file does not parse and even its complete "level"
  // entry is not kept.
  write(dir.path() / "Arabic.json", R"({"level": "المستوى",)");
  write(dir.path() / "Portuguese.json", R"({"level": "Nível", "coins": 500, "shop": null})");
  Localisation loc = load();
  EXPECT_THAT(lines, Contains(HasSubstr("Arabic.json is not a JSON object")));
  EXPECT_THAT(lines, Contains(HasSubstr("Portuguese.json: \"coins\" is not a text")));
  EXPECT_THAT(lines, Contains(HasSubstr("Portuguese.json: \"shop\" is not a text")));
  EXPECT_THAT(loc.keys("Arabic"), IsEmpty());
  // Bad entries cost only themselves: "coins" and "shop" are dropped while "level" stays.
  EXPECT_THAT(loc.keys("Portuguese"), ElementsAre("level"));
  // This is valid JSON, but a list has no keys, so the table is refused.
  EXPECT_FALSE(loc.loadTable("Indonesian", R"(["a list", "not an object"])"));
}

TEST_F(LocalisationTest, RemembersEveryKeyAskedForFoundOrNot) {
  Localisation loc = load();
  EXPECT_THAT(loc.asked(), IsEmpty());
  loc.text("shop");
  loc.setLanguage("Chinese");
  loc.text("level");
  loc.text("victory");  // in no table
  loc.text("shop");
  // The keys come out sorted and without repeats: "shop" was asked for first and twice, yet stands
  // once, after "level".
  EXPECT_THAT(loc.asked(), ElementsAre("level", "shop", "victory"));
}

TEST_F(LocalisationTest, UnknownLanguageIsRefusedAndLogged) {
  Localisation loc = load();
  lines.clear();
  int calls = 0;
  // Counts calls, to show that a refused language changes nothing and reaches no listener.
  loc.onLanguageChanged([&](const std::string&) { ++calls; });
  EXPECT_FALSE(loc.setLanguage("Klingon"));
  EXPECT_EQ(loc.language(), "English");
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("Unknown language \"Klingon\""));
}

TEST_F(LocalisationTest, ListenersHearEachRealChangeInOrder) {
  Localisation loc = load();
  std::vector<std::string> heard;
  loc.onLanguageChanged([&](const std::string& l) { heard.push_back("a:" + l); });
  // Only this id is kept, because only this listener is removed later.
  const auto b = loc.onLanguageChanged([&](const std::string& l) { heard.push_back("b:" + l); });
  loc.setLanguage("Chinese");
  loc.setLanguage("Chinese");  // no change, no call
  loc.removeListener(b);
  // Arabic has no file here, but switching to it is still a change that listeners hear.
  loc.setLanguage("Arabic");
  EXPECT_THAT(heard, ElementsAre("a:Chinese", "b:Chinese", "a:Arabic"));
}

TEST_F(LocalisationTest, AListenerMayRemoveItselfOrALaterOneWhileBeingCalled) {
  Localisation loc = load();
  std::vector<std::string> heard;
  // Both ids are captured by reference because they are known only once onLanguageChanged has
  // returned. By the time the listener runs, they hold the real values.
  Localisation::ListenerId self = 0, later = 0;
  self = loc.onLanguageChanged([&](const std::string&) {
    heard.push_back("self");
    loc.removeListener(self);
    // The later listener is already registered when this round of calls begins, so the round must
    // notice the removal and skip it.
    loc.removeListener(later);
  });
  later = loc.onLanguageChanged([&](const std::string&) { heard.push_back("later"); });
  loc.setLanguage("Chinese");
  loc.setLanguage("English");
  // One entry for two changes: the first call removed both listeners, so the switch back to
  // English reaches nobody.
  EXPECT_THAT(heard, ElementsAre("self"));
}

TEST_F(LocalisationTest, TextsAskedForBeforeATableArrivesAreFoundAfterIt) {
  Localisation loc = load();
  loc.setLanguage("Indonesian");
  // Indonesian has no table yet, so this is the English fallback. It must not be remembered as the
  // answer, or the table loaded next would not show.
  EXPECT_EQ(loc.text("level"), "Level");
  ASSERT_TRUE(loc.loadTable("Indonesian", R"({"level": "Tingkat"})"));
  EXPECT_EQ(loc.text("level"), "Tingkat");
}

}  // namespace
}  // namespace sky
