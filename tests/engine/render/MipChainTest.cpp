// Mipmaps made on the CPU: premultiplied, area-averaged, every level down to 1 × 1.
#include <gtest/gtest.h>

#include "engine/render/MipChain.h"

namespace sky {
namespace {

Bitmap solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Bitmap bitmap{w, h, {}, 1};
  for (int i = 0; i < w * h; ++i) bitmap.rgba.insert(bitmap.rgba.end(), {r, g, b, a});
  return bitmap;
}

TEST(MipChain, LevelsHalveDownToOnePixelWhateverTheShape) {
  struct Case {
    int w, h;
    std::vector<std::pair<int, int>> sizes;
  };
  for (const Case& c : {Case{4, 4, {{4, 4}, {2, 2}, {1, 1}}}, Case{5, 3, {{5, 3}, {2, 1}, {1, 1}}},
                        Case{1, 6, {{1, 6}, {1, 3}, {1, 1}}}, Case{1, 1, {{1, 1}}}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const auto chain = buildMipChain(solid(c.w, c.h, 10, 20, 30, 255));
    ASSERT_EQ(chain.size(), c.sizes.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
      EXPECT_EQ(chain[i].width, c.sizes[i].first);
      EXPECT_EQ(chain[i].height, c.sizes[i].second);
      EXPECT_EQ(chain[i].rgba.size(), static_cast<std::size_t>(chain[i].width) * chain[i].height * 4);
    }
    // A flat colour stays that colour at every level, odd sizes included.
    for (const MipLevel& level : chain)
      for (std::size_t p = 0; p < level.rgba.size(); p += 4) {
        ASSERT_EQ(level.rgba[p], 10);
        ASSERT_EQ(level.rgba[p + 3], 255);
      }
  }
}

TEST(MipChain, ClearPixelsDoNotDarkenOrTintTheirNeighbours) {
  // Left half opaque red, right half fully clear but "green" underneath.
  Bitmap bitmap{2, 1, {255, 0, 0, 255, 0, 255, 0, 0}, 1};
  const auto chain = buildMipChain(bitmap);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0].rgba[4 + 1], 0) << "a clear pixel keeps no colour once premultiplied";
  const auto& one = chain[1].rgba;
  EXPECT_EQ(one[0], 128);  // half red coverage, premultiplied
  EXPECT_EQ(one[1], 0);    // no green from the clear pixel
  EXPECT_EQ(one[3], 128);  // half covered
}

TEST(MipChain, OddSizesAverageEveryPixelByTheAreaItCovers) {
  // Three grey levels across: 0, 90, 180. Two pixels of the next level each cover 1.5 of them.
  MipLevel row{3, 1, {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255}};
  const MipLevel half = halve(row);
  ASSERT_EQ(half.width, 1);
  EXPECT_EQ(half.rgba[0], 90);  // one pixel covers all three equally
  MipLevel wide{6, 1, {}};
  for (int v : {0, 60, 120, 180, 240, 30}) wide.rgba.insert(wide.rgba.end(), {std::uint8_t(v), 0, 0, 255});
  const MipLevel three = halve(wide);
  ASSERT_EQ(three.width, 3);
  EXPECT_EQ(three.rgba[0], 30);
  EXPECT_EQ(three.rgba[4], 150);
  EXPECT_EQ(three.rgba[8], 135);
  MipLevel five{5, 1, {}};
  for (int v : {0, 100, 200, 50, 150}) five.rgba.insert(five.rgba.end(), {std::uint8_t(v), 0, 0, 255});
  const MipLevel two = halve(five);
  ASSERT_EQ(two.width, 2);
  EXPECT_EQ(two.rgba[0], 80);   // (0 + 100 + 0.5 × 200) / 2.5
  EXPECT_EQ(two.rgba[4], 120);  // (0.5 × 200 + 50 + 150) / 2.5
}

TEST(MipChain, EvenSizesTakeEachTwoByTwoBlocksMeanWithHalvesRoundedUp) {
  // Each case: the four pixels of one block (one channel) and the mean the next level holds,
  // as the area-weighted sum rounds it (0.25 down, 0.5 and 0.75 up).
  struct Case {
    std::uint8_t a, b, c, d, mean;
  };
  for (const Case& k : {Case{0, 0, 0, 1, 0}, Case{0, 0, 1, 1, 1}, Case{0, 1, 1, 1, 1}, Case{255, 255, 255, 254, 255},
                        Case{10, 20, 30, 41, 25}, Case{200, 0, 0, 0, 50}}) {
    SCOPED_TRACE(testing::Message() << int(k.a) << " " << int(k.b) << " " << int(k.c) << " " << int(k.d));
    // 4 × 2: the block on the left, its mirror on the right; every channel the same.
    MipLevel level{4, 2, {}};
    for (std::uint8_t v : {k.a, k.b, k.b, k.a, k.c, k.d, k.d, k.c}) level.rgba.insert(level.rgba.end(), {v, v, v, v});
    const MipLevel half = halve(level);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    for (std::uint8_t v : half.rgba) EXPECT_EQ(v, k.mean);
  }
}

TEST(MipChain, EmptyOrShortBitmapsGiveNoLevels) {
  EXPECT_TRUE(buildMipChain(Bitmap{}).empty());
  Bitmap shortOne{4, 4, PixelBytes(12, 255), 1};
  EXPECT_TRUE(buildMipChain(shortOne).empty());
}

}  // namespace
}  // namespace sky
