/*
 * Checks the order in which resolveDataDir looks for the data folder: the option,
 * SKYLANES_DATA_DIR, XDG_DATA_HOME, then the home folder. The tests change the process's real
 * environment, so the fixture saves the variables before a test and restores them after it. One
 * test walks a table of cases, the other removes all three variables.
 */
#include "platform/store/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sky {
namespace {

constexpr const char* kVariables[] = {"SKYLANES_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Puts the variables that resolveDataDir reads back as they were.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to empty. The text is copied
      // because a later setenv may overwrite what getenv points to.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    // Entries pair up by index, so saved_ must follow the order of kVariables.
    for (std::size_t i = 0; i < saved_.size(); ++i) set(kVariables[i], saved_[i]);
  }
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(DataDirTest, OptionThenEnvironmentThenXdgThenHome) {
  using Text = std::optional<std::string>;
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
    // All three variables are set or removed for each case, so nothing carries over from the case
    // before.
    EXPECT_EQ(resolveDataDir(c.option), c.expected) << c.why;
  }
}

TEST_F(DataDirTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
  unsetenv("SKYLANES_DATA_DIR");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const auto dir = resolveDataDir(std::nullopt);
  // The account's home differs between machines, so only the path's shape is checked.
  EXPECT_TRUE(dir.is_absolute()) << dir;
  EXPECT_EQ(dir.filename(), "skylanes");
  EXPECT_EQ(dir.parent_path().filename(), "share");
}

}  // namespace
}  // namespace sky
