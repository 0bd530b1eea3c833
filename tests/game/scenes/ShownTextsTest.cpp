// Every text a player sees comes from the five language tables, in the language in effect.
// Each screen is shown in turn (the start-up scene, the home panel, the HUD with the first
// level's hints, the settings, missions, shop, advert screen, win, gift box, failure and daily
// reward panels) and every label on screen is judged:
// - a label with a key shows that key's text in the language in effect, and every table has it;
// - a label written by code may show a number only: digits, punctuation, symbols and spaces
//   (a balance, a price, "+ 5", a countdown, the redo arrow), never a letter of any script;
// - two labels the game writes from its own lists: the language switch shows a language's own
//   name, and a mission row shows that language's mission text and its "(count/target)".
// Hidden labels are judged by their keys alone: what code writes into them is judged once shown.
#include "game/support/GameFixture.h"

#include <algorithm>
#include <set>

#include "engine/adnet/AdNetwork.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Text.h"
#include "game/play/AdsManager.h"
#include "game/play/Canvas.h"
#include "game/play/Middleware.h"
#include "game/play/Mission.h"

namespace sky {
namespace {

using testing::GameFixture;

// The code points of a UTF-8 text (an invalid byte stands for itself).
std::u32string codePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// A text with no word in it: ASCII other than letters, the Arabic-Indic digits, and the general
// punctuation, arrows and shapes of U+2000 to U+2BFF. A letter of any script is a word.
bool onlyANumber(std::string_view text) {
  for (char32_t c : codePoints(text)) {
    const bool ascii = c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    const bool arabicDigit = (c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9);
    const bool mark = c >= 0x2000 && c <= 0x2BFF;
    if (!ascii && !arabicDigit && !mark) return false;
  }
  return true;
}

std::string pathOf(const GameObject& o) {
  return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

struct ShownTexts : GameFixture {
  ShownTexts() : tables(Game::assetsDir() / "i18n") {}

  // Judges every label below every root against the tables of `language` (see the top).
  void judge(std::string_view language, const std::string& where) {
    SCOPED_TRACE(where + " in " + std::string(language));
    ASSERT_EQ(world.localisation().language(), language);
    ASSERT_TRUE(tables.setLanguage(language));
    const int index = Localisation::indexOf(language);
    for (GameObject* root : world.roots())
      for (Text* label : root->getComponentsInChildren<Text>(/*includeInactive=*/true))
        judgeLabel(*label, index);
  }

  void judgeLabel(const Text& label, int language) {
    const std::string& key = label.localisationKey();
    const std::string path = pathOf(label.gameObject());
    if (!key.empty()) {
      for (std::string_view l : Localisation::kLanguages)
        EXPECT_TRUE(tables.has(l, key)) << path << ": \"" << key << "\" is missing in " << l;
    }
    if (!label.gameObject().activeInHierarchy()) return;
    const std::string shown = label.shownText();
    if (!key.empty()) {
      seen.insert(key);
      EXPECT_EQ(shown, tables.text(key)) << path << " shows \"" << key << "\" in another language";
      return;
    }
    if (onlyANumber(shown)) return;
    if (Canvas::canvasInhere && &label == Canvas::canvasInhere->setLanguageText.get()) {
      const auto& names = Canvas::canvasInhere->languageText;
      EXPECT_NE(std::find(names.begin(), names.end(), shown), names.end()) << path << " shows \"" << shown << "\"";
      return;
    }
    if (Mission* missions = Mission::instance.get()) {
      for (std::size_t row = 0; row < missions->missionText.size(); ++row) {
        if (&label != missions->missionText[row].get()) continue;
        const std::string& text = missions->missionData.texts(language).at(row);
        EXPECT_TRUE(shown.starts_with(text) && onlyANumber(shown.substr(text.size())))
            << path << " shows \"" << shown << "\", not \"" << text << "\" and its count";
        seen.insert("mission row");
        return;
      }
    }
    ADD_FAILURE() << path << " shows \"" << shown << "\", a text from no language table";
  }

  Canvas& canvas() { return *Canvas::canvasInhere; }

  Localisation tables;  // the five tables as shipped, apart from the game's
  std::set<std::string> seen;  // keys of labels judged on screen
};

struct EveryScreen : ShownTexts, ::testing::WithParamInterface<int> {};

TEST_P(EveryScreen, ShowsOnlyTextsFromTheLanguageTables) {
  const std::string_view language = Localisation::kLanguages[static_cast<std::size_t>(GetParam())];
  world.settings().setInt("CurrentLanguage", GetParam());

  // A fresh launch: the start-up scene, then the home panel of the first level.
  game.boot();
  run.runFrames(1);
  judge(language, "the start-up scene");
  runUntil(2.2);
  ASSERT_TRUE(item("Home").activeSelf());
  judge(language, "the home panel");
  tap("Home");  // the first level's hints
  run.runSeconds(0.2);
  judge(language, "the HUD and the drawing hint");
  run.runSeconds(4.0);
  judge(language, "the missile and UFO hints");

  tap("SettingButton");
  judge(language, "the settings");
  tap("SettingPanel/Card/CloseButton");
  tap("MissionButton");
  judge(language, "the missions");
  tap("MissionPanel/Card/CloseButton");
  tap("ShopButton");
  run.runSeconds(0.5);
  judge(language, "the shop");
  tap("SkinPanel/Plane/gameObject/CloseButton");

  world.adNetwork().settings().viewerClosesAfter = -1.0f;  // stays until closed
  walkAdvertScreens([&](const std::string& screen) { judge(language, screen); });
  ASSERT_FALSE(HasFatalFailure());

  world.settings().setInt("AllKey", 3);  // this win goes on to the gift boxes
  playLevel(2);
  canvas().Victory();
  run.runSeconds(1.2);
  judge(language, "the win panel");
  tap("WinPanel/Card/NextButton");
  run.runFrames(2);
  ASSERT_TRUE(item("GiftPanel").activeInHierarchy());
  judge(language, "the gift boxes");
  GameObject& boxes = item("GiftPanel/Card/RewardList");
  for (int i = 0; i < 3; ++i) tap(*boxes.child(i)->findChild("Button"));
  run.runSeconds(2.0);
  judge(language, "the gift boxes opened, the keys spent");

  playLevel(2);
  canvas().Failed();
  run.runSeconds(2.5);
  judge(language, "the failure panel");

  world.settings().setString("LastTime", formatDateTime(clock->now() - std::chrono::hours(25)));
  playLevel(2);
  ASSERT_TRUE(item("DailyPanel/DailyLotteryPanel").activeInHierarchy());
  judge(language, "the daily reward");
  tap("DailyPanel/DailyLotteryPanel/DailyLottery/Cards/Card0");
  run.runSeconds(1.2);
  judge(language, "the daily reward with a card turned");

  // Each screen above was really shown: its own texts were among those judged.
  for (const char* key : {"gameName", "loading", "tapToPlay", "drawHint", "missileHint", "ufoHint", "level",
                          "settings", "music", "missions", "mission row", "resetsIn", "skins", "advertWatch",
                          "advertSponsor", "advertRewardEarned", "advert", "victory", "next", "giftBoxes",
                          "giftOutHint", "failed", "tryAgain", "dailyReward", "pickACard"})
    EXPECT_TRUE(seen.contains(key)) << "no label on screen showed \"" << key << "\"";
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, EveryScreen, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(Localisation::kLanguages[static_cast<std::size_t>(info.param)]);
                         });

// Stepping the language switch changes what every label on screen shows at once, and the
// missions panel opened afterwards is in the new language too.
TEST_F(ShownTexts, LabelsFollowTheLanguageSwitch) {
  playLevel(1);
  judge("English", "the level before a change");
  const struct {
    const char* button;
    const char* language;
  } steps[] = {{"LanguageNext", "Chinese"},    {"LanguageNext", "Arabic"},  {"LanguageNext", "Indonesian"},
               {"LanguageNext", "Portuguese"}, {"LanguageNext", "English"}, {"LanguageBack", "Portuguese"},
               {"LanguageBack", "Indonesian"}};
  for (const auto& step : steps) {
    tap(step.button);
    EXPECT_EQ(world.settings().getInt("CurrentLanguage"), Localisation::indexOf(step.language));
    judge(step.language, std::string("the HUD after ") + step.button);
    EXPECT_EQ(item("HUD/LevelWord").getComponent<Text>()->shownText(), tables.text("level"));
    EXPECT_EQ(canvas().setLanguageText->text(),
              canvas().languageText.at(static_cast<std::size_t>(Localisation::indexOf(step.language))));
    tap("MissionButton");
    judge(step.language, std::string("the missions after ") + step.button);
    tap("MissionPanel/Card/CloseButton");
  }
}

// A stored language other than English is in effect from the start-up scene's first frame,
// and an index that names no language starts in English.
TEST_F(ShownTexts, TheStartUpSceneShowsTheStoredLanguage) {
  const struct {
    int stored;
    const char* language;
  } cases[] = {{2, "Arabic"}, {1, "Chinese"}, {7, "English"}, {-1, "English"}};
  for (const auto& c : cases) {
    world.settings().setInt("CurrentLanguage", c.stored);
    game.boot();
    run.runFrames(1);
    judge(c.language, "the start-up scene, stored " + std::to_string(c.stored));
    EXPECT_EQ(world.find("Loading")->findChild("LoadingText")->getComponent<Text>()->shownText(),
              tables.text("loading"));
  }
}

}  // namespace
}  // namespace sky
