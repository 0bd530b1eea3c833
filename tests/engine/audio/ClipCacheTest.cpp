// Clips kept between runs: what is stored comes back, a file that is damaged, cut short or
// of another recipe is refused.
#include "engine/audio/ClipCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/store/TempDir.h"

namespace sky {
namespace {

// Stores one small stereo clip in a fresh temporary folder and loads it back on the same or on
// changed terms. A load names the clip, its recipe key, the channel count and the frame count, and
// comes back empty unless the file fits all of them and is undamaged. Damage is made by reading
// the stored file whole, changing its bytes and writing them back to the same path, so the cache
// meets it as it would any kept file.
std::vector<char> readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::filesystem::path& p, const std::vector<char>& bytes) {
  // The old content has to go first: a shortened version would otherwise keep its old tail, and
  // the cut short case would test nothing.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Six values over two channels make the 3 frames the loads ask for; taken as mono they would be 6,
// which is what the channel count case asks.
const std::vector<float> kStereo{0.0f, 0.5f, -0.25f, 1.0f, 0.125f, -1.0f};  // three frames

TEST(ClipCache, KeepsSamplesAndGivesThemBackExactly) {
  test::TempDir dir;
  const ClipCache cache(dir.path() / "sounds");  // made when first written
  // Neither the file nor its folder exists yet, and that must read as a plain miss.
  EXPECT_FALSE(cache.load("tune", 7, 2, 3));
  ASSERT_TRUE(cache.store("tune", 7, 2, kStereo));
  const auto back = cache.load("tune", 7, 2, 3);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, kStereo);
  // Nothing is left aside.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "sounds")) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST(ClipCache, RefusesAFileThatIsNotExactlyWhatWasAskedFor) {
  // key, channels and frames are what the load asks for; the store is the same in each row. A null
  // spoil leaves the file as stored.
  struct Case {
    const char* what;
    std::uint64_t key;
    int channels;
    std::size_t frames;
    void (*spoil)(std::vector<char>&);
  };
  const Case cases[] = {
      {"another recipe's key", 8, 2, 3, nullptr},
      {"another channel count", 7, 1, 6, nullptr},
      {"another length", 7, 2, 4, nullptr},
      {"a flipped sample byte", 7, 2, 3, [](std::vector<char>& b) { b[b.size() - 5] ^= 0x10; }},
      {"cut short", 7, 2, 3, [](std::vector<char>& b) { b.resize(b.size() - 4); }},
      {"a byte too many", 7, 2, 3, [](std::vector<char>& b) { b.push_back(0); }},
      {"a damaged header", 7, 2, 3, [](std::vector<char>& b) { b[0] = 'X'; }},
      {"empty", 7, 2, 3, [](std::vector<char>& b) { b.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const ClipCache cache(dir.path());
    ASSERT_TRUE(cache.store("tune", 7, 2, kStereo));
    const auto file = cache.fileFor("tune", 7);
    // Rows with a spoiler ask for exactly what was stored, so only the damage can cause the
    // refusal.
    if (c.spoil) {
      std::vector<char> bytes = readAll(file);
      c.spoil(bytes);
      writeAll(file, bytes);
    }
    EXPECT_FALSE(cache.load("tune", c.key, c.channels, c.frames));
  }
}

TEST(ClipCache, KeepingUnderANewKeyRemovesTheClipsOlderFilesOnly) {
  test::TempDir dir;
  const ClipCache cache(dir.path());
  ASSERT_TRUE(cache.store("tune", 1, 2, kStereo));
  // The name begins with "tune", so a clean-up that matched file names by that prefix alone would
  // wrongly remove this clip too.
  ASSERT_TRUE(cache.store("tuneful", 1, 2, kStereo));
  ASSERT_TRUE(cache.store("tune", 2, 2, kStereo));
  EXPECT_FALSE(std::filesystem::exists(cache.fileFor("tune", 1)));
  EXPECT_TRUE(cache.load("tune", 2, 2, 3));
  EXPECT_TRUE(cache.load("tuneful", 1, 2, 3));
}

}  // namespace
}  // namespace sky
