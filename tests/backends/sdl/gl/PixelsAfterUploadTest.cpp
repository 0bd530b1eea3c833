// The picture library and the text rasteriser let a bitmap's pixels go once the renderer has
// its texture; a renderer without that texture (a new one, or one that dropped a label's
// texture unused) gets them made again and draws the same picture.
#include <gtest/gtest.h>

#include <optional>

#include "backends/sdl/OffscreenWindow.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/core/World.h"
#include "engine/render/Colour.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"
#include "game/look/UiKit.h"

namespace sky {
namespace {

TEST(PixelsAfterUpload, AreLetGoAndMadeAgainForARendererWithoutTheTexture) {
  World world;
  PictureLibrary pictures{skinLooks(), gameIcons()};
  TextRasterizer text;
  GameObject& root = world.createObject("Canvas");
  root.addComponent<UiCanvas>().scaler().setReferenceResolution({400, 640});
  ui::image(root, "Coin", ui::Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 500}, {120, 120}}, "icon/coin");
  Text& label = ui::label(root, "Label", ui::Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 250}, {300, 120}}, "",
                          "Level 12", 64, hexColour(0xFFFFFF), TextAlignment::MiddleCenter);
  const std::vector<Vec2> probes{{100, 500}, {80, 520}, {125, 480}, {150, 250}, {200, 250}, {250, 250}, {120, 240}};
  auto sample = [&](const Bitmap& shot) {
    std::vector<Vec3> out;
    for (const Vec2& p : probes) out.push_back(testing::pixelAt(shot, p));
    return out;
  };
  auto expectSame = [&](const std::vector<Vec3>& got, const std::vector<Vec3>& want, const char* when) {
    for (std::size_t i = 0; i < probes.size(); ++i)
      EXPECT_LT(glm::distance(got[i], want[i]), 0.01f) << when << ", at " << probes[i].x << ", " << probes[i].y;
  };

  std::vector<Vec3> first;
  {
    testing::OffscreenWindow window(world, 400, 640);
    ASSERT_TRUE(window.ok()) << window.error();
    window.renderer().setPictureSource(&pictures);
    window.renderer().setTextSource(&text);
    first = sample(window.frame(3));
    const Bitmap* coin = pictures.pictureToDraw("icon/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(coin->width, 0);
    EXPECT_TRUE(coin->rgba.empty());
  }
  // Label and picture ink where the probes are: the comparisons below can fail.
  EXPECT_GT(testing::brightness(first[0]), 0.3f);
  EXPECT_GT(std::max({first[3].x, first[4].x, first[5].x, first[6].x}), 0.5f);

  testing::OffscreenWindow window(world, 400, 640);
  ASSERT_TRUE(window.ok()) << window.error();
  window.renderer().setPictureSource(&pictures);
  window.renderer().setTextSource(&text);
  expectSame(sample(window.frame(2)), first, "a new renderer");
  label.gameObject().setActive(false);
  window.frame(130);  // the label's texture is dropped unused
  label.gameObject().setActive(true);
  expectSame(sample(window.frame(2)), first, "the label shown again");
}

}  // namespace
}  // namespace sky
