#include "generic/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace vellamore {
namespace {

// The state that makes the next raw draw give `raw`: the generator step run backwards.
uint32_t state_before_raw(uint32_t raw) {
    const uint32_t a = 1103515245u;
    uint32_t inverse = a; // Newton's iteration: each step doubles the correct low bits
    for (int i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
    return ((raw << 16) - 12345u) * inverse;
}

TEST(Random, SeedOneGivesTheKnownSequences) {
    set_random_seed(1);
    std::vector<int> raw;
    for (int i = 0; i < 5; ++i) raw.push_back(random_raw());
    EXPECT_EQ(raw, (std::vector<int>{16838, 5758, 10113, 17515, 31051}));

    set_random_seed(1);
    std::vector<int> below;
    for (int i = 0; i < 5; ++i) below.push_back(random_below(1000));
    EXPECT_EQ(below, (std::vector<int>{513, 175, 308, 534, 947}));
}

TEST(Random, BelowZeroDrawsNothingAndBelowOneStillDraws) {
    set_random_seed(77);
    EXPECT_EQ(random_below(0), 0);
    EXPECT_EQ(random_state(), 77u);

    EXPECT_EQ(random_below(1), 0);
    uint32_t after_below_one = random_state();
    set_random_seed(77);
    random_raw();
    EXPECT_EQ(after_below_one, random_state());
}

TEST(Random, BelowScalesTheDrawWithAnUnsignedProduct) {
    struct Case {
        uint32_t raw, n;
        int expected;
    };
    const Case cases[] = {
        {32767, 1000, 999},
        {0, 1000, 0},
        {16384, 2, 1},
        // 200000 x 32767 passes 2^32: the product wraps as an unsigned 32-bit number
        // (unwrapped it would give 199993).
        {32767, 200000, 68921},
    };
    for (const Case& c : cases) {
        set_random_seed(state_before_raw(c.raw));
        EXPECT_EQ(random_below(c.n), c.expected) << "raw " << c.raw << ", n " << c.n;
    }
}

TEST(Random, SeedComesFromTheEnvironmentWhenItHoldsANumber) {
    setenv("VELLAMORE_SEED", "4242", 1);
    seed_random();
    EXPECT_EQ(random_state(), 4242u);

    setenv("VELLAMORE_SEED", "12x", 1);
    set_random_seed(100000);
    seed_random();
    EXPECT_LT(random_state(), 32000u); // the clock, modulo 32000
    unsetenv("VELLAMORE_SEED");
}

} // namespace
} // namespace vellamore
