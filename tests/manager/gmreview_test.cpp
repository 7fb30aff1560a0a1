/*
 * Checks how a GmRecord is turned into a rating of up to 1000, how a list of records is ordered by
 * that rating, and how both steps combine in the list built from the cached teams. The first two
 * tests work on local records, while the last one fills slots of the shared team cache and has to
 * empty them again.
 */
#include "manager/gmreview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/fixed_text.h"
#include "model/stload.h"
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
    // The rating is wins per thousand games plus a third of the gap to 1000 for each title,
    // divided by the seasons completed, with fractions dropped. One season at 60-40 with a pennant
    // gives 600 + 400 / 3 = 733. Without games or completed seasons the title part is left out.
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

GmRecord rated(std::int32_t rating, const char* name) {
    GmRecord gm{};
    gm.rating = rating;
    set_field_text(gm.name, name);
    return gm;
}

TEST(GmReviewOrder, HighestFirstWithTiesWhereTheSwapsLeaveThem) {
    std::vector<GmRecord> list = {rated(5, "A"), rated(7, "B"), rated(5, "C"), rated(9, "D"),
                                  rated(7, "E")};
    order_gm_review(list);
    std::string names;
    for (const GmRecord& gm : list) names += std::string(field_text(gm.name));
    // Equal ratings come out in the order they went in here: B before E, and A before C.
    EXPECT_EQ(names, "DBEAC");
}

// The list follows the cache, whatever the league tables count: three cached teams in slots
// 0, 5 and 40 make three entries, each rated afresh over the stored rating.
TEST(GmReviewList, HoldsEveryCachedTeamRatedAfresh) {
    struct Kept {
        int slot;
        std::int32_t wins, losses;
    };
    const Kept teams[] = {{0, 40, 60}, {5, 70, 30}, {40, 0, 0}};
    for (const Kept& k : teams) {
        team_cache[static_cast<std::size_t>(k.slot)] = std::make_unique<TeamRecord>();
        GmRecord& gm = team_cache[static_cast<std::size_t>(k.slot)]->gm;
        gm.wins = k.wins;
        gm.losses = k.losses;
        gm.rating = 999;
    }
    const std::vector<GmRecord> list = gm_review_list();
    // Emptied before the first ASSERT, since a failing one leaves the test at once and would let
    // these teams leak into later tests. The list holds copies, so it outlives them.
    for (const Kept& k : teams) team_cache[static_cast<std::size_t>(k.slot)].reset();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].rating, 700);
    EXPECT_EQ(list[1].rating, 400);
    EXPECT_EQ(list[2].rating, 0);
}

} // namespace
} // namespace vellamore
