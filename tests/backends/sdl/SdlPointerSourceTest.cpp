// The window's finger as the game reads it: drawable pixels from the bottom left, the first
// touch only, and taps quicker than a frame still seen as a press and a release.
#include <gtest/gtest.h>

#include "backends/sdl/SdlPointerSource.h"

namespace sky {
namespace {

// A 540 × 1080 point window drawn at twice the pixels, as on a high-DPI screen.
SdlPointerSource hiDpiSource() {
  SdlPointerSource s;
  s.setSurface(540, 1080, 1080, 2160);
  return s;
}

TEST(SdlPointerSource, MouseIsInDrawablePixelsWithYUp) {
  SdlPointerSource s = hiDpiSource();
  s.mouseMoved(100, 200);
  PointerSample p = s.sample(0);
  EXPECT_FALSE(p.down);
  EXPECT_EQ(p.position, Vec2(200, 2160 - 400));
  s.mouseButton(true, 540, 0);  // top right corner
  p = s.sample(0);
  EXPECT_TRUE(p.down);
  EXPECT_EQ(p.position, Vec2(1080, 2160));
}

TEST(SdlPointerSource, TouchIsInDrawablePixelsWithYUp) {
  SdlPointerSource s = hiDpiSource();
  s.fingerDown(7, 0.25f, 0.75f);
  PointerSample p = s.sample(0);
  EXPECT_TRUE(p.down);
  EXPECT_EQ(p.position, Vec2(270, 540));
  s.fingerMoved(7, 0.5f, 0.5f);
  EXPECT_EQ(s.sample(0).position, Vec2(540, 1080));
}

TEST(SdlPointerSource, OnlyTheFirstFingerCounts) {
  SdlPointerSource s = hiDpiSource();
  s.fingerDown(1, 0.1f, 0.1f);
  s.fingerDown(2, 0.9f, 0.9f);
  s.fingerMoved(2, 0.8f, 0.8f);
  s.fingerUp(2, 0.8f, 0.8f);
  s.mouseButton(false, 10, 10);  // the mouse cannot lift a finger either
  PointerSample p = s.sample(0);
  EXPECT_TRUE(p.down);
  EXPECT_EQ(p.position, Vec2(108, 2160 - 216));
  s.fingerUp(1, 0.1f, 0.1f);
  EXPECT_FALSE(s.sample(0).down);
}

TEST(SdlPointerSource, TapBetweenTwoFramesShowsAsOneFrameDownThenUp) {
  SdlPointerSource s = hiDpiSource();
  s.mouseButton(true, 50, 50);
  s.mouseButton(false, 60, 50);
  PointerSample first = s.sample(0);
  EXPECT_TRUE(first.down);
  EXPECT_EQ(first.position, Vec2(100, 2060));  // where it went down
  PointerSample second = s.sample(0);
  EXPECT_FALSE(second.down);
  EXPECT_EQ(second.position, Vec2(120, 2060));
  EXPECT_FALSE(s.sample(0).down);
}

TEST(SdlPointerSource, QuickLiftAndPressShowsTheRelease) {
  SdlPointerSource s = hiDpiSource();
  s.mouseButton(true, 10, 10);
  ASSERT_TRUE(s.sample(0).down);
  s.mouseButton(false, 10, 10);
  s.mouseButton(true, 20, 20);
  EXPECT_FALSE(s.sample(0).down);
  PointerSample again = s.sample(0);
  EXPECT_TRUE(again.down);
  EXPECT_EQ(again.position, Vec2(40, 2120));
}

TEST(SdlPointerSource, DragReportsTheLatestPosition) {
  SdlPointerSource s = hiDpiSource();
  s.mouseButton(true, 10, 10);
  s.mouseMoved(30, 40);
  PointerSample p = s.sample(0);
  EXPECT_TRUE(p.down);
  EXPECT_EQ(p.position, Vec2(60, 2080));  // the press and this frame's move in one sample
}

}  // namespace
}  // namespace sky
