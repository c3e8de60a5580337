/*
 * Replays the seeded global generator to check that equal seeds give equal sequences, and samples
 * integer and float ranges to check their ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/math/Random.h"

using namespace platform;

namespace {

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
}

TEST(RandomTest, IntegerRangeExcludesTopAndFloatRangeStaysInside) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        seen.insert(v);
        const float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    // 2000 draws over three values make it practically certain that 3, 4 and 5 all turned up.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
