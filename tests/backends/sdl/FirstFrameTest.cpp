// The first frame that uploads its pictures and labels looks like every later one:
// uploading a texture must not change what the quads queued before it are drawn with.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/core/World.h"
#include "engine/render/Colour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"
#include "game/look/UiKit.h"

namespace sky {
namespace {

TEST(FirstFrame, PicturesAndLabelsUploadedTogetherKeepTheirOwnTextures) {
  World world;
  testing::OffscreenWindow window(world, 400, 640);
  ASSERT_TRUE(window.ok()) << window.error();
  PictureLibrary pictures{skinLooks(), gameIcons()};
  TextRasterizer text;
  window.renderer().setPictureSource(&pictures);
  window.renderer().setTextSource(&text);
  GameObject& root = world.createObject("Canvas");
  root.addComponent<UiCanvas>().scaler().setReferenceResolution({400, 640});
  // Pictures and labels interleaved, all new in the first frame.
  const char* icons[] = {"icon/coin", "icon/key", "icon/gift", "icon/shop"};
  std::vector<Vec2> centres;
  for (int i = 0; i < 4; ++i) {
    const float y = 560.0f - 140.0f * static_cast<float>(i);
    ui::image(root, std::string("Icon") + icons[i], ui::Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {80, y}, {100, 100}},
              icons[i]);
    ui::label(root, "Label" + std::to_string(i), ui::Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {260, y}, {220, 80}}, "",
              "Label " + std::to_string(i), 40, hexColour(0xFFFFFF), TextAlignment::MiddleCenter);
    centres.push_back({80.0f, y});
  }
  const Bitmap first = window.frame(1);
  const Bitmap later = window.frame(3);
  for (const Vec2& c : centres) {
    for (float dx : {-20.0f, 0.0f, 20.0f}) {
      const Vec3 a = testing::pixelAt(first, {c.x + dx, c.y});
      const Vec3 b = testing::pixelAt(later, {c.x + dx, c.y});
      EXPECT_LT(glm::distance(a, b), 0.02f) << "icon at " << c.x + dx << ", " << c.y;
    }
  }
}

}  // namespace
}  // namespace sky
