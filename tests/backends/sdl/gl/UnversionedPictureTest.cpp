// A picture source that gives its bitmaps no version: the renderer uploads the bitmap again
// at every use, into the one texture it keeps for them, whatever its new size.
#include <gtest/gtest.h>

#include "backends/sdl/OffscreenWindow.h"
#include "engine/core/World.h"
#include "engine/render/PictureSource.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/UiKit.h"

namespace sky {
namespace {

// Checks the path of a bitmap that carries no version, from picture source to screen. The source
// hands out the address of one member bitmap, so neither the pointer nor the version tells the
// renderer that the pixels have changed. The test refills that bitmap before each frame and reads
// back the middle of the picture, where a stale or wrongly sized texture would show another
// colour.
class ChangingPicture : public PictureSource {
 public:
  void set(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    bitmap_ = Bitmap{width, height, {}, 0};
    for (int i = 0; i < width * height; ++i) bitmap_.rgba.insert(bitmap_.rgba.end(), {r, g, b, 255});
  }
  const Bitmap* picture(std::string_view) override { return &bitmap_; }

 private:
  Bitmap bitmap_;
};

TEST(UnversionedPicture, IsUploadedAgainAtEveryUseWhateverItsSize) {
  World world;
  testing::OffscreenWindow window(world, 400, 640);
  ASSERT_TRUE(window.ok()) << window.error();
  ChangingPicture source;
  window.renderer().setPictureSource(&source);
  GameObject& root = world.createObject("Canvas");
  root.addComponent<UiCanvas>().scaler().setReferenceResolution({400, 640});
  ui::image(root, "Picture", ui::Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 320}, {200, 200}}, "any");
  struct Case {
    int width, height;
    Vec3 colour;
  };
  // The sizes grow, shrink and return to 4x4, and the last case has a new colour, so pixels left
  // from the first would show.
  for (const Case& c : {Case{4, 4, {1, 0, 0}}, Case{16, 2, {0, 0, 1}}, Case{3, 5, {0, 1, 0}}, Case{4, 4, {1, 1, 0}}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    source.set(c.width, c.height, static_cast<std::uint8_t>(c.colour.x * 255), static_cast<std::uint8_t>(c.colour.y * 255),
               static_cast<std::uint8_t>(c.colour.z * 255));
    const Bitmap shot = window.frame(1);
    EXPECT_LT(glm::distance(testing::pixelAt(shot, {200, 320}), c.colour), 0.02f);
  }
}

}  // namespace
}  // namespace sky
