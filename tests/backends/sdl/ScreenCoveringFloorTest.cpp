// A floor that covers the screen is drawn without clearing the colour first and after the
// meshes standing on it; the picture must be the one the plain way gives (colour cleared,
// sky under everything, floor first), whatever the last frame left in the buffer. A floor
// that leaves part of the screen bare must not be taken for one that covers it.
#include <gtest/gtest.h>

#include <cstring>

#include "OffscreenWindow.h"
#include "engine/render/Colour.h"
#include "engine/render/MeshRenderer.h"

namespace sky {
namespace {

using testing::OffscreenWindow;
using testing::pixelAt;

class ScreenCoveringFloor : public ::testing::TestWithParam<float> {};  // the floor's size

TEST_P(ScreenCoveringFloor, DrawsThePlainWaysPictureWhateverTheBufferHeld) {
  World w;
  OffscreenWindow window(w, 200, 300);
  ASSERT_TRUE(window.ok()) << window.error();
  window.lookFrom({0.0f, 20.0f, -6.0f});
  auto floor = [&](const char* name, std::uint32_t colour, float size) -> GameObject& {
    GameObject& o = w.createObject(name);
    o.addComponent<MeshRenderer>(MeshKind::Plane, Vec3(size, 1, size),
                                 std::vector<Material>{Material::lit("floor", hexColour(colour, 1.0f), 0.0f)});
    return o;
  };
  // Drawn first and then hidden: its red stays in the colour buffer for the next frames.
  GameObject& red = floor("Red", 0xE02020, 80.0f);
  window.frame(2);
  red.setActive(false);
  floor("Floor", 0x3050A0, GetParam());
  GameObject& box = w.createObject("Box");
  box.addComponent<MeshRenderer>(MeshKind::Box, Vec3(3, 3, 3),
                                 std::vector<Material>{Material::lit("box", hexColour(0xF0D040, 1.0f), 0.5f)});
  box.transform().setPosition({0.0f, 1.5f, 0.0f});

  const Bitmap now = window.frame();
  window.renderer().setSkyUnderEverything(true);
  const Bitmap plain = window.frame();
  ASSERT_EQ(now.rgba.size(), plain.rgba.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i + 3 < now.rgba.size(); i += 4) differing += std::memcmp(&now.rgba[i], &plain.rgba[i], 4) != 0;
  EXPECT_EQ(differing, 0u);
  // The box stands in the middle, over the floor drawn after it; no red anywhere.
  const Vec3 middle = pixelAt(now, {100.0f, 150.0f}), corner = pixelAt(now, {1.0f, 1.0f});
  EXPECT_GT(middle.x, 0.5f);
  EXPECT_GT(corner.z, corner.x + 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Floors, ScreenCoveringFloor, ::testing::Values(80.0f, 12.0f),
                         [](const ::testing::TestParamInfo<float>& i) { return i.param > 40.0f ? "Covering" : "Small"; });

}  // namespace
}  // namespace sky
