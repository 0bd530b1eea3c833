// When the start-up screen gives way to the level scene, the level's labels are made on the
// text rasteriser's own thread, started the step the scene loads: the frame that first draws
// the level makes none of them itself.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/core/World.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"
#include "game/scenes/Game.h"

namespace sky {
namespace {

TEST(LevelFirstFrame, TheLevelsLabelsAreMadeAheadNotInItsFirstFrame) {
  WorldOptions options;
  options.stringsDir = Game::assetsDir() / "i18n";
  World world(std::move(options));
  Game game(world);
  testing::OffscreenWindow window(world, 270, 540);
  ASSERT_TRUE(window.ok()) << window.error();
  PictureLibrary pictures{skinLooks(), gameIcons()};
  TextRasterizer text;
  window.renderer().setPictureSource(&pictures);
  window.renderer().setTextSource(&text);
  game.boot();
  const int startup = world.activeSceneIndex();
  for (int i = 0; i < 600 && world.activeSceneIndex() == startup; ++i) world.step(1.0f / 60.0f);
  ASSERT_NE(world.activeSceneIndex(), startup) << "the level scene never came";
  ASSERT_TRUE(world.sceneLoadedThisFrame());  // nothing of the level drawn yet

  const TextRasterizer::Made before = text.made();
  world.step(1.0f / 60.0f);  // its start steps, then its first frame
  EXPECT_TRUE(window.renderer().stats().camera);
  EXPECT_GT(window.renderer().stats().interface, 0);
  EXPECT_EQ(text.made().here, before.here) << "labels made in the level's first frame";
  EXPECT_GE(text.made().ahead - before.ahead, 5u);  // the level's own: title, level, buttons...
}

}  // namespace
}  // namespace sky
