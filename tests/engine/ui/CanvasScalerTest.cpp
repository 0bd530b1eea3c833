// The scale from a reference resolution: width, height, and the log-space blend between.
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

namespace sky {
namespace {

struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class CanvasScalerCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerCases, ScaleForScreen) {
  const ScaleCase& c = GetParam();
  CanvasScaler s;
  s.setReferenceResolution({1080, 1920});
  s.setMatchWidthOrHeight(c.match);
  EXPECT_NEAR(s.scaleFor(c.screen), c.scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerCases,
    ::testing::Values(ScaleCase{"ReferenceScreen", {1080, 1920}, 0.3f, 1.0f},
                      ScaleCase{"HalfSizeByWidth", {540, 1080}, 0.0f, 0.5f},
                      ScaleCase{"HalfSizeByHeight", {540, 1080}, 1.0f, 0.5625f},
                      // A blend of 0.5 is the geometric mean: sqrt(0.5 * 0.5625).
                      ScaleCase{"HalfSizeBlended", {540, 1080}, 0.5f, 0.530330f},
                      // Twice as wide, same height: sqrt(2 * 1), not the mean 1.5.
                      ScaleCase{"WideBlended", {2160, 1920}, 0.5f, 1.414214f},
                      ScaleCase{"TallPhoneByWidth", {1440, 3200}, 0.0f, 1.333333f},
                      ScaleCase{"TallPhoneByHeight", {1440, 3200}, 1.0f, 1.666667f},
                      // Weights outside 0..1 are clamped.
                      ScaleCase{"MatchAboveOne", {540, 1080}, 7.0f, 0.5625f}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(CanvasScaler, ConstantPixelSizeIgnoresTheScreen) {
  CanvasScaler s;
  s.setMode(CanvasScaler::Mode::ConstantPixelSize);
  s.setScaleFactor(2.0f);
  EXPECT_FLOAT_EQ(s.scaleFor({540, 1080}), 2.0f);
  EXPECT_FLOAT_EQ(s.scaleFor({4000, 100}), 2.0f);
}

// The canvas is the screen in canvas units, and follows screen and weight changes at once.
TEST(CanvasScaler, CanvasIsTheScreenInCanvasUnits) {
  World w;
  auto& canvas = w.createObject("Canvas").addComponent<UiCanvas>();
  canvas.scaler().setReferenceResolution({1080, 1920});
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);  // the default 540 x 1080 screen, matched by width
  EXPECT_EQ(canvas.size(), Vec2(1080, 2160));
  w.events().setScreenSize(1080, 2400);
  canvas.scaler().setMatchWidthOrHeight(1.0f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.25f);
  EXPECT_EQ(canvas.size(), Vec2(864, 1920));
}

}  // namespace
}  // namespace sky
