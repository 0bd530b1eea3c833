/*
 * Checks the seeded random source: equal seeds give equal sequences, ranges keep their bounds and
 * spread, and a saved state resumes a sequence. Since the generator is deterministic, even the
 * statistical checks give the same result on each run.
 */
#include "engine/device/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace sky {
namespace {

std::vector<int> draws(Random& random, int min, int max, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.range(min, max));
  return values;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  Random first(42);
  Random second(42);
  Random other(43);
  const auto expected = draws(first, 2, 95, 200);
  EXPECT_EQ(draws(second, 2, 95, 200), expected);
  EXPECT_NE(draws(other, 2, 95, 200), expected);
  EXPECT_EQ(first.seed(), 42u);
}

TEST(RandomTest, SequenceIsFixedAcrossBuilds) {
  // mt19937_64's output is fixed by the C++ standard and the mapping to ranges is our own,
  // so these values must not change with the compiler or the standard library.
  Random random(2026);
  // The floats below come from the same generator after these eight draws, so a change in how much
  // an integer draw consumes would shift them too.
  EXPECT_EQ(draws(random, 0, 100, 8), (std::vector<int>{1, 20, 41, 6, 74, 61, 84, 57}));
  EXPECT_FLOAT_EQ(random.range(0.0f, 1.0f), 0.763339043f);
  EXPECT_FLOAT_EQ(random.range(0.0f, 1.0f), 0.0530082621f);
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndReachesBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int value : draws(random, -3, 4, 2000)) {
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 4);
    seen.insert(value);
  }
  // The set shows that -3 and 3 both occur, and the loop that 4 does not.
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(RandomTest, DegenerateIntegerRangeGivesMin) {
  Random random(7);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 6), 5);
  // A reversed range gives its first argument, just as an empty one does.
  EXPECT_EQ(random.range(9, 2), 9);
}

TEST(RandomTest, WidestIntegerRangeStaysInBounds) {
  Random random(11);
  bool sawNegative = false;
  bool sawPositive = false;
  // The span is 2^32 - 1, too wide for an int, so computing max - min in int would overflow.
  for (int value : draws(random, INT_MIN, INT_MAX, 200)) {
    EXPECT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, IntegerRangeIsEvenlySpread) {
  Random random(3);
  std::vector<int> counts(3);
  for (int value : draws(random, 0, 3, 30000)) ++counts[value];
  // The standard deviation is about 82, so 400 leaves nearly five of them.
  for (int count : counts) EXPECT_NEAR(count, 10000, 400);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random random(5);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float value = random.range(0.5f, 0.75f);
    ASSERT_GE(value, 0.5f);
    ASSERT_LE(value, 0.75f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // 20000 draws over a width of 0.25 lie about 0.0000125 apart on average, well within the 0.0001
  // allowed at each end.
  EXPECT_LT(lowest, 0.5001f);
  EXPECT_GT(highest, 0.7499f);
  EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, StateTakesASequenceUpWhereItStood) {
  Random first(11);
  // Moves the generator on, so the state has to carry the position and not just the seed.
  for (int i = 0; i < 37; ++i) first.range(0, 1000);
  const std::string state = first.state();
  Random second(99);
  ASSERT_TRUE(second.setState(state));
  // The seed comes with the state: 99 is replaced by 11.
  EXPECT_EQ(second.seed(), 11u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(second.range(0, 1000000), first.range(0, 1000000)) << i;
}

TEST(RandomTest, TextThatIsNoStateChangesNothing) {
  Random r(5);
  Random same(5);
  for (const char* text : {"", "5", "5 1 2 3", "not a state at all"}) EXPECT_FALSE(r.setState(text)) << text;
  // A valid state with something after it must be refused whole, not read up to the extra word.
  std::string trailing = same.state() + " extra";
  EXPECT_FALSE(r.setState(trailing));
  // Both began with seed 5, so a refused text that had altered r would very likely show as a
  // different draw.
  EXPECT_EQ(r.range(0, 1000000), same.range(0, 1000000));
}

}  // namespace
}  // namespace sky
