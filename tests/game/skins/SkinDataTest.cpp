/*
 * Checks how a skin record turns into JSON text and back. One test fixes the exact compact text,
 * one reads values back in order, and one lists texts that must give no record.
 */
#include "skins/SkinData.h"

#include <gtest/gtest.h>

#include "platform/json/Json.h"

namespace sky {
namespace {

TEST(SkinDataTest, StoredTextIsCompactJson) {
  EXPECT_EQ(toCompactJson(SkinData{{0, 6, 2}}), R"({"unLockData":[0,6,2]})");
  EXPECT_EQ(toCompactJson(SkinData{}), R"({"unLockData":[]})");
  EXPECT_EQ(toCompactJson(SkinData{{4}}), R"({"unLockData":[4]})");
}

TEST(SkinDataTest, TextReadsBackInListOrder) {
  const auto record = fromJson<SkinData>(R"({"unLockData":[0,7,3,8]})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->unLockData, (std::vector<std::int32_t>{0, 7, 3, 8}));

  // The lowest value is spelled as a subtraction because 2147483648 alone does not fit a 32-bit
  // int.
  const SkinData negative{{-2147483647 - 1, 2147483647}};
  const auto back = fromJson<SkinData>(toCompactJson(negative));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->unLockData, negative.unLockData);

  // Spaces around tokens and an unknown member are both accepted.
  const auto spaced = fromJson<SkinData>(" { \"unLockData\" : [ 1 , 2 ] , \"extra\": true } ");
  ASSERT_TRUE(spaced);
  EXPECT_EQ(spaced->unLockData, (std::vector<std::int32_t>{1, 2}));
}

// A fault anywhere rejects the whole text: [0,"6"] gives nullopt, not a record holding just the 0.
TEST(SkinDataTest, InvalidTextGivesNothing) {
  for (const char* text : {
           "",
           "not json",
           R"({"unLockData":[0,6,2])",    // cut short
           R"({"unLockData":[0,6,2]}x)",  // trailing text
           "{}",                          // member missing
           R"({"unlockdata":[1]})",       // member names are case-sensitive
           R"({"unLockData":"0,6,2"})",
           R"({"unLockData":[0,"6"]})",
           R"({"unLockData":null})",
           "[0,6,2]",
       }) {
    EXPECT_EQ(fromJson<SkinData>(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace sky
