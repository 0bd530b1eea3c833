// Overlay cameras: a preview of objects drawn over the interface inside the rectangle of an
// interface item, left out of the main picture, and gone while the item is hidden.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cmath>

#include "OffscreenWindow.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/render/Colour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RenderFixture.h"

namespace sky {
namespace {

using testing::OffscreenWindow;
using testing::pixelAt;

bool magenta(const Vec3& c) { return c.x > 0.5f && c.z > 0.5f && c.y < 0.3f; }
bool green(const Vec3& c) { return c.y > 0.5f && c.x < 0.4f && c.z < 0.5f; }

// The fixture field with an opaque shop panel in the bottom-left corner (`panelX` canvas units
// from the left edge) and, once `addPreview` ran, an overlay camera showing a magenta wall that
// fills its view and a green ball in front of it, inside a rectangle of the panel. The camera
// and its objects stand in the middle of the field, where the main camera sees them.
class OverlayStage {
 public:
  explicit OverlayStage(float panelX) : window_(world_, 540, 1080) {
    if (!window_.ok()) return;
    RenderFixture fixture = RenderFixture::build(world_);
    window_.renderer().setTextSource(&text_);
    for (ParticleEffect* fx : world_.find("Landing")->getComponents<ParticleEffect>()) fx->stop();

    GameObject& panel = world_.createObject("Shop", fixture.canvas);
    RectTransform& p = RectTransform::of(panel);
    p.setAnchors(Vec2(0.0f), Vec2(0.0f));
    p.setPivot(Vec2(0.0f));
    p.setSizeDelta({300.0f, 240.0f});
    p.setAnchoredPosition({panelX, 380.0f});
    panel.addComponent<Image>().setColor(hexColour(0x23395B));
    viewport = &world_.createObject("Preview", &panel);
    RectTransform& v = RectTransform::of(*viewport);
    v.setAnchors(Vec2(0.0f), Vec2(1.0f));
    v.setSizeDelta({-40.0f, -40.0f});  // 20 units in from every edge: 260 x 200

    window_.frame(2);  // labels and pictures made
    reference = window_.frame();
    referenceMeshes = window_.renderer().stats().meshes;
  }

  bool ok() const { return window_.ok(); }
  const std::string& error() const { return window_.error(); }
  GlRenderer::Stats stats() { return window_.renderer().stats(); }
  Bitmap frame() { return window_.frame(); }

  void addPreview() {
    GameObject& cam = world_.createObject("ShopCamera");
    cam.transform().setPosition({0.0f, 3.0f, -3.0f});  // looking along +z, over the field
    camera = &cam.addComponent<Camera>(CameraDef{40.0f, 0.3f, 100.0f, {540.0f, 1080.0f}});
    camera->setOverlay(viewport);
    GameObject& model = world_.createObject("ShopPlaneModel", &cam);
    // Far enough that the field's depth left under the panel would hide it.
    GameObject& wall = world_.createObject("Wall", &model);
    wall.transform().setLocalPosition({0.0f, 0.0f, 30.0f});
    wall.addComponent<MeshRenderer>(MeshKind::Box, Vec3(40.0f, 40.0f, 0.5f),
                                    std::vector<Material>{Material::lit("wall", hexColour(0xFF22DD), 0.0f)})
        .setCastShadow(true);
    GameObject& ball = world_.createObject("Ball", &model);
    ball.transform().setLocalPosition(kBallAt);
    ball.addComponent<MeshRenderer>(MeshKind::Sphere, Vec3(0.8f),
                                    std::vector<Material>{Material::lit("ball", hexColour(0x22DD44), 0.0f)})
        .setCastShadow(true);
  }

  // An overlay camera with only a burst of yellow sparks in the middle of its view, playing.
  void addSparks() {
    GameObject& cam = world_.createObject("GiftCamera");
    cam.transform().setPosition({0.0f, 3.0f, -3.0f});
    camera = &cam.addComponent<Camera>(CameraDef{40.0f, 0.3f, 100.0f, {540.0f, 1080.0f}});
    camera->setOverlay(viewport);
    GameObject& burst = world_.createObject("Sparks", &cam);
    burst.transform().setLocalPosition({0.0f, 0.0f, 6.0f});
    ParticleEffect& fx = burst.addComponent<ParticleEffect>(ParticleKind::Spark, hexColour(0xFFE000));
    fx.setSpeed(0.0f);  // they stay where they are born, in the middle
    fx.setGravity(0.0f);
    fx.setParticleSize(1.2f);
    fx.setLifetime(5.0f);
    fx.play();
  }

  // The viewport item's rectangle in pixels, and where the ball shows in it.
  Rect viewportRect() { return RectTransform::of(*viewport).screenRect(); }
  Vec2 ballOnScreen() {
    const Rect r = viewportRect();
    camera->setScreenSize(static_cast<int>(std::lround(r.size.x)), static_cast<int>(std::lround(r.size.y)));
    return r.min + camera->worldToScreenPoint(camera->transform().position() + kBallAt);
  }

  // Pixels that differ from the reference picture, outside `except` grown by one pixel.
  static int changedOutside(const Bitmap& a, const Bitmap& b, const Rect& except) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(a.height - 1 - y) + 0.5f};
        if (p.x > except.min.x - 1.0f && p.x < except.max().x + 1.0f && p.y > except.min.y - 1.0f &&
            p.y < except.max().y + 1.0f)
          continue;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++changed;
      }
    return changed;
  }
  static int changed(const Bitmap& a, const Bitmap& b) { return changedOutside(a, b, Rect{Vec2(-10.0f), Vec2(0.0f)}); }

  static constexpr Vec3 kBallAt{1.0f, 0.5f, 4.0f};  // right of centre and up, in the camera's view
  GameObject* viewport = nullptr;
  Camera* camera = nullptr;
  Bitmap reference;  // the field and the panel, before the preview existed
  int referenceMeshes = 0;

 private:
  World world_;
  TextRasterizer text_;
  OffscreenWindow window_;
};

class OverlayCameraTest : public ::testing::TestWithParam<float> {};

// In the corner, and half past the left edge (a panel sliding in).
TEST_P(OverlayCameraTest, PreviewShowsOverThePanelInsideItsItemAndNowhereElse) {
  OverlayStage stage(GetParam());
  ASSERT_TRUE(stage.ok()) << stage.error();
  stage.addPreview();
  const Bitmap shot = stage.frame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  Screenshot::writePng(shot, testing::besideTestBinary("OverlayCamera-" + std::to_string(static_cast<int>(GetParam())) +
                                                      ".png"));
  EXPECT_EQ(stage.stats().overlays, 1);
  EXPECT_EQ(stage.stats().overlayMeshes, 2);
  EXPECT_EQ(stage.stats().meshes, stage.referenceMeshes);  // the main pass left both out

  // The wall fills the visible part of the item, to its edges, over the opaque panel.
  const Rect r = stage.viewportRect();
  const Rect shown = r.intersect(Rect{Vec2(0.0f), Vec2(540.0f, 1080.0f)});
  ASSERT_GT(shown.size.x, 40.0f);
  const Vec2 lo = shown.min + 2.0f, hi = shown.max() - 2.0f;
  for (const Vec2 p : {lo, hi, Vec2(lo.x, hi.y), Vec2(hi.x, lo.y), Vec2(lo.x, shown.center().y)})
    EXPECT_TRUE(magenta(pixelAt(shot, p))) << "at " << p.x << ", " << p.y;
  // The ball where a camera of the item's shape puts it: the picture is neither squashed
  // to the window's shape nor moved when part of the item is off screen.
  const Vec2 ball = stage.ballOnScreen();
  ASSERT_TRUE(shown.contains(ball));
  EXPECT_TRUE(green(pixelAt(shot, ball))) << "at " << ball.x << ", " << ball.y;
  EXPECT_TRUE(magenta(pixelAt(shot, ball + Vec2(0.0f, 25.0f))));

  // Beside the item the panel shows, and everywhere else the picture is the one before the
  // preview existed: the wall and ball, which stand in the main camera's view, are not in it,
  // nor are their shadows.
  EXPECT_FALSE(magenta(pixelAt(shot, Vec2(std::max(r.min.x, 0.0f) + 4.0f, r.min.y - 4.0f))));
  EXPECT_EQ(OverlayStage::changedOutside(shot, stage.reference, r), 0);
}

INSTANTIATE_TEST_SUITE_P(Panel, OverlayCameraTest, ::testing::Values(20.0f, -150.0f),
                         [](const auto& info) { return info.param >= 0.0f ? std::string("InTheCorner") : std::string("HalfOffScreen"); });

TEST(OverlayCamera, HidingTheItemHidesThePreviewAndTheMainPictureStillLeavesItOut) {
  OverlayStage stage(20.0f);
  ASSERT_TRUE(stage.ok()) << stage.error();
  stage.addPreview();
  const Rect r = stage.viewportRect();
  const Vec2 inside = r.min + 4.0f;

  stage.viewport->setActive(false);
  Bitmap shot = stage.frame();
  EXPECT_EQ(stage.stats().overlays, 0);
  EXPECT_EQ(stage.stats().meshes, stage.referenceMeshes);
  EXPECT_EQ(OverlayStage::changed(shot, stage.reference), 0);

  stage.viewport->setActive(true);
  shot = stage.frame();
  EXPECT_EQ(stage.stats().overlays, 1);
  EXPECT_TRUE(magenta(pixelAt(shot, inside)));

  // A camera whose item is gone keeps its objects to itself and shows nothing.
  stage.viewport->world().destroy(*stage.viewport);
  shot = stage.frame();
  ASSERT_EQ(stage.camera->overlayViewport(), nullptr);
  EXPECT_EQ(stage.stats().overlays, 0);
  EXPECT_EQ(stage.stats().meshes, stage.referenceMeshes);
  EXPECT_EQ(OverlayStage::changed(shot, stage.reference), 0);
}

// The gift panel's sparks: particle effects below an overlay camera show over the panel
// inside its item, and not in the main picture.
TEST(OverlayCamera, ParticlesBelowItShowInsideTheItemOnly) {
  OverlayStage stage(20.0f);
  ASSERT_TRUE(stage.ok()) << stage.error();
  stage.addSparks();
  const Bitmap shot = stage.frame();
  EXPECT_EQ(stage.stats().overlays, 1);
  EXPECT_GT(stage.stats().particles, 0);
  const Rect r = stage.viewportRect();
  const Vec3 middle = pixelAt(shot, r.center());
  EXPECT_TRUE(middle.x > 0.7f && middle.y > 0.6f && middle.z < 0.4f) << middle.x << " " << middle.y << " " << middle.z;
  EXPECT_EQ(OverlayStage::changedOutside(shot, stage.reference, r), 0);
}

}  // namespace
}  // namespace sky
