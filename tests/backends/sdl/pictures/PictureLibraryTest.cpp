// Pictures by name: every one the game asks for is drawn, each its own, at its
// own size or a chosen one, kept once drawn; unknown names draw nothing. The library
// is given the game's skin looks, as the program gives them.
#include "backends/sdl/pictures/PictureLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "game/look/Icons.h"
#include "game/look/SkinLook.h"

namespace sky {
namespace {

std::size_t inkedPixels(const Bitmap& b) {
  std::size_t n = 0;
  for (std::size_t i = 3; i < b.rgba.size(); i += 4) n += b.rgba[i] > 0;
  return n;
}

TEST(PictureLibrary, EveryNameGivesAPictureOfItsOwnSizeWithInkAndClearCorners) {
  PictureLibrary pictures{skinLooks(), gameIcons()};
  for (const std::string& name : pictures.names()) {
    SCOPED_TRACE(name);
    const Bitmap* b = pictures.picture(name);
    ASSERT_NE(b, nullptr);
    const auto [w, h] = pictures.nativeSize(name);
    EXPECT_EQ(b->width, w);
    EXPECT_EQ(b->height, h);
    ASSERT_EQ(b->rgba.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    EXPECT_GT(inkedPixels(*b), b->rgba.size() / 4 / 5);  // at least a fifth of the box is drawn
    EXPECT_EQ(b->rgba[3], 0);                             // and the top-left corner is see-through
    EXPECT_NE(b->version, 0u);
  }
}

TEST(PictureLibrary, TheGameAsksForEighteenSkinsNumberedFromOne) {
  PictureLibrary pictures{skinLooks(), gameIcons()};
  for (int n = 1; n <= 18; ++n) EXPECT_TRUE(pictures.has("planeImage/skin_" + std::to_string(n))) << n;
  for (const char* name : {"planeImage/skin_0", "planeImage/skin_19", "planeImage/skin_01", "planeImage/skin_",
                           "planeImage/skin_1x", "icon/coins"})
    EXPECT_FALSE(pictures.has(name)) << name;
}

// A plane picture is painted from the look it was handed and from nothing else: a library
// without looks has no plane pictures, and the same look draws the same picture under any number.
TEST(PictureLibrary, PlanePicturesArePaintedFromTheLooksHandedOver) {
  PictureLibrary none({}, gameIcons());
  EXPECT_FALSE(none.has("planeImage/skin_1"));
  EXPECT_TRUE(none.has("icon/coin"));
  EXPECT_EQ(none.names().size() + 18, (PictureLibrary{skinLooks(), gameIcons()}.names().size()));

  const PlaneLook jet = skinLook(1), biplane = skinLook(6);
  const PlaneLook looks[] = {jet, biplane, jet};
  PictureLibrary three(looks, gameIcons());
  EXPECT_EQ(three.nativeSize("planeImage/skin_3"), (std::pair<int, int>{256, 256}));
  EXPECT_FALSE(three.has("planeImage/skin_4"));
  ASSERT_NE(three.planeLook("planeImage/skin_2"), nullptr);
  EXPECT_EQ(*three.planeLook("planeImage/skin_2"), biplane);
  EXPECT_EQ(three.planeLook("icon/coin"), nullptr);
  EXPECT_EQ(three.picture("planeImage/skin_1", 64)->rgba, three.picture("planeImage/skin_3", 64)->rgba);
  EXPECT_NE(three.picture("planeImage/skin_1", 64)->rgba, three.picture("planeImage/skin_2", 64)->rgba);
}

TEST(PictureLibrary, NoTwoPicturesAreTheSame) {
  PictureLibrary pictures{skinLooks(), gameIcons()};
  std::set<PixelBytes> seen;
  for (const std::string& name : pictures.names())
    EXPECT_TRUE(seen.insert(pictures.picture(name, 64)->rgba).second) << name << " looks like another picture";
}

TEST(PictureLibrary, AChosenHeightKeepsTheShape) {
  PictureLibrary pictures{skinLooks(), gameIcons()};
  const auto card = pictures.picture("card/back", 200);
  EXPECT_EQ(card->height, 200);
  EXPECT_EQ(card->width, 150);
  const auto toggle = pictures.picture("switch/on", 50);
  EXPECT_EQ(toggle->width, 100);
  const auto skin = pictures.picture("planeImage/skin_5", 90);
  EXPECT_EQ(skin->width, 90);
  EXPECT_EQ(skin->height, 90);
}

TEST(PictureLibrary, DrawnPicturesAreKeptPerSize) {
  PictureLibrary pictures{skinLooks(), gameIcons()};
  const auto coin = pictures.picture("icon/coin", 64);
  EXPECT_EQ(pictures.picture("icon/coin", 64), coin);
  const auto bigger = pictures.picture("icon/coin", 128);
  EXPECT_NE(bigger, coin);
  EXPECT_NE(bigger->version, coin->version);
  EXPECT_EQ(pictures.cachedPictures(), 2u);
  EXPECT_EQ(pictures.picture("icon/coin"), pictures.picture("icon/coin"));
}

TEST(PictureLibrary, AlphaIsStraightNotPremultiplied) {
  // The faint outer dots of the loading mark are light blue at low alpha: stored
  // premultiplied, no colour could exceed its alpha.
  PictureLibrary pictures{skinLooks(), gameIcons()};
  const Bitmap* mark = pictures.picture("icon/loading");
  bool lightAndFaint = false;
  for (std::size_t i = 0; i < mark->rgba.size(); i += 4) {
    const int a = mark->rgba[i + 3];
    const int brightest = std::max({mark->rgba[i], mark->rgba[i + 1], mark->rgba[i + 2]});
    if (a > 0 && a < 128 && brightest > a + 60) lightAndFaint = true;
  }
  EXPECT_TRUE(lightAndFaint);
}

TEST(PictureLibrary, UnknownNameDrawsNothingAndIsLoggedOnce) {
  std::vector<std::string> log;
  PictureLibrary pictures(skinLooks(), gameIcons(), [&](const std::string& line) { log.push_back(line); });
  EXPECT_EQ(pictures.picture("planeImage/skin_0"), nullptr);
  EXPECT_EQ(pictures.picture("planeImage/skin_0", 64), nullptr);
  EXPECT_EQ(pictures.picture("icon/unicorn"), nullptr);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("\"planeImage/skin_0\""), std::string::npos);
  EXPECT_NE(log[1].find("\"icon/unicorn\""), std::string::npos);
  EXPECT_EQ(pictures.nativeSize("icon/unicorn"), (std::pair<int, int>{0, 0}));
}

TEST(PictureLibrary, ContactSheetHoldsEveryPictureInAGrid) {
  PictureLibrary pictures{skinLooks(), gameIcons()};
  const Bitmap sheet = pictures.contactSheet(40, 10);
  const int rows = static_cast<int>((pictures.names().size() + 9) / 10);
  EXPECT_EQ(sheet.width, 400);
  EXPECT_EQ(sheet.height, rows * 40);
  // The first cell holds the coin: its middle is gold, not the ground.
  const std::uint8_t* middle = &sheet.rgba[(20 * 400 + 20) * 4];
  EXPECT_GT(middle[0], 200);
  EXPECT_GT(middle[1], 120);
  EXPECT_LT(middle[2], 120);
}

}  // namespace
}  // namespace sky

namespace sky {
namespace {

// The prefetch thread makes what a later screen shows; the main thread's requests meanwhile
// are served as usual, and what is made is handed out without being made again.
TEST(PictureLibrary, APrefetchMakesPicturesAheadAndServesRequestsMeanwhile) {
  PictureLibrary library{skinLooks(), gameIcons()};
  EXPECT_EQ(library.pictureIfMade("planeImage/skin_5"), nullptr);  // nothing is made on asking
  library.prefetchInBackground(library.names());
  const Bitmap* coin = library.picture("icon/coin");  // while the thread runs
  ASSERT_NE(coin, nullptr);
  EXPECT_GT(coin->width, 0);
  const Bitmap* skin = nullptr;
  for (int tries = 0; tries < 2000 && !skin; ++tries) {
    skin = library.pictureIfMade("planeImage/skin_18");
    if (!skin) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(library.picture("planeImage/skin_18"), skin);  // the same bitmap, not made again
  EXPECT_EQ(library.cachedPictures(), library.names().size());
  EXPECT_EQ(library.pictureIfMade("no/such"), nullptr);
}

}  // namespace
}  // namespace sky

namespace sky {
namespace {

// Once the renderer has a picture's texture its pixels go; whoever asks for the picture again
// gets it painted again, the same to the byte and under the same version.
TEST(PictureLibrary, PixelsLetGoAfterUploadArePaintedAgainTheSame) {
  PictureLibrary library{skinLooks(), gameIcons()};
  const Bitmap* coin = library.picture("icon/coin");
  const Bitmap painted = *coin;
  library.uploaded(painted.version);
  const Bitmap* shape = library.pictureToDraw("icon/coin");
  EXPECT_EQ(shape->width, painted.width);
  EXPECT_EQ(shape->height, painted.height);
  EXPECT_EQ(shape->version, painted.version);
  EXPECT_TRUE(shape->rgba.empty());
  const Bitmap* again = library.picture("icon/coin");
  EXPECT_EQ(again->version, painted.version);
  EXPECT_EQ(again->rgba, painted.rgba);
  // Still painted: drawing finds the pixels and nothing is painted again.
  EXPECT_EQ(library.pictureToDraw("icon/coin"), again);

  // A picture at another size is not the renderer's: it keeps its pixels.
  const auto small = library.picture("icon/coin", 48);
  library.uploaded(small->version);
  EXPECT_FALSE(library.picture("icon/coin", 48)->rgba.empty());
  // A picture never asked for is painted when it is first drawn.
  const Bitmap* key = library.pictureToDraw("icon/key");
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(key->rgba.empty());
}

// The prefetch thread paints what is missing, not what the renderer already holds.
TEST(PictureLibrary, APrefetchLeavesUploadedPicturesWithoutPixels) {
  PictureLibrary library{skinLooks(), gameIcons()};
  library.uploaded(library.picture("icon/coin")->version);
  library.prefetchInBackground(library.names());
  while (library.cachedPictures() < library.names().size()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  library.prefetchInBackground({});  // joins the first thread
  EXPECT_TRUE(library.pictureToDraw("icon/coin")->rgba.empty());
  EXPECT_FALSE(library.pictureToDraw("planeImage/skin_18")->rgba.empty());
}

}  // namespace
}  // namespace sky
