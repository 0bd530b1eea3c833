// The camera's conventions: it looks along its forward (+z) with OpenGL's view
// space behind it, screen pixels from the bottom left, and rays through pixels
// that match what projection() and view() draw.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace sky {
namespace {

// The game's camera: 20 units above the field looking straight down, +z at the top
// of a 540 × 1080 screen, 60° high. At the field (20 ahead) the screen shows
// 20 tan 30° = 11.547 units up and down from the middle and half that, 5.774, across.
Camera& lookingDown(World& w) {
  GameObject& eye = w.createObject("Main Camera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({0, 20, 0});
  eye.transform().setEulerAngles({90, 0, 0});
  return eye.addComponent<Camera>();
}

Vec3 onTheField(const Ray& ray) { return ray.getPoint(-ray.origin.y / ray.direction.y); }

struct PixelCase {
  Vec2 pixel;
  Vec3 field;  // where the pixel's ray meets y = 0
};

TEST(Camera, ScreenPointsLookingDownMeetTheFieldWhereHandWorkSays) {
  World w;
  const Camera& camera = lookingDown(w);
  for (const PixelCase& c : {PixelCase{{270, 540}, {0, 0, 0}}, PixelCase{{405, 810}, {2.88675f, 0, 5.7735f}},
                             PixelCase{{540, 1080}, {5.7735f, 0, 11.547f}}, PixelCase{{0, 0}, {-5.7735f, 0, -11.547f}},
                             PixelCase{{135, 810}, {-2.88675f, 0, 5.7735f}}}) {
    SCOPED_TRACE(testing::Message() << c.pixel.x << ", " << c.pixel.y);
    const Ray ray = camera.screenPointToRay(c.pixel);
    EXPECT_NEAR(glm::distance(onTheField(ray), c.field), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(camera.worldToScreenPoint(c.field), c.pixel), 0.0f, 0.05f);
  }
}

TEST(Camera, ARayStartsOnTheNearPlaneAndHasUnitLength) {
  World w;
  const Camera& camera = lookingDown(w);
  // Pixel (405, 810) is half way up and half way right: one unit ahead it is
  // (0.5 × 0.5 × tan 30°, 0.5 × tan 30°, 1) = (0.1443, 0.2887, 1) in the camera's axes.
  const Ray ray = camera.screenPointToRay({405, 810});
  EXPECT_NEAR(glm::distance(ray.origin, Vec3(0.0433013f, 19.7f, 0.0866025f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(ray.direction, Vec3(0.137361f, -0.951662f, 0.274721f)), 0.0f, 1e-5f);
}

TEST(Camera, PointsAboveTheFieldShowNearerTheEdges) {
  World w;
  const Camera& camera = lookingDown(w);
  // 10 units below the camera the screen spans 5.774 up and 2.887 across from the middle.
  EXPECT_NEAR(glm::distance(camera.worldToScreenPoint({2.88675f, 10, 5.7735f}), Vec2(540, 1080)), 0.0f, 0.05f);
  EXPECT_NEAR(camera.depthOf({7, 10, -3}), 10.0f, 1e-5f);
}

TEST(Camera, ScreenSizeSetsTheWidthSeen) {
  World w;
  Camera& camera = lookingDown(w);
  camera.setScreenSize(1080, 1080);
  EXPECT_NEAR(glm::distance(onTheField(camera.screenPointToRay({1080, 1080})), Vec3(11.547f, 0, 11.547f)), 0.0f, 1e-3f);
}

TEST(Camera, ViewSpaceHasTheCameraLookingDownMinusZ) {
  World w;
  const Camera& down = lookingDown(w);
  const Mat4 view = down.view();
  EXPECT_NEAR(glm::distance(Vec3(view * Vec4(0, 0, 0, 1)), Vec3(0, 0, -20)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(Vec3(view * Vec4(1, 0, 0, 1)), Vec3(1, 0, -20)), 0.0f, 1e-4f);  // right
  EXPECT_NEAR(glm::distance(Vec3(view * Vec4(0, 0, 1, 1)), Vec3(0, 1, -20)), 0.0f, 1e-4f);  // up the screen

  // Any pose: ahead is -z, the object's up is +y, its right is +x.
  GameObject& o = w.createObject("tilted");
  o.transform().setPosition({1, 2, 3});
  o.transform().setEulerAngles({30, 45, 10});
  const Camera& tilted = o.addComponent<Camera>();
  const Transform& t = o.transform();
  const Mat4 v = tilted.view();
  EXPECT_NEAR(glm::distance(Vec3(v * Vec4(t.position() + t.forward() * 5.0f, 1)), Vec3(0, 0, -5)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(Vec3(v * Vec4(t.position() + t.up() * 2.0f, 1)), Vec3(0, 2, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(Vec3(v * Vec4(t.position() + t.right() * 3.0f, 1)), Vec3(3, 0, 0)), 0.0f, 1e-4f);
  // The projection keeps a point straight ahead in the middle, inside the depth range.
  const Vec4 clip = tilted.projection() * Vec4(0, 0, -5, 1);
  EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-6f);
  EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-6f);
  EXPECT_GT(clip.z / clip.w, -1.0f);
  EXPECT_LT(clip.z / clip.w, 1.0f);
}

TEST(Camera, TheRayThroughAPointsScreenPlacePassesThroughThePoint) {
  World w;
  GameObject& o = w.createObject("tilted");
  o.transform().setPosition({2, 15, -6});
  o.transform().setEulerAngles({60, 20, 5});
  Camera& camera = o.addComponent<Camera>(CameraDef{.fieldOfView = 45});
  camera.setScreenSize(720, 1280);
  for (const Vec3& p : {Vec3(0, 0, 0), Vec3(4, 1, 2), Vec3(-3, 0.5f, -1), Vec3(6, -2, 8)}) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << ", " << p.z);
    ASSERT_GT(camera.depthOf(p), 0.0f);
    const Ray ray = camera.screenPointToRay(camera.worldToScreenPoint(p));
    const Vec3 toP = p - ray.origin;
    const float along = glm::dot(toP, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_NEAR(glm::length(toP - ray.direction * along), 0.0f, 1e-3f);
  }
}

TEST(Camera, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  World w;
  w.createObject("untagged").addComponent<Camera>();
  GameObject& hidden = w.createObject("hidden");
  hidden.setTag("MainCamera");
  hidden.setActive(false);
  hidden.addComponent<Camera>();
  GameObject& off = w.createObject("off");
  off.setTag("MainCamera");
  off.addComponent<Camera>().setEnabled(false);
  GameObject& eye = w.createObject("eye");
  eye.setTag("MainCamera");
  Camera& camera = eye.addComponent<Camera>();

  EXPECT_EQ(Camera::main(w), &camera);
  camera.setEnabled(false);
  EXPECT_EQ(Camera::main(w), nullptr);
  hidden.setActive(true);
  EXPECT_EQ(Camera::main(w), hidden.getComponent<Camera>());
}

}  // namespace
}  // namespace sky
