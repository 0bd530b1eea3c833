/*
 * Checks how the folders for data, cache, state and screenshots are worked out from an explicit
 * option, the environment and the home folder. The fixture notes the variables before each test
 * and puts them back afterwards, so a test may set and clear them freely. Each test first arranges
 * the environment, and in some cases real folders below a temporary home, then calls the resolver
 * and compares paths. The resolver has to read the environment anew on each call, because several
 * tests change a variable between calls.
 */
#include "engine/store/DataDir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <cstdlib>
#include <optional>
#include <string>

#include "TempDir.h"

namespace sky {
namespace {

// Serves both as the list to save and restore and as the list some tests clear. A variable that a
// test sets but that is not named here would leak into later tests.
constexpr const char* kVariables[] = {"SKYLANES_DATA_DIR", "XDG_DATA_HOME", "HOME",          "XDG_CACHE_HOME",
                                      "XDG_STATE_HOME",    "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};

// Puts the variables that resolveDataDir reads back as they were.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      // May be null for an unset variable, which is kept apart from an empty one. The text is
      // copied, as a later setenv can invalidate the pointer.
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // GoogleTest runs this even after a fatal failure in the test body, so the variables are
  // restored then too.
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) set(kVariables[i], saved_[i]);
  }
  // No value removes the variable, while an empty string leaves it set but empty; the cases named
  // "is unset" depend on that difference.
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Entry i belongs to kVariables[i], so both loops have to keep the same order.
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(DataDirTest, OptionThenEnvironmentThenXdgThenHome) {
  using Text = std::optional<std::string>;
  // Each row takes away or spoils one more source, so the next in line must answer. An option or
  // SKYLANES_DATA_DIR is used as it stands; the XDG and home folders get skylanes added below
  // them.
  struct Case {
    const char* why;
    std::optional<std::filesystem::path> option;
    Text skylanes, xdg, home;
    std::filesystem::path expected;
  };
  const Text unset;
  const Case cases[] = {
      {"option wins", "/opt/d", "/env/d", "/xdg", "/home/p", "/opt/d"},
      {"relative option kept", "rel/d", "/env/d", "/xdg", "/home/p", "rel/d"},
      {"empty option is unset", "", "/env/d", "/xdg", "/home/p", "/env/d"},
      {"environment next", std::nullopt, "/env/d", "/xdg", "/home/p", "/env/d"},
      {"empty environment is unset", std::nullopt, "", "/xdg", "/home/p", "/xdg/skylanes"},
      {"XDG next", std::nullopt, unset, "/xdg", "/home/p", "/xdg/skylanes"},
      {"empty XDG is unset", std::nullopt, unset, "", "/home/p", "/home/p/.local/share/skylanes"},
      {"relative XDG is ignored", std::nullopt, unset, "xdg", "/home/p", "/home/p/.local/share/skylanes"},
      {"home last", std::nullopt, unset, unset, "/home/p", "/home/p/.local/share/skylanes"},
  };
  for (const Case& c : cases) {
    set("SKYLANES_DATA_DIR", c.skylanes);
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(resolveDataDir(c.option), c.expected) << c.why;
  }
}

// The account's home differs between machines, so only the shape is checked: an absolute path that
// ends in share/skylanes.
TEST_F(DataDirTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
  unsetenv("SKYLANES_DATA_DIR");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const auto dir = resolveDataDir(std::nullopt);
  EXPECT_TRUE(dir.is_absolute()) << dir;
  EXPECT_EQ(dir.filename(), "skylanes");
  EXPECT_EQ(dir.parent_path().filename(), "share");
}

// Each kind of file where the XDG rules put it; --data-dir (or SKYLANES_DATA_DIR) keeps them together.
TEST_F(DataDirTest, EachKindOfFileHasItsXdgFolderUnlessOneFolderIsGiven) {
  test::TempDir home;
  // Clears what the real environment holds, so HOME is the only source left and it points into the
  // temporary folder.
  for (const char* name : kVariables) unsetenv(name);
  setenv("HOME", home.path().c_str(), 1);
  const auto h = home.path();
  struct Expected {
    // The brace lists below fill these by position, so their order matters.
    std::filesystem::path data, cache, state, screenshots;
  };
  auto check = [](const DataFolders& f, const Expected& e, const char* why) {
    EXPECT_EQ(f.data, e.data) << why;
    EXPECT_EQ(f.cache, e.cache) << why;
    EXPECT_EQ(f.state, e.state) << why;
    EXPECT_EQ(f.screenshots, e.screenshots) << why;
  };
  const auto share = h / ".local/share/skylanes";
  check(resolveDataFolders(std::nullopt), {share, h / ".cache/skylanes", h / ".local/state/skylanes", share},
        "defaults below the home folder; no pictures folder: the data folder");
  setenv("XDG_DATA_HOME", "/x/data", 1);
  setenv("XDG_CACHE_HOME", "/x/cache", 1);
  setenv("XDG_STATE_HOME", "relative/state", 1);  // ignored, as the rules say
  // Each variable is judged by itself: the relative state path falls back to the home folder while
  // data and cache follow theirs. Screenshots go along with the data folder, as no pictures folder
  // is set.
  check(resolveDataFolders(std::nullopt),
        {"/x/data/skylanes", "/x/cache/skylanes", h / ".local/state/skylanes", "/x/data/skylanes"}, "XDG variables");
  // The XDG variables from the step above are still set, so this and the next check also show that
  // a single given folder outranks them.
  check(resolveDataFolders(std::filesystem::path("/d")), {"/d", "/d", "/d", "/d"}, "--data-dir");
  setenv("SKYLANES_DATA_DIR", "/e", 1);
  check(resolveDataFolders(std::nullopt), {"/e", "/e", "/e", "/e"}, "SKYLANES_DATA_DIR");
}

// The pictures folder as xdg-user-dir finds it: the variable, else user-dirs.dirs; only when
// it exists and is not the home folder itself.
TEST_F(DataDirTest, ScreenshotsGoToThePicturesFolderWhenThereIsOne) {
  test::TempDir home;
  for (const char* name : kVariables) unsetenv(name);
  setenv("HOME", home.path().c_str(), 1);
  const auto h = home.path();
  std::filesystem::create_directories(h / ".config");
  std::filesystem::create_directories(h / "Bilder");
  // Bilder and Elsewhere exist and Pictures is deliberately not made, which is what the case of a
  // missing folder needs.
  std::filesystem::create_directories(h / "Elsewhere");
  // Opening truncates the file, so no text from the case before remains, and the temporary stream
  // closes at the end of the statement, before the resolver reads it.
  auto userDirs = [&](const std::string& text) { std::ofstream(h / ".config/user-dirs.dirs") << text; };
  const struct {
    const char* why;
    std::string file;
    // Null leaves the variable unset. setenv expands nothing, so the $HOME in the last but one
    // case reaches picturesDir as written and has to be replaced there.
    const char* variable;
    std::optional<std::filesystem::path> expected;
  } cases[] = {
      {"no file, no variable", "", nullptr, std::nullopt},
      {"$HOME form", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       nullptr, h / "Bilder"},
      {"absolute form", "XDG_PICTURES_DIR=\"" + (h / "Elsewhere").string() + "\"\n", nullptr, h / "Elsewhere"},
      {"the home folder turns it off", "XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, std::nullopt},
      {"a folder that does not exist", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", nullptr, std::nullopt},
      {"a relative value is not one", "XDG_PICTURES_DIR=\"Bilder\"\n", nullptr, std::nullopt},
      {"the variable wins", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "$HOME/Elsewhere", h / "Elsewhere"},
      // Read bounded: past 64 KiB (a link to /dev/zero, say) the file is not read at all.
      {"a file past its bound", std::string(64 * 1024, '#') + "\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr,
       std::nullopt},
  };
  for (const auto& c : cases) {
    userDirs(c.file);
    if (c.variable)
      setenv("XDG_PICTURES_DIR", c.variable, 1);
    else
      unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(picturesDir(), c.expected) << c.why;
    // The same answer seen through the caller: with no pictures folder, screenshots fall back to
    // the data folder below the home folder.
    EXPECT_EQ(resolveDataFolders(std::nullopt).screenshots, c.expected.value_or(h / ".local/share/skylanes")) << c.why;
  }
  // XDG_CONFIG_HOME moves the file.
  unsetenv("XDG_PICTURES_DIR");
  std::filesystem::create_directories(h / "conf");
  std::ofstream(h / "conf/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Elsewhere\"\n";
  // Both files now exist and name different folders, so Elsewhere shows that the one in conf was
  // read, where Bilder would mean the default .config.
  userDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  setenv("XDG_CONFIG_HOME", (h / "conf").c_str(), 1);
  EXPECT_EQ(picturesDir(), h / "Elsewhere");
}

}  // namespace
}  // namespace sky
