#include "model/draws.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "generic/random.h"

namespace vellamore {
namespace {

// The number of raw draws between two generator states.
int draws_between(uint32_t from, uint32_t to) {
    uint32_t state = random_state();
    set_random_seed(from);
    int count = 0;
    while (random_state() != to && count < 100000) {
        random_raw();
        ++count;
    }
    set_random_seed(state);
    return count;
}

// The share of each value over many draws.
template <typename Draw> std::map<int, int> histogram(Draw draw, int count = 20000) {
    std::map<int, int> counts;
    for (int i = 0; i < count; ++i) ++counts[draw()];
    return counts;
}

int most_frequent(const std::map<int, int>& counts) {
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second) best = it;
    return best->first;
}

double mean(const std::map<int, int>& counts) {
    double sum = 0, n = 0;
    for (auto [value, count] : counts) {
        sum += double(value) * count;
        n += count;
    }
    return sum / n;
}

TEST(ShapedDraws, ImproperRangesReturnTheModeWithoutDrawing) {
    struct Range {
        int low, mode, high;
    };
    const Range peaked_ranges[] = {{10, 10, 10}, {10, 5, 20}, {5, 20, 10}, {20, 15, 10}};
    for (const Range& r : peaked_ranges) {
        set_random_seed(9);
        EXPECT_EQ(random_peaked(r.low, r.mode, r.high, 10, 10), r.mode);
        EXPECT_EQ(random_state(), 9u) << r.low << " " << r.mode << " " << r.high;
    }
    // The bell needs the mode strictly inside: a chance per 1000 of 0 never fires this way.
    const Range bell_ranges[] = {{0, 0, 10}, {0, 10, 10}, {5, 5, 5}, {10, 5, 0}, {0, 1000, 1000}};
    for (const Range& r : bell_ranges) {
        set_random_seed(9);
        EXPECT_EQ(random_bell(r.low, r.mode, r.high), r.mode);
        EXPECT_EQ(random_state(), 9u) << r.low << " " << r.mode << " " << r.high;
    }
}

// Fixed seeds replay the written steps: the bucket draw, then the spread inside the bucket
// (up, then down); the bell's four parts, then one draw per pull.
TEST(ShapedDraws, FixedSeedReplaysTheDrawsInOrder) {
    struct Replay {
        bool bell;
        int low, mode, high;
        std::vector<int> values;
        int draws;
    };
    const Replay replays[] = {
        {false, 0, 0, 10, {5, 1, 3, 5, 9}, 5},           // bucket narrower than 1: one draw
        {false, 0, 0, 1000, {508, 538, 698, 117, 264}, 15}, // bucket draw, up, down
        {true, 0, 2, 10, {1, 2, 2, 2, 2}, 65},            // nine pulls toward the low end
        {true, 10, 70, 120, {85, 95, 79, 57, 55}, 25},    // one pull toward the high end
    };
    for (const Replay& r : replays) {
        set_random_seed(1);
        std::vector<int> values;
        for (int i = 0; i < 5; ++i)
            values.push_back(r.bell ? random_bell(r.low, r.mode, r.high)
                                    : random_peaked(r.low, r.mode, r.high, 0, 0));
        EXPECT_EQ(values, r.values) << r.low << " " << r.mode << " " << r.high;
        EXPECT_EQ(draws_between(1, random_state()), r.draws);
    }
}

TEST(ShapedDraws, PeakedStaysInRangeAndFavoursTheMode) {
    set_random_seed(3);
    auto around_zero = histogram([] { return random_peaked(-10, 0, 10, 50, 50); });
    EXPECT_GE(around_zero.begin()->first, -10);
    EXPECT_LE(around_zero.rbegin()->first, 10);
    EXPECT_NEAR(most_frequent(around_zero), 0, 1);

    // A mode at the low bound still draws (only low = high stops early).
    set_random_seed(3);
    random_peaked(5, 5, 10, 10, 10);
    EXPECT_EQ(draws_between(3, random_state()), 1);
    auto at_low = histogram([] { return random_peaked(5, 5, 10, 10, 10); });
    EXPECT_GE(at_low.begin()->first, 5);
    EXPECT_LE(at_low.rbegin()->first, 10);
    EXPECT_EQ(most_frequent(at_low), 5);
}

// A mode far above the low bound (60000 x 100000 passes 32 bits) still places the peak.
TEST(ShapedDraws, PeakedPlacesTheModeOfAWideRange) {
    set_random_seed(4);
    auto counts = histogram([] { return random_peaked(0, 60000, 100000, 20, 20) / 1000; });
    EXPECT_NEAR(most_frequent(counts), 60, 3);
}

TEST(ShapedDraws, PeakedFallOffNarrowsItsSideOnly) {
    set_random_seed(5);
    auto flat = histogram([] { return random_peaked(0, 50, 100, 0, 0); });
    auto steep_above = histogram([] { return random_peaked(0, 50, 100, 0, 20); });
    EXPECT_NEAR(mean(flat), 50, 2);
    EXPECT_LT(mean(steep_above), mean(flat) - 5);
    // The flat side keeps its weights, so it takes a larger share of the narrower curve.
    auto share_below = [](const std::map<int, int>& counts, int limit) {
        int n = 0;
        for (auto [value, count] : counts)
            if (value < limit) n += count;
        return n;
    };
    EXPECT_NEAR(share_below(flat, 25), 5000, 400);
    EXPECT_GT(share_below(steep_above, 25), share_below(flat, 25) + 500);
}

// With a steep fall-off beside an odd peak a step would take more than the whole weight (the
// peak here is bucket 3, and the step from bucket 2 to 1 takes 120 %); the weights below then
// end at 0 rather than wrapping to huge values that would swallow the draw. (A draw of 0 still
// lands in bucket 0: the bucket search only moves on while the draw exceeds the sum so far.)
TEST(ShapedDraws, PeakedSteepFallOffBesideAnOddPeakEndsTheCurve) {
    set_random_seed(11);
    auto counts = histogram([] { return random_peaked(0, 4, 100, 60, 0); });
    EXPECT_LT(counts[0] + counts[1], 20);
    EXPECT_GT(counts[2], 100);
    EXPECT_LE(counts.rbegin()->first, 100);
}

TEST(ShapedDraws, BellStaysInRangeAndLeansTowardTheMode) {
    struct Shape {
        int low, mode, high;
    };
    const Shape shapes[] = {{0, 5, 10}, {0, 2, 10}, {0, 8, 10}, {-20, -5, 0}, {10, 70, 120}};
    for (const Shape& s : shapes) {
        set_random_seed(7);
        auto counts = histogram([&] { return random_bell(s.low, s.mode, s.high); });
        EXPECT_GE(counts.begin()->first, s.low);
        EXPECT_LE(counts.rbegin()->first, s.high);
        double middle = (s.low + s.high) / 2.0;
        double m = mean(counts);
        if (s.mode < middle) {
            EXPECT_LT(m, middle - 1) << s.mode;
        } else if (s.mode > middle) {
            EXPECT_GT(m, middle + 1) << s.mode;
        } else {
            EXPECT_NEAR(m, middle, 0.5) << s.mode;
        }
    }
}

} // namespace
} // namespace vellamore
