// The renderer drawing the fixture field: every plane's colour where the camera puts it,
// the strips, the drawn path, the pillar's slot-2 look, the interface on top, and the
// same picture from one frame to the next.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "OffscreenWindow.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/render/ParticleEffect.h"
#include "game/look/Palette.h"
#include "support/RenderFixture.h"

namespace sky {
namespace {

using testing::OffscreenWindow;
using testing::pixelAt;

struct Named {
  const char* name;
  Vec4 colour;
};

// Every flat colour of the fixture a pixel may show; a probe must come out nearest the expected one.
const std::array<Named, 10> kPalette{{{"Red", palette::kRed},
                                     {"Blue", palette::kBlue},
                                     {"Green", palette::kGreen},
                                     {"Yellow", palette::kYellow},
                                     {"floor", hexColour(0x9EDDE6)},
                                     {"shadow", hexColour(0x62979F)},  // floor under a plane's shadow
                                     {"line", hexColour(0xFF6B6B)},
                                     {"white", hexColour(0xFFFFFF)},
                                     {"danger", hexColour(0xFF5E3A)},
                                     {"grey", hexColour(0xB8BEC8)}}};

std::string nearest(const Vec3& pixel) {
  const Named* best = &kPalette[0];
  for (const Named& n : kPalette)
    if (glm::distance(pixel, Vec3(n.colour)) < glm::distance(pixel, Vec3(best->colour))) best = &n;
  return best->name;
}

class RenderFixtureTest : public ::testing::TestWithParam<std::array<int, 2>> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<OffscreenWindow>(world_, GetParam()[0], GetParam()[1]);
    ASSERT_TRUE(window_->ok()) << window_->error();
    fixture_ = RenderFixture::build(world_);
    window_->renderer().setTextSource(&text_);
    shot_ = window_->frame(3);
  }
  Vec2 onScreen(const Vec3& world) { return Camera::main(world_)->worldToScreenPoint(world); }

  World world_;
  TextRasterizer text_;
  std::unique_ptr<OffscreenWindow> window_;
  RenderFixture fixture_;
  Bitmap shot_;
};

TEST_P(RenderFixtureTest, DrawsAFullPictureThroughTheMainCamera) {
  // Kept beside the test binary, to look at when a probe below fails.
  Screenshot::writePng(shot_, testing::besideTestBinary("RenderFixture-" + std::to_string(shot_.width) + "x" +
                                                       std::to_string(shot_.height) + ".png"));
  EXPECT_TRUE(window_->renderer().stats().camera);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < shot_.rgba.size(); i += 4 * 97)
    colours.insert(shot_.rgba[i] << 16 | shot_.rgba[i + 1] << 8 | shot_.rgba[i + 2]);
  EXPECT_GT(colours.size(), 40u);  // shading, shadows, strips and labels: far from one flat fill
  EXPECT_EQ(nearest(pixelAt(shot_, onScreen({1.4f, 0.0f, 4.2f}))), "floor");
}

TEST_P(RenderFixtureTest, EachPlaneShowsItsColourWhereTheCameraPutsIt) {
  for (const RenderFixture::Plane& p : fixture_.planes) {
    const Vec2 at = onScreen(p.position);
    EXPECT_EQ(nearest(pixelAt(shot_, at)), p.colour) << "at " << at.x << ", " << at.y;
    // Away from the plane the floor shows again: the colour is the plane's, not a wash.
    EXPECT_NE(nearest(pixelAt(shot_, onScreen(p.position + Vec3(0.0f, -1.5f, -2.2f)))), p.colour);
  }
}

TEST_P(RenderFixtureTest, EachStripShowsItsColour) {
  for (const RenderFixture::Strip& s : fixture_.strips)
    EXPECT_EQ(nearest(pixelAt(shot_, onScreen(s.position + Vec3(0.45f, 0.0f, 0.6f)))), s.colour) << s.colour;
}

TEST_P(RenderFixtureTest, TheDrawnPathShowsWhereItRuns) {
  EXPECT_EQ(nearest(pixelAt(shot_, onScreen(fixture_.linePoint))), "line");
  // Half a unit to the side of a 0.4-wide ribbon is floor again.
  EXPECT_EQ(nearest(pixelAt(shot_, onScreen(fixture_.linePoint + Vec3(0.6f, 0.0f, 0.0f)))), "floor");
}

TEST_P(RenderFixtureTest, PillarShowsTheMaterialCopiedIntoSlotTwo) {
  GameObject* pillar = world_.find("Pillar");
  ASSERT_TRUE(pillar);
  EXPECT_EQ(nearest(pixelAt(shot_, onScreen(pillar->transform().position() + Vec3(0.0f, 0.9f, 0.0f)))), "danger");
}

TEST_P(RenderFixtureTest, InterfaceIsDrawnOverTheField) {
  const Vec2 screen{static_cast<float>(window_->width()), static_cast<float>(window_->height())};
  const Vec2 centre = fixture_.buttonCentre * screen.x;  // the canvas scales with the width
  const Vec3 button = Vec3(fixture_.buttonColour);
  // The label "Redo" sits in the middle of the button, so probe beside it.
  EXPECT_LT(glm::distance(pixelAt(shot_, centre + Vec2(0.15f * screen.x, 0.0f)), button), 0.05f);
  int white = 0;
  for (float dx = -0.1f; dx <= 0.1f; dx += 0.004f)
    for (float dy = -0.02f; dy <= 0.02f; dy += 0.004f)
      if (testing::brightness(pixelAt(shot_, centre + Vec2(dx, dy) * screen.x)) > 0.95f) ++white;
  EXPECT_GT(white, 10) << "the button's label is missing";
  EXPECT_GT(window_->renderer().stats().interface, 8);
}

TEST_P(RenderFixtureTest, StillSceneGivesTheSamePictureEveryFrame) {
  for (ParticleEffect* fx : world_.find("Landing")->getComponents<ParticleEffect>()) fx->stop();
  const Bitmap a = window_->frame();
  const Bitmap b = window_->frame();
  ASSERT_EQ(a.rgba.size(), b.rgba.size());
  EXPECT_TRUE(a.rgba == b.rgba);
}

TEST_P(RenderFixtureTest, CrashEffectsShowAroundThePlane) {
  for (ParticleEffect* fx : world_.find("Landing")->getComponents<ParticleEffect>()) fx->stop();
  const Bitmap before = window_->frame();
  GameObject* blue = fixture_.planes[1].object;
  std::size_t live = 0;
  auto burst = [&](ParticleKind kind, const Vec4& colour) {
    auto& fx = world_.createObject("Boom", blue).addComponent<ParticleEffect>(kind, colour);
    fx.play();
    live += fx.particles().size();
  };
  burst(ParticleKind::Spark, hexColour(0xFFB347));
  burst(ParticleKind::Debris, palette::kBlue);
  burst(ParticleKind::Smoke, hexColour(0xEEF2F5, 0.9f));
  const Bitmap after = window_->frame(24);  // 0.4 s on
  Screenshot::writePng(after, testing::besideTestBinary("RenderFixture-crash-" + std::to_string(after.width) + "x" +
                                                       std::to_string(after.height) + ".png"));
  EXPECT_GT(window_->renderer().stats().particles, 0);
  EXPECT_LE(static_cast<std::size_t>(window_->renderer().stats().particles), live);

  // Pixels that changed within two units of the plane, and far from it.
  const Vec2 centre = onScreen(fixture_.planes[1].position);
  const float reach = glm::distance(centre, onScreen(fixture_.planes[1].position + Vec3(2.0f, 0.0f, 0.0f)));
  int near = 0, far = 0;
  for (int y = 0; y < after.height; y += 2)
    for (int x = 0; x < after.width; x += 2) {
      const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
      if (glm::distance(pixelAt(before, p), pixelAt(after, p)) < 0.1f) continue;
      (glm::distance(p, centre) < reach ? near : far) += 1;
    }
  EXPECT_GT(near, 100);
  EXPECT_LT(far, near / 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderFixtureTest,
                         ::testing::Values(std::array<int, 2>{540, 1080}, std::array<int, 2>{400, 640}),
                         [](const auto& info) { return std::to_string(info.param[0]) + "x" + std::to_string(info.param[1]); });

}  // namespace
}  // namespace sky
