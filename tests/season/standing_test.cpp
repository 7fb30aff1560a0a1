// Standings order, games behind and the texts of a standings row.
#include "season/standing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/fixed_text.h"

namespace vellamore {
namespace {

constexpr int EMPTY = 255;

struct TeamLine {
    int index;
    int wins;
    int losses;
};

// A league whose used indexes are those listed, each division counted; wins and losses are
// split between home and away. The order bytes start out stale.
void fill_league(LeagueRecord& league, const std::vector<TeamLine>& teams) {
    std::memset(&league, 0, sizeof(league));
    std::memset(league.standings_order, 7, sizeof(league.standings_order));
    for (const TeamLine& t : teams) {
        set_field_text(league.team_stems[t.index], "T" + std::to_string(t.index));
        league.home_wins[t.index] = static_cast<std::uint8_t>(t.wins / 2);
        league.away_wins[t.index] = static_cast<std::uint8_t>(t.wins - t.wins / 2);
        league.home_losses[t.index] = static_cast<std::uint8_t>(t.losses - t.losses / 2);
        league.away_losses[t.index] = static_cast<std::uint8_t>(t.losses / 2);
        league.games_behind[t.index] = 999; // stale
        ++league.division_teams[t.index / 10];
    }
}

std::vector<int> division_order(const LeagueRecord& league, int division) {
    std::vector<int> order;
    for (int p = division * 10; p < division * 10 + 10; ++p)
        order.push_back(league.standings_order[p]);
    return order;
}

TEST(OrderStandings, ByPercentageThenMarginThenIndexWithGamesBehind) {
    auto league = std::make_unique<LeagueRecord>();
    fill_league(*league, {
                             {0, 2, 1}, // .666, margin 1
                             {1, 4, 2}, // .666, margin 2: ahead of index 0
                             {2, 1, 3}, // .250
                             {3, 0, 0}, // no games: 0
                             {4, 3, 0}, // 1.000
                             {5, 2, 1}, // level with index 0 in both: behind it
                             {6, 2, 2}, // .500
                         });
    order_standings(*league);
    EXPECT_EQ(division_order(*league, 0),
              (std::vector<int>{4, 1, 0, 5, 6, 2, 3, EMPTY, EMPTY, EMPTY}));
    // Tenths of games behind the 3-0 leader.
    struct Expect {
        int index;
        int tenths;
    };
    for (Expect e : {Expect{4, 0}, Expect{1, 5}, Expect{0, 10}, Expect{5, 10}, Expect{6, 15},
                     Expect{2, 25}, Expect{3, 15}}) {
        EXPECT_EQ(league->games_behind[e.index], e.tenths) << "index " << e.index;
    }
}

TEST(OrderStandings, DivisionsAreOrderedApartIncludingOneOfOneTeam) {
    auto league = std::make_unique<LeagueRecord>();
    fill_league(*league, {{0, 1, 5}, {1, 5, 1}, {10, 5, 7}});
    league->home_wins[2] = 9; // an unused index never enters the standings
    order_standings(*league);
    EXPECT_EQ(division_order(*league, 0),
              (std::vector<int>{1, 0, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}));
    EXPECT_EQ(division_order(*league, 1), (std::vector<int>{10, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
                                                            EMPTY, EMPTY, EMPTY, EMPTY}));
    EXPECT_EQ(division_order(*league, 2), std::vector<int>(10, EMPTY));
    EXPECT_EQ(league->games_behind[10], 0); // alone: the leader of a losing record
    EXPECT_EQ(league->games_behind[0], 40);
}

TEST(OrderStandings, ABetterMarginBelowABetterPercentageIsBehindByLessThanNothing) {
    auto league = std::make_unique<LeagueRecord>();
    fill_league(*league, {{0, 16, 9}, {1, 10, 5}}); // .640 +7 and .666 +5
    order_standings(*league);
    EXPECT_EQ(league->standings_order[0], 1);
    EXPECT_EQ(league->games_behind[0], -10);
    char text[STANDINGS_TEXT_SIZE];
    EXPECT_STREQ(games_behind_text(league->games_behind[0], text), "+1");
}

TEST(StandingsTexts, GamesBehindLastTenAndStreak) {
    char text[STANDINGS_TEXT_SIZE];
    const std::pair<int, const char*> behind[] = {
        {0, "-"},  {5, "@"},     {10, "1"},  {15, "1@"},
        {20, "2"}, {125, "12@"}, {-5, "+@"}, {-25, "+2@"},
    };
    for (const auto& [tenths, shown] : behind)
        EXPECT_STREQ(games_behind_text(static_cast<std::int16_t>(tenths), text), shown) << tenths;

    EXPECT_STREQ(last_ten_text(0x4000 | 0x3ff, text), "-"); // fewer than ten games played
    EXPECT_STREQ(last_ten_text(0x0c7f, text), "7-3");       // bits 10 and 11 are not results
    EXPECT_STREQ(last_ten_text(0x0000, text), "0-10");
    EXPECT_EQ(count_recent_wins(0xfc00), 0); // only the last ten bits count
    EXPECT_EQ(count_recent_wins(0x43ff), 10);

    EXPECT_STREQ(streak_text(3, text), "W3");
    EXPECT_STREQ(streak_text(-12, text), "L12");
    EXPECT_STREQ(streak_text(0, text), "-");
}

class StandingsRowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        universe = std::make_unique<UniverseRecord>();
        universe->games_per_team = 12;
        // Second league, division 0: a 6-0 leader, a 3-3 team, a 5-3 team.
        LeagueRecord& league = universe->leagues[1];
        fill_league(league, {{0, 6, 0}, {1, 3, 3}, {2, 5, 3}});
        set_field_text(league.team_names[0], "NEW YORK");
        set_field_text(league.team_names[2], "ST. LOUIS");
        league.home_wins[2] = 4;
        league.home_losses[2] = 1;
        league.away_wins[2] = 1;
        league.away_losses[2] = 2;
        league.recent_results[2] = 0x4000;
        league.streaks[2] = -2;
        order_standings(league);
    }
    std::string column(int position, int column_index, std::uint8_t* colour = nullptr) {
        char text[STANDINGS_TEXT_SIZE];
        const std::uint8_t c = standings_column_text(*universe, 1, position, column_index, text);
        if (colour) *colour = c;
        return text;
    }
    std::unique_ptr<UniverseRecord> universe;
};

TEST_F(StandingsRowTest, ColumnsOfATeamRow) {
    // Position 1 holds the 5-3 team.
    const char* expected[STANDINGS_COLUMNS] = {"St. Louis", "5",  "3",   ".625", "2",
                                               "-",         "L2", "4-1", "1-2"};
    for (int c = 0; c < STANDINGS_COLUMNS; ++c)
        EXPECT_EQ(column(1, c), expected[c]) << c;
    EXPECT_EQ(column(0, STANDINGS_COLUMN_NAME), "New York");
    for (int position : {3, 10, 29, 30, -1})
        EXPECT_EQ(column(position, 0), "") << position;
    universe->leagues[1].home_wins[1] = universe->leagues[1].away_wins[1] = 0;
    universe->leagues[1].home_losses[1] = universe->leagues[1].away_losses[1] = 0;
    EXPECT_EQ(column(2, STANDINGS_COLUMN_PERCENT), ""); // no games yet
}

TEST_F(StandingsRowTest, MagicNumberAndClinchedDivision) {
    // 12 games: the leader's magic number is 12 - 6 - 3 + 1 = 4.
    std::uint8_t colour = 0;
    EXPECT_EQ(column(0, STANDINGS_COLUMN_GAMES_BEHIND, &colour), "MN 4");
    EXPECT_EQ(colour, STANDINGS_COLOUR_CLINCHED);
    EXPECT_EQ(standings_row_colour(*universe, 1, 0), STANDINGS_COLOUR);

    // 8 games: the title is won, so the row is highlighted and the leader shows "-".
    universe->games_per_team = 8;
    EXPECT_EQ(column(0, STANDINGS_COLUMN_GAMES_BEHIND, &colour), "-");
    EXPECT_EQ(colour, STANDINGS_COLOUR);
    EXPECT_EQ(standings_row_colour(*universe, 1, 0), STANDINGS_COLOUR_CLINCHED);
    EXPECT_EQ(standings_row_colour(*universe, 1, 1), STANDINGS_COLOUR);  // not a first row
    EXPECT_EQ(standings_row_colour(*universe, 1, 10), STANDINGS_COLOUR); // an empty division

    // 30 games: a magic number above 10 is not shown.
    universe->games_per_team = 30;
    EXPECT_EQ(column(0, STANDINGS_COLUMN_GAMES_BEHIND, &colour), "-");
}

} // namespace
} // namespace vellamore
