// The sky gradient behind the field: drawn only where no opaque mesh is, so it still shows
// around a small floor and through a see-through one, and never over an opaque floor.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "engine/render/Colour.h"
#include "engine/render/MeshRenderer.h"

namespace sky {
namespace {

using testing::OffscreenWindow;
using testing::pixelAt;

// The gradient's two ends (sRGB), as the renderer draws them.
const Vec3 kSkyTop{0.74f, 0.91f, 0.95f};
const Vec3 kSkyBottom{0.47f, 0.79f, 0.86f};

struct Field {
  const char* name;
  float floorSize;
  float floorAlpha;
  bool skyAtTheCorners;  // the corners show the gradient's ends
};

class SkyBehindTheField : public ::testing::TestWithParam<Field> {};

TEST_P(SkyBehindTheField, ShowsWhereNoOpaqueMeshIs) {
  const Field& f = GetParam();
  World w;
  OffscreenWindow window(w, 200, 300);
  ASSERT_TRUE(window.ok()) << window.error();
  window.lookFrom({0.0f, 20.0f, 0.0f});
  w.createObject("Floor").addComponent<MeshRenderer>(
      MeshKind::Plane, Vec3(f.floorSize, 1, f.floorSize),
      std::vector<Material>{Material::lit("floor", hexColour(0x3050A0, f.floorAlpha), 0.0f)});
  const Bitmap shot = window.frame();
  const Vec3 top = pixelAt(shot, {1.0f, 299.0f}), bottom = pixelAt(shot, {1.0f, 0.0f});
  const Vec3 middle = pixelAt(shot, {100.0f, 150.0f});
  if (f.skyAtTheCorners) {
    EXPECT_LT(glm::distance(top, kSkyTop), 0.02f);
    EXPECT_LT(glm::distance(bottom, kSkyBottom), 0.02f);
  } else if (f.floorAlpha < 1.0f) {
    EXPECT_GT(glm::distance(top, bottom), 0.03f);  // the gradient shows through
  } else {
    EXPECT_LT(glm::distance(top, bottom), 0.01f);  // one flat floor, no sky over it
    EXPECT_GT(glm::distance(top, kSkyTop), 0.2f);
  }
  EXPECT_GT(glm::distance(middle, kSkyTop), 0.1f);  // the floor itself is drawn
  EXPECT_GT(glm::distance(middle, kSkyBottom), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Fields, SkyBehindTheField,
                         ::testing::Values(Field{"SmallFloor", 4.0f, 1.0f, true},
                                           Field{"FloorOverTheScreen", 80.0f, 1.0f, false},
                                           Field{"SeeThroughFloorOverTheScreen", 80.0f, 0.5f, false}),
                         [](const ::testing::TestParamInfo<Field>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sky
