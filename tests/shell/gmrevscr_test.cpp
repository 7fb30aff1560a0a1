/*
 * Checks the text made from general-manager records: a rating held in tenths shown as a decimal
 * figure, and the nine detail boxes, numbered 0 to 8, of one record.
 */
#include "shell/gmrevscr.h"

#include <gtest/gtest.h>

#include "model/fixed_text.h"

namespace vellamore {
namespace {

TEST(GmReviewTexts, RatingsShowTenthsWithoutALeadingZero) {
    EXPECT_EQ(gm_rating_text(523), "52.3");
    EXPECT_EQ(gm_rating_text(1000), "100.0");
    EXPECT_EQ(gm_rating_text(5), ".5");
    EXPECT_EQ(gm_rating_text(0), ".0");
}

TEST(GmReviewTexts, DetailsOfAManagerInHisFirstSeason) {
    GmRecord gm{};
    set_field_text(gm.name, "PAT ROONEY");
    gm.rating = 600;
    gm.wins = 60;
    gm.losses = 40;
    gm.postseason_wins = 3;
    gm.postseason_losses = 1;
    // With 255 in these fields, boxes 4 and 5 fall back to the running 60-40, postseason left out.
    gm.best_wins = gm.best_losses = gm.worst_wins = gm.worst_losses = 255;
    gm.series_won = 1;
    // Box 2 adds the postseason, 60+3 wins and 40+1 losses, and box 3 is its percentage cut to
    // tenths: 63 of 104 is 60.57, shown as 60.5.
    const char* expected[9] = {"PAT ROONEY, 60.0", "0", "63-41", "60.5", "60-40", "60-40",
                               "1", "0", "3-1"};
    for (int box = 0; box < 9; ++box) EXPECT_EQ(gm_detail_text(gm, box), expected[box]) << box;

    // Stored best and worst seasons; no games at all reads .0.
    gm.best_wins = 90;
    gm.best_losses = 72;
    gm.worst_wins = 70;
    gm.worst_losses = 92;
    EXPECT_EQ(gm_detail_text(gm, 4), "90-72");
    EXPECT_EQ(gm_detail_text(gm, 5), "70-92");
    EXPECT_EQ(gm_detail_text(GmRecord{}, 3), ".0");
}

} // namespace
} // namespace vellamore
