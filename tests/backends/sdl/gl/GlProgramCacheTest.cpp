// Linked programs kept between runs: the second start loads what the first one compiled,
// and anything it cannot trust (a damaged file, other sources) is compiled afresh.
#include "backends/sdl/gl/GlProgramCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/gl/GlProgram.h"
#include "backends/sdl/gl/GlShaders.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// Builds shader programs through a GlProgramCache on a scratch folder and tells from its loaded
// and stored counts whether a program came from disk or was compiled. Each cache object plays the
// part of one run of the game, so a later one on the same folder knows only what the files tell
// it. The hidden window comes first because programs need a current GL context; where none opens,
// the tests are skipped. Process id and test name in the folder's name keep the tests out of each
// other's files.
class GlProgramCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SdlWindow::Settings s;
    s.width = 64;
    s.height = 64;
    s.visible = false;
    std::string error;
    window_ = SdlWindow::open(s, error);
    if (!window_) GTEST_SKIP() << error;
    folder_ = fs::temp_directory_path() / ("skylanes-programs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The program draws: its uniforms are there to be found.
  static bool usable(const GlProgram& program) {
    GLint current = 0;
    program.use();
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // GL answers -1 for a uniform the linked program does not have, while 0 is a valid location.
    return current != 0 && glGetUniformLocation(static_cast<GLuint>(current), "uTransform") >= 0;
  }

  // As a member it outlives the programs, which are locals of the test bodies, so the GL context
  // is still there when they are destroyed.
  std::unique_ptr<SdlWindow> window_;
  fs::path folder_;
};

TEST_F(GlProgramCacheTest, TheNextRunLoadsWhatThisOneCompiled) {
  GlProgramCache first(folder_);
  GlProgram compiled(shaders::kSpriteVertex, shaders::kSpriteFragment, &first);
  EXPECT_EQ(first.loaded(), 0);
  ASSERT_EQ(first.stored(), 1);
  EXPECT_TRUE(usable(compiled));

  GlProgramCache second(folder_);
  GlProgram loaded(shaders::kSpriteVertex, shaders::kSpriteFragment, &second);
  EXPECT_EQ(second.loaded(), 1);
  EXPECT_EQ(second.stored(), 0);
  EXPECT_TRUE(usable(loaded));

  // Other sources are another program: compiled, and kept beside the first.
  GlProgram mesh(shaders::kMeshVertex, shaders::kMeshFragment, &second);
  // The counts add up over the cache's life: the 1 is still the sprite program, and only stored
  // has moved, from 0 to 1.
  EXPECT_EQ(second.loaded(), 1);
  EXPECT_EQ(second.stored(), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(GlProgramCacheTest, ADamagedFileIsCompiledAgainAndReplaced) {
  { GlProgramCache cache(folder_); GlProgram p(shaders::kSpriteVertex, shaders::kSpriteFragment, &cache); }
  // Only one program has been stored in the emptied folder, so the first entry is its file.
  const fs::path file = fs::directory_iterator(folder_)->path();
  for (const std::string& damage : {std::string("SKYPROG1") + std::string("\x01\x02\x03\x04", 4) + " not a program at all",
                                    std::string("garbage"), std::string()}) {
    SCOPED_TRACE(damage.size());
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the cache looks. It also overwrites the good file the previous round stored.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
    GlProgramCache cache(folder_);
    GlProgram p(shaders::kSpriteVertex, shaders::kSpriteFragment, &cache);
    EXPECT_EQ(cache.loaded(), 0);
    EXPECT_EQ(cache.stored(), 1);
    EXPECT_TRUE(usable(p));
    // A program binary that GL refuses can leave an error pending, which would surface at some
    // later, unrelated check.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  // A fresh cache shows that the last replacement can really be loaded, beyond having been counted
  // as stored.
  GlProgramCache mended(folder_);
  GlProgram p(shaders::kSpriteVertex, shaders::kSpriteFragment, &mended);
  EXPECT_EQ(mended.loaded(), 1);
}

TEST_F(GlProgramCacheTest, AFolderThatCannotBeWrittenOnlyMeansCompilingEachTime) {
  // A plain file at this path blocks the folder even for a user whom permissions would not stop.
  std::ofstream(folder_) << "a file where the folder should be";
  GlProgramCache cache(folder_);
  GlProgram p(shaders::kSpriteVertex, shaders::kSpriteFragment, &cache);
  EXPECT_EQ(cache.stored(), 0);
  EXPECT_TRUE(usable(p));
  fs::remove(folder_);
  // The braces matter: with round brackets this line would declare a function instead of a cache.
  GlProgramCache none{fs::path()};
  GlProgram q(shaders::kSpriteVertex, shaders::kSpriteFragment, &none);
  EXPECT_EQ(none.stored(), 0);
  EXPECT_TRUE(usable(q));
}

}  // namespace
}  // namespace sky
