// Soft ground shadows: the floor darkens below whatever casts one, less the higher it flies,
// and not at all below what does not cast one.
#include <gtest/gtest.h>

#include "OffscreenWindow.h"
#include "engine/render/Colour.h"
#include "engine/render/MeshRenderer.h"

namespace sky {
namespace {

using testing::OffscreenWindow;

TEST(GroundShadow, DarkensTheFloorBelowLessTheHigherItFlies) {
  World w;
  OffscreenWindow window(w, 400, 400);
  ASSERT_TRUE(window.ok()) << window.error();
  window.lookFrom({0.0f, 30.0f, 0.0f});
  w.createObject("Floor").addComponent<MeshRenderer>(
      MeshKind::Plane, Vec3(60, 1, 60), std::vector<Material>{Material::lit("floor", hexColour(0xE0E0E0), 0.0f)});

  // Casters that are not drawn themselves (fully clear), so the shadow below them shows.
  struct Caster {
    float x, height;
    bool casts;
  } casters[] = {{-9.0f, 0.5f, true}, {-3.0f, 3.0f, true}, {3.0f, 7.0f, true}, {9.0f, 0.5f, false}};
  for (const Caster& c : casters) {
    GameObject& o = w.createObject("Caster");
    o.transform().setPosition({c.x, c.height, 0.0f});
    o.addComponent<MeshRenderer>(MeshKind::Box, Vec3(2.0f, 0.2f, 2.0f),
                                 std::vector<Material>{Material::lit("clear", hexColour(0xFF0000, 0.0f))})
        .setCastShadow(c.casts);
  }
  const Bitmap shot = window.frame();
  const Camera& camera = *Camera::main(w);
  auto groundBelow = [&](float x) {
    return testing::brightness(testing::pixelAt(shot, camera.worldToScreenPoint({x, 0.0f, 0.0f})));
  };
  const float open = testing::brightness(testing::pixelAt(shot, camera.worldToScreenPoint({0.0f, 0.0f, 8.0f})));
  EXPECT_EQ(window.renderer().stats().shadows, 3);
  EXPECT_LT(groundBelow(-9.0f), open - 0.15f);
  EXPECT_LT(groundBelow(-9.0f), groundBelow(-3.0f));
  EXPECT_LT(groundBelow(-3.0f), groundBelow(3.0f));
  EXPECT_LT(groundBelow(3.0f), open - 0.02f);
  EXPECT_NEAR(groundBelow(9.0f), open, 0.01f);
}

}  // namespace
}  // namespace sky
