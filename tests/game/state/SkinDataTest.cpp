/*
 * Checks the JSON text of a SkinData record in both directions. Writing gives one compact form,
 * and reading gives either a whole record or an empty optional, so callers must test the result
 * before using it. Number spelling, spacing and unknown members may vary on reading, but a value
 * that does not fit rejects the entire text.
 */
#include "game/state/SkinData.h"

#include <gtest/gtest.h>

#include "engine/base/Json.h"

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

  // The smallest int is spelled as a subtraction because 2147483648 by itself is too large for a
  // 32-bit int literal.
  const SkinData negative{{-2147483647 - 1, 2147483647}};
  const auto back = fromJson<SkinData>(toCompactJson(negative));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->unLockData, negative.unLockData);

  // A decimal point is accepted when the value is whole: 3.0 reads as 3 and -0.0 as 0, while 1.5
  // is refused below.
  const auto whole = fromJson<SkinData>(R"({"unLockData":[3.0,-0.0,2147483647.0]})");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->unLockData, (std::vector<std::int32_t>{3, 0, 2147483647}));

  const auto spaced = fromJson<SkinData>(" { \"unLockData\" : [ 1 , 2 ] , \"extra\": true } ");
  ASSERT_TRUE(spaced);
  EXPECT_EQ(spaced->unLockData, (std::vector<std::int32_t>{1, 2}));
}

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
           // numbers an int cannot hold, or not whole: never cast out of range
           R"({"unLockData":[0,3,4444444444.444449]})",
           R"({"unLockData":[1e300]})",
           R"({"unLockData":[2147483648]})",
           R"({"unLockData":[-2147483649]})",
           R"({"unLockData":[18446744073709551615]})",
           R"({"unLockData":[1.5]})",
       }) {
    // One bad element discards the good ones too: [0,"6"] gives nullopt, not a list holding 0.
    EXPECT_EQ(fromJson<SkinData>(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace sky
