/*
 * Checks the sentences a scout speaks about a prospect by fixing both the player's ratings and the
 * random draws that choose among them. The fixture puts scripted answers behind the global random
 * hook, so a given draw leads to a known sentence. A rating picks a phrase row, a draw picks which
 * rating is spoken of, and the tests compare the finished text exactly, blanks and spelling
 * included. The row table and the overall verdict bounds need no draws and are tested without the
 * fixture.
 */
#include "manager/verdict.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generic/random.h"
#include "model/player.h"
#include "model/team.h"
#include "../season/league_fixture.h"

namespace vellamore {
namespace {

using testing_support::ScriptedDraws;

class ProspectReport : public ::testing::Test {
  protected:
    // The hook is global and holds a pointer to this fixture's draws_, so TearDown must clear it
    // before the fixture is destroyed; otherwise later draws would go through a dangling pointer.
    void SetUp() override { set_random_hook(&ScriptedDraws::hook, &draws_); }
    void TearDown() override { set_random_hook(nullptr, nullptr); }
    // Assigning replaces answers left from the previous call, while draws_.asked is not cleared
    // here. In a test with several calls, front() is therefore the first bound requested and
    // back() the latest.
    std::string line_with(const PlayerRecord& player, int line, std::initializer_list<int> draws) {
        draws_.answers.assign(draws);
        return scouting_verdict(*team_, player, line);
    }
    ScriptedDraws draws_;
    std::unique_ptr<TeamRecord> team_ = std::make_unique<TeamRecord>();
};

// Position 6 is enough to make this a batter; the zeroed record of pitcher() has position 0 and is
// treated as a pitcher.
PlayerRecord batter() {
    PlayerRecord p{};
    p.position = 6;
    return p;
}
PlayerRecord pitcher() { return PlayerRecord{}; }

TEST(RatingPhraseRow, TheFirstBoundAboveTheRatingPicksTheRow) {
    struct Case {
        int rating;
        bool pitcher;
        int row;
    };
    // The same rating can land in different rows: 3 is row 1 for a batter but row 0 for a pitcher,
    // and 11 is row 5 against row 4. Ratings above 12 stay in the last row, as 15 shows.
    const Case cases[] = {
        {1, false, 0},  {2, false, 0}, {3, false, 1}, {4, false, 1}, {5, false, 2},
        {6, false, 2},  {7, false, 3}, {9, false, 4}, {10, false, 4}, {11, false, 5},
        {12, false, 5}, {3, true, 0},  {4, true, 1},  {5, true, 1},  {6, true, 2},
        {8, true, 3},   {10, true, 4}, {11, true, 4}, {12, true, 5},  {15, true, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rating_phrase_row(c.rating, c.pitcher), c.row) << c.rating << " " << c.pitcher;
}

TEST_F(ProspectReport, LineZeroSpeaksOfSpeedOrPowerForABatterAndControlOrVelocityForAPitcher) {
    PlayerRecord b = batter();
    set_player_speed(b, 2);
    set_player_power(b, 11);
    EXPECT_EQ(line_with(b, 0, {4}), "Glaciers move faster than this guy.");
    EXPECT_EQ(line_with(b, 0, {5}), "Kabooom! He'll knock the ball into orbit.");
    // The draw is out of 10, and the answers 4 and 5 on either side of the middle switch the
    // sentence from speed to power.
    EXPECT_EQ(draws_.asked.front(), 10u);

    PlayerRecord p = pitcher();
    set_player_control(p, 4);
    set_player_velocity(p, 3);
    EXPECT_EQ(line_with(p, 0, {0}), "He may find the time zone but not the strike zone.");
    EXPECT_EQ(line_with(p, 0, {9}), "I've seen better speed in slow pitch softball.");
    set_player_control(p, 1);
    EXPECT_EQ(line_with(p, 0, {0}), "Control?  What control?  He doens't have any.");
}

// Draws 3 and 2 choose a batter's arm and range; 0 and 1 choose walks and strikeouts in the next
// test. For a pitcher, 4 gives the pickoff move and 5 the fourth pitch.
TEST_F(ProspectReport, LineOneOfABatterIsChosenFromFourAndOfAPitcherFromTwo) {
    PlayerRecord b = batter();
    set_player_arm(b, 3);
    set_player_range(b, 12);
    EXPECT_EQ(line_with(b, 1, {3}), "Don't expect any great throws from this guy.");
    EXPECT_EQ(line_with(b, 1, {2}), "Great range. If he can see it, he'll flag it down.");
    EXPECT_EQ(draws_.asked.back(), 4u);

    PlayerRecord p = pitcher();
    set_player_pickoff(p, 12);
    EXPECT_EQ(line_with(p, 1, {4}), "His move to first is flawless.");
}

TEST_F(ProspectReport, WalksAndStrikeoutsAreRatedAgainstOneHundred) {
    // Without a universe the league norm is 0, so x = 100 + the rate per 1000 plate
    // appearances; 1000 appearances make the rate the count itself.
    struct Case {
        int count;
        const char* walks;
        const char* strikeouts;
    };
    const Case cases[] = {
        {0, "Look for him to draw an average number of walks.",
         "He strikes out about as much as anyone else."},
        {9, "Look for him to draw an average number of walks.",
         "He strikes out about as much as anyone else."},
        {10, "He'll get a free ride to 1st more often than most.", "He'll whiff more often than most."},
        {29, "He'll get a free ride to 1st more often than most.", "He'll whiff more often than most."},
        {30, "Expect him to draw walks on a regular basis.",
         "Expect him to chalk up a lot of Ks - for the pithcer."},
        {50, "Why give him a bat?  He'll just draw the walk.",
         "Expect him to chalk up a lot of Ks - for the pithcer."},
        {60, "Why give him a bat?  He'll just draw the walk.",
         "He can strike out before he gets to the plate."},
    };
    for (const Case& c : cases) {
        PlayerRecord b = batter();
        b.walks[1] = static_cast<std::uint16_t>(c.count);
        // Walks are not at-bats, so they are taken off to keep 1000 plate appearances. Strikeouts
        // are at-bats already, which is why that case keeps the full 1000.
        b.at_bats[1] = static_cast<std::uint16_t>(1000 - c.count);
        EXPECT_EQ(line_with(b, 1, {0}), c.walks) << c.count;
        b = batter();
        // Strikeouts go in split 0 and walks in split 1, so a verdict that read a single split
        // would miss one of them.
        b.strikeouts[0] = static_cast<std::uint16_t>(c.count);
        b.at_bats[0] = 1000;
        EXPECT_EQ(line_with(b, 1, {1}), c.strikeouts) << c.count;
    }
    // No plate appearances at all: x = 100.
    EXPECT_EQ(line_with(batter(), 1, {0}), "Look for him to draw an average number of walks.");
}

TEST_F(ProspectReport, TheFourthPitchIsNamedWordByWordBeforeItsQuality) {
    struct Case {
        int type, quality;
        const char* line;
    };
    const Case cases[] = {
        {0, 8, "His Fastball will get this hurler a few Ks."},
        {3, 12, "His , simply put, is amazing."},  // type 3 has no name
        {10, 4, "His   won't fool anyone"},        // no pitch: one blank for its name
        {1, 3, "His Curve, simply put, is pathetic."},
    };
    for (const Case& c : cases) {
        PlayerRecord p = pitcher();
        set_player_pitch_type(p, 4, static_cast<std::uint8_t>(c.type));
        set_player_pitch_quality(p, 4, static_cast<std::uint8_t>(c.quality));
        EXPECT_EQ(line_with(p, 1, {5}), c.line) << c.type;
    }
}

// The pairs 89/90, 114/115, 144/145 and 169/170 pin the exact values where a new verdict starts,
// and -5 shows that a negative value still gets the lowest one.
TEST(ProspectVerdict, EachBoundStartsTheNextVerdict) {
    struct Case {
        int value;
        const char* verdict;
    };
    const Case cases[] = {
        {-5, "This guy just isn't cut out for the Big Leagues."},
        {89, "This guy just isn't cut out for the Big Leagues."},
        {90, "He may be a decent minor leaguer, but that's it."},
        {114, "He's got potential. Keep an eye on him."},
        {115, "He's rough at the edges but he deserves a chance."},
        {144, "Definitely a cut above most of the prospects."},
        {145, "If he isn't the real thing, he's close to it."},
        {169, "Without a doubt, this one belongs in The Show."},
        {170, "You can sit back and watch him break records."},
    };
    for (const Case& c : cases) EXPECT_EQ(prospect_verdict(c.value), c.verdict) << c.value;
}

} // namespace
} // namespace vellamore
