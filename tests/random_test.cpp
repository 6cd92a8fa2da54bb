// The random look's generator against the C library rand of the Windows
// runtime, whose sequences for seeds 1 and 0 are well known. The generator
// has no player-visible effect in the framework alone, so its source is
// compiled into this test directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/random.cpp"

namespace {

std::vector<int> draws(std::uint32_t seed, std::size_t count)
{
  seedRandom(seed);
  std::vector<int> result;
  for (std::size_t i = 0; i < count; ++i) result.push_back(nextRandom());
  return result;
}

TEST(RandomTest, MatchesTheWindowsRuntimeSequences)
{
  EXPECT_EQ(draws(1, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
  EXPECT_EQ(draws(0, 5), (std::vector<int>{38, 7719, 21238, 2437, 8855}));
}

// ## Seeding starts the sequence over, and every draw stays in 0 to 32767
// even from a seed with every bit set.
TEST(RandomTest, SeedRestartsAndDrawsStayInRange)
{
  const std::vector<int> first = draws(0xFFFFFFFFu, 2000);
  EXPECT_EQ(draws(0xFFFFFFFFu, 2000), first);
  int highest = 0;
  for (int value : first) {
    ASSERT_GE(value, 0);
    ASSERT_LE(value, kRandomMax);
    highest = std::max(highest, value);
  }
  EXPECT_GT(highest, 30000) << "the top bits of the range are never drawn";
}

} // namespace
