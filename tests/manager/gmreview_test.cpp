#include "manager/gmreview.h"

#include <gtest/gtest.h>

#include "model/team.h"

namespace vellamore {
namespace {

TEST(GmRating, WinningPercentageAndTitles) {
    struct Case {
        const char* what;
        std::int32_t seasons, wins, losses;
        std::uint16_t pennants, championships;
        std::uint32_t rating;
    };
    const Case cases[] = {
        {"no games at all", 3, 0, 0, 1, 1, 0},
        {"first season, nothing completed", 0, 60, 40, 0, 0, 600},
        {"titles do not count before a season is completed", 0, 60, 40, 1, 1, 600},
        {"one season, one pennant", 1, 60, 40, 1, 0, 733},
        {"winless", 1, 0, 162, 0, 0, 0},
        {"winless champion", 1, 0, 162, 0, 1, 333},
        {"both titles every season", 2, 200, 124, 2, 2, 617 + 383 * 4 / 3 / 2},
        {"titles weigh less over a long career", 10, 900, 720, 1, 0, 555 + 445 / 3 / 10},
        {"unbeaten", 1, 100, 0, 0, 0, 1000},
    };
    for (const Case& c : cases) {
        GmRecord gm{};
        gm.seasons_completed = c.seasons;
        gm.wins = c.wins;
        gm.losses = c.losses;
        gm.series_won = c.pennants;
        gm.finals_won = c.championships;
        gm.series_lost = 9; // lost series and finals play no part
        gm.finals_lost = 9;
        gm.postseason_wins = 50;
        EXPECT_EQ(gm_rating(gm), c.rating) << c.what;
    }
}

} // namespace
} // namespace vellamore
