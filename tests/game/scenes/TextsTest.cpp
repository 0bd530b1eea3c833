// Every text the game asks for is written in all five languages: every scene is built
// (the start-up scene, the level scene with every shipped level), every label of every
// object, hidden panels too, asks for its text, and each key asked is looked up in each
// language's file. No file holds an empty text.
#include "game/support/GameFixture.h"

#include <set>

#include "engine/text/Localisation.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelLibrary.h"

namespace sky {
namespace {

using testing::GameFixture;

struct Texts : GameFixture {
  // Every label below every root, active or not, asks for its text; their keys are kept
  // too, so a label that finds no canvas to ask through is not missed.
  void askEveryLabel() {
    for (GameObject* root : world.roots())
      for (Text* label : root->getComponentsInChildren<Text>(/*includeInactive=*/true)) {
        if (!label->localisationKey().empty()) labelled.insert(label->localisationKey());
        (void)label->shownText();
      }
  }
  std::set<std::string> everyKeyAsked() {
    std::set<std::string> keys(labelled);
    for (const std::string& key : world.localisation().asked()) keys.insert(key);
    return keys;
  }
  std::set<std::string> labelled;
};

TEST_F(Texts, EveryKeyTheGameAsksForIsInEveryLanguage) {
  game.boot();
  run.runFrames(1);
  askEveryLabel();
  ASSERT_FALSE(game.levels().numbers().empty());
  for (int n : game.levels().numbers()) {
    playLevel(n);
    run.runFrames(1);
    askEveryLabel();
  }

  const std::set<std::string> keys = everyKeyAsked();
  // The start-up scene's, the menus' and the hints' labels were all seen.
  for (const char* seen : {"loading", "tapToPlay", "victory", "oneMoreCard", "drawHint", "missileHint", "ufoHint"})
    EXPECT_TRUE(keys.contains(seen)) << "no label asked for \"" << seen << "\"";
  const Localisation& strings = world.localisation();
  for (const std::string& key : keys)
    for (std::string_view language : Localisation::kLanguages)
      EXPECT_TRUE(strings.has(language, key))
          << "Text \"" << key << "\" is missing in " << language << " (add it to assets/i18n/" << language
          << ".json)";
}

TEST(TextFiles, EveryLanguageReadsWithoutAFaultAndHasNoEmptyText) {
  std::vector<std::string> problems;
  Localisation strings(Game::assetsDir() / "i18n", [&](const std::string& line) { problems.push_back(line); });
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (std::string_view language : Localisation::kLanguages) {
    const std::vector<std::string> keys = strings.keys(language);
    EXPECT_FALSE(keys.empty()) << language << " has no texts";
    ASSERT_TRUE(strings.setLanguage(language));
    for (const std::string& key : keys)
      EXPECT_FALSE(strings.text(key).empty()) << "Text \"" << key << "\" is empty in " << language;
  }
}

TEST(TextFiles, EveryLanguageHasTheKeysOfEveryOther) {
  const Localisation strings(Game::assetsDir() / "i18n");
  for (std::string_view from : Localisation::kLanguages)
    for (const std::string& key : strings.keys(from))
      for (std::string_view language : Localisation::kLanguages)
        EXPECT_TRUE(strings.has(language, key))
            << "Text \"" << key << "\" is in " << from << " but missing in " << language;
}

}  // namespace
}  // namespace sky
