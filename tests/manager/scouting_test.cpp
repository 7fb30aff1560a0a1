#include "manager/scouting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <numeric>

#include "generic/random.h"
#include "model/team.h"

namespace vellamore {
namespace {

using Emphasis = std::array<std::uint8_t, SCOUTING_POSITIONS>;

Emphasis emphasis_of(const TeamRecord& team) {
    Emphasis values;
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) values[i] = team.gm.scouting_emphasis[i];
    return values;
}

void set_emphasis(TeamRecord& team, const Emphasis& values) {
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) team.gm.scouting_emphasis[i] = values[i];
}

int sum_of(const Emphasis& values) { return std::accumulate(values.begin(), values.end(), 0); }

TEST(NormaliseScoutingEmphasis, AlwaysSumsToOneHundred) {
    const Emphasis inputs[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                  // nothing set: 100 points at random
        {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},       // 9 each, one gets a tenth point
        {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                // one large value
        {200, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},                // one large, rounding loses points
        {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}, // the largest sum
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 5},         // already 100
    };
    auto team = std::make_unique<TeamRecord>();
    for (const Emphasis& input : inputs) {
        set_random_seed(12345);
        set_emphasis(*team, input);
        normalise_scouting_emphasis(*team);
        Emphasis result = emphasis_of(*team);
        EXPECT_EQ(sum_of(result), 100) << "first input value " << int(input[0]);
        for (std::uint8_t value : result) EXPECT_LE(value, 100);
    }
}

TEST(NormaliseScoutingEmphasis, ScalesAndSpreadsTheMissingPoints) {
    auto team = std::make_unique<TeamRecord>();

    // A single large value keeps all the weight, with nothing left to draw.
    set_emphasis(*team, {0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0});
    set_random_seed(7);
    normalise_scouting_emphasis(*team);
    EXPECT_EQ(emphasis_of(*team), (Emphasis{0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(random_state(), 7u);

    // 330 in all: 9 each, and the tenth point goes to the category of the first draw.
    set_random_seed(99);
    int lucky = random_below(SCOUTING_POSITIONS);
    set_emphasis(*team, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30});
    set_random_seed(99);
    normalise_scouting_emphasis(*team);
    Emphasis result = emphasis_of(*team);
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) EXPECT_EQ(result[i], i == lucky ? 10 : 9) << i;
}

TEST(NormaliseScoutingEmphasis, ChangesOnlyTheEmphasis) {
    auto team = std::make_unique<TeamRecord>();
    std::memset(team.get(), 0x5a, sizeof(TeamRecord));
    auto before = std::make_unique<TeamRecord>(*team);
    normalise_scouting_emphasis(*team);

    // Put the old emphasis back: every other byte must be as it was.
    for (int i = 0; i < SCOUTING_POSITIONS; ++i)
        team->gm.scouting_emphasis[i] = before->gm.scouting_emphasis[i];
    EXPECT_EQ(std::memcmp(team.get(), before.get(), sizeof(TeamRecord)), 0);
}

} // namespace
} // namespace vellamore
