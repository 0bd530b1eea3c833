// Values quoted back in messages: short ones whole, long ones cut at a character's start and
// marked with their full length.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuotedText.h"

namespace sky {
namespace {

TEST(QuotedText, LongValuesAreCutAndMarkedShortOnesKeptWhole) {
  const std::string huge(4 * 1024 * 1024, 'k');
  const struct {
    std::string text;
    std::size_t limit;
    std::string quoted;
  } cases[] = {
      {"", 200, "''"},
      {"seven", 200, "'seven'"},
      {std::string(200, 'a'), 200, "'" + std::string(200, 'a') + "'"},
      {std::string(201, 'a'), 200, "'" + std::string(200, 'a') + "...' (cut, 201 bytes)"},
      {huge, 200, "'" + std::string(200, 'k') + "...' (cut, 4194304 bytes)"},
      // "é" is two bytes: a cut after four bytes would split the second one; it stops before it.
      {"aééé", 4, "'a\xC3\xA9...' (cut, 7 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(quotedCut(c.text, c.limit), c.quoted);
  }
  EXPECT_EQ(cutShort(huge).size(), 200u + std::string("... (cut, 4194304 bytes)").size());
}

}  // namespace
}  // namespace sky
