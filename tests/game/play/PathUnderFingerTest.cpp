// The drawn path lies under the finger: a point taken where the finger's ray crosses the
// drawing height shows, through the perspective camera, where the finger is, also near the
// field's corners, where a point raised straight up from the floor would show farther out.
#include "game/support/GameFixture.h"

#include "engine/ui/EventSystem.h"
#include "game/levels/LevelInfo.h"
#include "game/play/PlaneMove.h"

namespace sky {
namespace {

struct Screen {
  int w, h;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.w << "x" << s.h; }

class PathUnderFinger : public testing::GameFixture, public ::testing::WithParamInterface<Screen> {};

TEST_P(PathUnderFinger, PointsAtTheCentreAndTheCornersShowUnderThePointer) {
  world.events().setScreenSize(GetParam().w, GetParam().h);
  playLevel(1);  // the red plane low in the middle, its strip high in the middle
  run.runFrames(2);
  GameObject* red = world.findWithTag("Red");
  ASSERT_NE(red, nullptr);
  const PlaneMove& path = *red->getComponent<PlaneMove>();
  Vec2 half{0.0f};
  for (GameObject* o : world.roots())
    if (const LevelInfo* level = o->getComponent<LevelInfo>()) half = level->fieldSize * 0.5f;
  ASSERT_GT(half.x, 0.0f);

  // One held stroke: each jump of the finger adds one point, where the finger now is.
  finger.down(now() + 0.01, screenOf(red->transform().position()));
  run.runFrames(3);
  const Vec2 spots[] = {{0, 0}, {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  for (const Vec2& spot : spots) {
    const Vec2 pointer = screenOf({spot.x, 0.0f, spot.y});  // the field's floor, as the player sees it
    finger.moveTo(now() + 0.01, pointer);
    run.runFrames(3);
    ASSERT_TRUE(world.events().raycastAll(pointer).empty()) << "the interface covers " << spot.x << ", " << spot.y;
    ASSERT_FALSE(path.isDone);
    ASSERT_FALSE(path.paintPos.empty());
    const Vec3 drawn = path.paintPos.back();
    EXPECT_FLOAT_EQ(drawn.y, 1.5f);  // the drawing height
    EXPECT_LE(glm::distance(screenOf(drawn), pointer), 2.0f)
        << "at " << spot.x << ", " << spot.y << " the point shows at " << screenOf(drawn).x << ", "
        << screenOf(drawn).y << ", the pointer at " << pointer.x << ", " << pointer.y;
  }
  EXPECT_EQ(path.paintPos.size(), 1u + std::size(spots));  // the touch's point and one a spot
}

INSTANTIATE_TEST_SUITE_P(Screens, PathUnderFinger, ::testing::Values(Screen{720, 1280}, Screen{1080, 2400}, Screen{1280, 720}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace sky
