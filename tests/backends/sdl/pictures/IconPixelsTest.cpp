// The icons come out byte for byte as they were drawn when they were painted straight in
// Cairo: a checksum of each, at its own size and at two smaller heights the interface and
// the contact sheet ask for, taken from that drawing and kept here. A look changed on purpose
// fails here with the new checksum in the message: that is the value to write in the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "backends/sdl/pictures/PictureLibrary.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"

namespace sky {
namespace {

// FNV-1a over the size and every byte.
std::uint64_t checksum(const Bitmap& b) {
  // Every sum in the table depends on this start value and on the multiplier below; changing
  // either makes all the rows stale.
  std::uint64_t h = 1469598103934665603ull;
  // The exclusive-or comes before the multiplication, so the result depends on the order of the
  // bytes as well as on their values. The product wraps modulo 2^64, which is well defined for an
  // unsigned type.
  auto mix = [&h](std::uint8_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  // The size goes in first, so two pictures with the same bytes but another shape, such as 2x8 and
  // 4x4, start from different states. Each number is fed as four bytes, lowest first, whatever the
  // byte order of the machine: a width of 300 gives 44, 1, 0, 0.
  for (int v : {b.width, b.height})
    for (int i = 0; i < 4; ++i) mix(static_cast<std::uint8_t>(v >> (8 * i)));
  // Only size and pixels count. The bitmap's version is left out, so a picture painted under
  // another version still gives the same sum.
  for (std::uint8_t byte : b.rgba) mix(byte);
  return h;
}

// One row of the table: a picture, the height it is asked for, and the checksum its bitmap must
// have.
struct Expected {
  const char* name;
  int height;  // 0: the picture's own
  std::uint64_t sum;
};

// Each name has three rows, for its own height, 64 and 37. The count check in the test relies on
// that: a new icon needs all three.
const Expected kExpected[] = {
    {"icon/coin", 0, 0x0639f62a1d170592ull},
    {"icon/coin", 64, 0x1add42f2aa08956cull},
    {"icon/coin", 37, 0x59d1b6a372dbcfe9ull},
    {"icon/key", 0, 0x1e8f79104260fa7bull},
    {"icon/key", 64, 0xacf7cb6507688763ull},
    {"icon/key", 37, 0x10bf85c2654f23e5ull},
    {"icon/keyEmpty", 0, 0x89b0090894adcb41ull},
    {"icon/keyEmpty", 64, 0x32372b58af97375dull},
    {"icon/keyEmpty", 37, 0x58c5d67fe41eea10ull},
    {"icon/gift", 0, 0xde5a7b273c5aba7bull},
    {"icon/gift", 64, 0x25a9b80d809364d4ull},
    {"icon/gift", 37, 0x0db6e85a2d960cc2ull},
    {"icon/shop", 0, 0xc6e471757c54ebdeull},
    {"icon/shop", 64, 0x718066f65c2d9c46ull},
    {"icon/shop", 37, 0x1fbd8b4c621fac81ull},
    {"icon/settings", 0, 0x6154ac70c410c8f7ull},
    {"icon/settings", 64, 0xf2e021760485b521ull},
    {"icon/settings", 37, 0xf267056d69adf9a8ull},
    {"icon/missions", 0, 0x050a189573c3a008ull},
    {"icon/missions", 64, 0x381dd9b925a59e98ull},
    {"icon/missions", 37, 0x7b2574899986b812ull},
    {"icon/hand", 0, 0xc38b49afa6ce36b7ull},
    {"icon/hand", 64, 0x0ea1dc3a97249834ull},
    {"icon/hand", 37, 0xc4bd2c7ee5b58c8aull},
    {"icon/video", 0, 0x19484e2e52ca91acull},
    {"icon/video", 64, 0x08e0843bf6167189ull},
    {"icon/video", 37, 0x84d8406e2ca2fb15ull},
    {"icon/redo", 0, 0xb73ce3ca168f761aull},
    {"icon/redo", 64, 0x8f6c91b961ae3dcfull},
    {"icon/redo", 37, 0xb04484f47446c72full},
    {"icon/home", 0, 0xebb9da6573b8944full},
    {"icon/home", 64, 0x354e9d13e262b73aull},
    {"icon/home", 37, 0x5bf6867362d2d9c7ull},
    {"icon/play", 0, 0x88c60daa4b0fa4d5ull},
    {"icon/play", 64, 0xb569625c463e6fe3ull},
    {"icon/play", 37, 0xaf403c983e95150bull},
    {"icon/close", 0, 0x430c0078d8cea253ull},
    {"icon/close", 64, 0x38495e2bbecb63a9ull},
    {"icon/close", 37, 0x06b2a56d41dc8017ull},
    {"icon/lock", 0, 0xe9f6e65376e8bf37ull},
    {"icon/lock", 64, 0xb81b7dd8094ce87full},
    {"icon/lock", 37, 0x1cb2caee9f57ca93ull},
    {"icon/star", 0, 0xcb08385c872dd3cdull},
    {"icon/star", 64, 0x02a84704ee6ef984ull},
    {"icon/star", 37, 0x5495e6c8ffc175cdull},
    {"icon/check", 0, 0x2a64d2d50b957bffull},
    {"icon/check", 64, 0x80b1314fea172b82ull},
    {"icon/check", 37, 0x1f44bc4841d7c9ceull},
    {"icon/music", 0, 0x034a64a5182fdb23ull},
    {"icon/music", 64, 0xccab206de79004d1ull},
    {"icon/music", 37, 0x11b6eea0b316ca31ull},
    {"icon/sound", 0, 0x8955b1351dc28b67ull},
    {"icon/sound", 64, 0x0c8ff305d0089907ull},
    {"icon/sound", 37, 0xfbb690a7c910e92full},
    {"icon/vibration", 0, 0x76cff6f7e847cc8aull},
    {"icon/vibration", 64, 0xcc94588818953a88ull},
    {"icon/vibration", 37, 0xf8b5379cdfef77dcull},
    {"icon/loading", 0, 0xcc5137f2ac325bb9ull},
    {"icon/loading", 64, 0xb671deb97bf97516ull},
    {"icon/loading", 37, 0x0f777ebc34621323ull},
    {"switch/on", 0, 0x847ecb866845283full},
    {"switch/on", 64, 0x42c6a0f1f32987feull},
    {"switch/on", 37, 0x6751ded1cd68d17eull},
    {"switch/off", 0, 0x590eeb714276278dull},
    {"switch/off", 64, 0x999625e4132fa8e0ull},
    {"switch/off", 37, 0x3778d3434f40243cull},
    {"card/back", 0, 0x21182772422e827dull},
    {"card/back", 64, 0x865704f2cafe6d3dull},
    {"card/back", 37, 0x794deb6449296016ull},
    {"card/front", 0, 0x71e76460efb5ad84ull},
    {"card/front", 64, 0xfa53d9aa5bb4e2abull},
    {"card/front", 37, 0xc9dd8984e8643081ull},
    {"card/best", 0, 0x8df304049d79c01dull},
    {"card/best", 64, 0x6670f5de9fc97248ull},
    {"card/best", 37, 0xa6a475e9c6c7e0e5ull},
    {"panel/card", 0, 0xae1fad38473a9eccull},
    {"panel/card", 64, 0xe7f45369aa6e8909ull},
    {"panel/card", 37, 0x3bb1852c6780472dull},
    {"panel/button", 0, 0xd27de178690284d3ull},
    {"panel/button", 64, 0x101e391f74c48ee2ull},
    {"panel/button", 37, 0xccf1ef78e48fe97cull},
    {"panel/row", 0, 0xd0da891c8a6c16d0ull},
    {"panel/row", 64, 0xde32a9548e526cc6ull},
    {"panel/row", 37, 0xabff4e4553955c85ull},
};

// Walks the table and compares each picture's checksum with the kept one, after making sure that
// the table is as long as the library's list of icons demands.
TEST(IconPixels, EveryIconIsDrawnAsBefore) {
  PictureLibrary pictures{skinLooks(), gameIcons()};
  int icons = 0;
  // Pictures that have a plane look are painted from the skin looks and have no rows here, so they
  // are left out of the count.
  for (const std::string& name : pictures.names())
    if (!pictures.planeLook(name)) ++icons;
  // With 28 icons at three heights the table must hold 84 rows; an icon added to the library
  // without its rows fails here. As an expectation it does not stop the test, so the rows that
  // exist are still compared.
  EXPECT_EQ(static_cast<std::size_t>(icons) * 3, std::size(kExpected));  // every icon is checked
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(e.height));
    // A height of 0 is replaced by the second half of the native size, which is the height. The
    // width is not given, because the library derives it from the height and keeps the picture's
    // shape.
    const auto bitmap = pictures.picture(e.name, e.height ? e.height : pictures.nativeSize(e.name).second);
    // The next line dereferences the bitmap, so a name the library does not know has to end the
    // test here.
    ASSERT_NE(bitmap, nullptr);
    // A mismatch does not end the loop, so one run reports all the rows that a changed look
    // affects. The message repeats the new sum in hexadecimal, the notation of the table, since
    // gtest prints the two compared values in decimal.
    EXPECT_EQ(checksum(*bitmap), e.sum) << std::hex << "0x" << checksum(*bitmap);
  }
}

}  // namespace
}  // namespace sky
