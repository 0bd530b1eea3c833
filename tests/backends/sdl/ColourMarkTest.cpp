// The colour-blind-safe marks drawn on a real level: every plane, in every skin, and every
// strip shows its colour's shape where it stands. Probes inside the shape must show the white
// fill and probes just outside its outline must not, so a mark in the wrong shape (or none,
// or one hidden under another part) fails.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "OffscreenWindow.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelBuilder.h"
#include "game/play/AllPlaneWin.h"
#include "game/state/SaveData.h"

namespace sky {
namespace {

using testing::OffscreenWindow;
using testing::pixelAt;

// A probe in the fill's own extents: x across and z along, each from -0.5 to 0.5.
struct Probe {
  float x, z;
};
struct ShapeProbes {
  const char* colour;
  std::vector<Probe> inside, outside;
};

// The shape each colour must show (red triangle, blue circle, green square, yellow diamond) as
// probes; every "outside" list holds a point that some other shape covers.
const std::array<ShapeProbes, 4> kProbes{{
    {"Red", {{0, 0}, {0, 0.3f}, {-0.3f, -0.35f}, {0.3f, -0.35f}}, {{-0.3f, 0.3f}, {0.3f, 0.3f}}},
    {"Blue", {{0, 0}, {0.38f, 0}, {-0.38f, 0}, {0, -0.38f}, {0.3f, 0.3f}}, {{0.42f, 0.42f}, {-0.42f, -0.42f}}},
    {"Green", {{0.38f, 0.38f}, {-0.38f, 0.38f}, {0.38f, -0.38f}, {-0.38f, -0.38f}}, {{0.62f, 0}, {0, 0.62f}}},
    {"Yellow", {{0, 0.36f}, {0, -0.36f}, {0.2f, 0}, {-0.2f, 0}}, {{0.35f, 0.35f}, {0.3f, -0.3f}, {-0.35f, 0.35f}}},
}};

const ShapeProbes& probesOf(const std::string& colour) {
  for (const ShapeProbes& p : kProbes)
    if (p.colour == colour) return p;
  throw std::logic_error("no probes");
}

bool white(const Vec3& c) { return std::min({c.r, c.g, c.b}) > 0.75f; }

LevelData fourPlanes() {
  LevelData level;
  level.fieldSize = {12.0f, 22.0f};
  const char* colours[] = {"Red", "Blue", "Green", "Yellow"};
  const Vec2 planes[] = {{-1.7f, 4.2f}, {1.7f, 4.2f}, {-1.7f, 1.0f}, {1.7f, 1.0f}};
  for (int i = 0; i < 4; ++i) {
    level.planes.push_back({colours[i], planes[i], 0.0f});
    level.tarmacs.push_back({colours[i], {-2.4f + 1.6f * static_cast<float>(i), -3.6f}, {1.4f, 3.0f}, 0.0f});
  }
  return level;
}

class ColourMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveData::ResetForNewRun();
    window_ = std::make_unique<OffscreenWindow>(world_, 1080, 2160);
    ASSERT_TRUE(window_->ok()) << window_->error();
    GameObject& cam = world_.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>(CameraDef{60.0f, 0.3f, 200.0f, {1080.0f, 2160.0f}});
    cam.transform().setPosition({0.0f, 12.0f, 0.0f});
    cam.transform().setRotation(lookRotation({0, -1, 0}, {0, 0, 1}));  // as the level scene looks
    level_ = fourPlanes();
    root_ = &world_.createObject("Level");
    buildLevel(*root_, level_);
  }
  void TearDown() override { SaveData::ResetForNewRun(); }

  // Checks the mark `name` below `owner`: its colour's shape, near `where` (ground x, z).
  void expectMark(const GameObject& owner, const std::string& name, const std::string& colour, const Vec2& where,
                  float reach, const Bitmap& shot, const std::string& what) {
    const GameObject* mark = owner.findChild(name);
    if (!mark)
      for (const MeshRenderer* r : owner.getComponentsInChildren<MeshRenderer>())
        if (r->gameObject().name() == name) mark = &r->gameObject();
    ASSERT_TRUE(mark) << what << ": no " << name;
    const GameObject* fill = mark->findChild("Fill");
    ASSERT_TRUE(fill) << what;
    const Vec3 at = fill->transform().position();
    EXPECT_LT(glm::distance(Vec2(at.x, at.z), where), reach) << what << ": the mark is away from its owner";
    const Vec3 size = fill->getComponent<MeshRenderer>()->size();
    const Camera& camera = *Camera::main(world_);
    auto pixel = [&](const Probe& p) {
      return pixelAt(shot, camera.worldToScreenPoint(fill->transform().transformPoint({p.x * size.x, 0, p.z * size.z})));
    };
    const ShapeProbes& probes = probesOf(colour);
    for (const Probe& p : probes.inside)
      EXPECT_TRUE(white(pixel(p))) << what << " " << name << ": inside the shape at " << p.x << ", " << p.z;
    for (const Probe& p : probes.outside)
      EXPECT_FALSE(white(pixel(p))) << what << " " << name << ": outside the shape at " << p.x << ", " << p.z;
  }

  World world_;
  std::unique_ptr<OffscreenWindow> window_;
  LevelData level_;
  GameObject* root_ = nullptr;
};

TEST_F(ColourMarks, EveryStripShowsItsColoursShape) {
  const Bitmap shot = window_->frame(2);
  Screenshot::writePng(shot, testing::besideTestBinary("ColourMarks-strips.png"));
  GameObject* tarmacs = root_->findChild("Tarmacs");
  ASSERT_TRUE(tarmacs);
  for (const LevelTarmac& t : level_.tarmacs) {
    GameObject* strip = tarmacs->findChild(t.colour);
    ASSERT_TRUE(strip) << t.colour;
    expectMark(*strip, "Colour mark", t.colour, t.position, t.size.y * 0.5f, shot, t.colour + " strip");
  }
}

TEST_F(ColourMarks, EveryPlaneShowsItsColoursShapeOnBothWingsInEverySkin) {
  window_->frame();
  ASSERT_TRUE(AllPlaneWin::JudgeInHere);
  for (int skin = 0; skin < kSkinCount; ++skin) {
    AllPlaneWin::JudgeInHere->ChangePlane(skin);
    const Bitmap shot = window_->frame();
    for (const LevelPlane& p : level_.planes) {
      const GameObject* slot = root_->findChild("Planes/" + p.colour + " slot");
      ASSERT_TRUE(slot) << p.colour;
      const GameObject* plane = slot->child(skin);
      ASSERT_TRUE(plane && plane->activeInHierarchy()) << p.colour << " skin " << skin;
      const std::string what = p.colour + " plane in skin " + std::to_string(skin);
      for (const char* side : {"Left colour mark", "Right colour mark"})
        expectMark(*plane, side, p.colour, p.position, 1.6f, shot, what);
    }
    // Kept beside the test binary, to look at when a probe fails.
    if (HasFailure()) Screenshot::writePng(shot, testing::besideTestBinary("ColourMarks-skin" + std::to_string(skin) + ".png"));
  }
}

}  // namespace
}  // namespace sky
