// A level file that is hostile (numbers too large for a double, nesting past the limit,
// absurd counts) is refused at load like any malformed one: the game plays a level that reads.
#include "game/support/GameFixture.h"

#include "engine/device/Log.h"
#include "game/play/Canvas.h"

namespace sky {
namespace {

constexpr const char* kGood =
    R"({"planes": [{"colour": "Red", "position": [0, -5]}], "tarmacs": [{"colour": "Red", "position": [0, 5]}]})";

std::string manyCoins() {
  std::string coins;
  for (int i = 0; i < 10000; ++i) coins += std::string(i ? "," : "") + R"({"position": [0, 0]})";
  return R"({"planes": [{"colour": "Red", "position": [0, -5]}], "tarmacs": [{"colour": "Red", "position": [0, 5]}],
             "coins": [)" + coins + "]}";
}

// The folder is made before the game that reads it.
struct HostileFolder {
  testing::LevelFolder folder{{{1, kGood},
                               {2, R"({"camera": {"height": 1e400}})"},
                               {3, std::string(60000, '[') + std::string(60000, ']')},
                               {4, manyCoins()}}};
};

struct HostileLevel : HostileFolder, testing::GameFixture {
  HostileLevel() : GameFixture(folder.dir()) {}
};

TEST_F(HostileLevel, EachIsRefusedWithItsFieldAndAnotherLevelIsPlayed) {
  const struct {
    int n;
    const char* fault;
  } cases[] = {{2, "2.json: camera.height: not valid JSON"},
               {3, "3.json: [0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: nested deeper than 16 levels"},
               {4, "4.json: coins: a level holds at most 60, got 10000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    playLevel(c.n);
    run.runFrames(2);
    EXPECT_NE(world.find("1(Clone)"), nullptr);
  }
  for (const auto& c : cases) {
    bool named = false;
    for (const auto& line : world.log().lines()) named = named || line.find(c.fault) != std::string::npos;
    EXPECT_TRUE(named) << c.fault;
  }
}

}  // namespace
}  // namespace sky
