// Schedule search, games left, standings counts and the magic number over a league record.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/universe.h"

namespace vellamore {
namespace {

// Checks the league record's schedule search, game counts, standings sums and magic number on
// small hand-built leagues. Each test starts from a fresh universe whose schedule entries are all
// marked unused, then writes just the days, teams or win and loss bytes it needs. Expected values
// are worked out by hand, except on the long schedules, where a plain scan over every entry
// supplies them. Tests of the overloads that take no universe install one with
// set_current_universe and take it out again before the fixture frees it.
class LeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        universe = std::make_unique<UniverseRecord>();
        // An entry left at day 0 would count as lying before any later day, and last_entry_before
        // would then answer with the end of the array instead of the last used entry.
        for (LeagueRecord& league : universe->leagues) {
            for (ScheduleEntry& entry : league.schedule) {
                entry = ScheduleEntry{SCHEDULE_UNUSED_DAY, 0, NO_TEAM, NO_TEAM, {}, {}, {}};
            }
        }
    }

    LeagueRecord& league() { return universe->leagues[0]; }

    // Fills the first entries with these days; the rest stay unused.
    void set_days(const std::vector<std::uint16_t>& days) {
        // Only the day is written, the teams stay NO_TEAM. The list must be in ascending order and
        // no longer than SCHEDULE_SIZE.
        for (std::size_t i = 0; i < days.size(); ++i) league().schedule[i].day = days[i];
    }

    // The answer by looking at every entry: the last one before the day, else 0.
    std::uint16_t last_entry_before(std::uint16_t day) {
        std::uint16_t found = 0;
        for (int i = 0; i < SCHEDULE_SIZE; ++i) {
            // Strictly before: entries on the day itself never count. Later matches overwrite
            // earlier ones, so 0 can mean either entry 0 or no match at all.
            if (league().schedule[i].day < day) found = static_cast<std::uint16_t>(i);
        }
        return found;
    }

    // The index runs over the whole league, ten to a division: 10 is the first team of division 1.
    // Each count is cut to a byte, so larger totals must be split over home and away, as 290 wins
    // are into 150 and 140.
    void set_record(int index, int home_wins, int away_wins, int home_losses, int away_losses) {
        league().home_wins[index] = static_cast<std::uint8_t>(home_wins);
        league().away_wins[index] = static_cast<std::uint8_t>(away_wins);
        league().home_losses[index] = static_cast<std::uint8_t>(home_losses);
        league().away_losses[index] = static_cast<std::uint8_t>(away_losses);
    }

    std::unique_ptr<UniverseRecord> universe;
};

TEST_F(LeagueTest, SearchReturnsZeroWhenTheFirstEntryIsAlreadyOnOrAfterTheDay) {
    // Days 5, 3 and 0 have nothing before them. Day 6 stands at index 2, so its answer is index 1,
    // the second of the two fives.
    set_days({5, 5, 6, 7});
    EXPECT_EQ(schedule_search(league(), 5), 0);
    EXPECT_EQ(schedule_search(league(), 3), 0);
    EXPECT_EQ(schedule_search(league(), 0), 0);
    EXPECT_EQ(schedule_search(league(), 6), 1);
}

TEST_F(LeagueTest, SearchPastAllUsedEntriesGivesTheLastUsedOne) {
    set_days({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The unused day sorts after 50, so the entries behind index 9 must not be picked. Day 10 is
    // itself at index 9, which leaves 8.
    EXPECT_EQ(schedule_search(league(), 50), 9);
    EXPECT_EQ(schedule_search(league(), 11), 9);
    EXPECT_EQ(schedule_search(league(), 10), 8);
}

TEST_F(LeagueTest, SearchStepsBackOutOfARunOfEqualDays) {
    // Day 2 fills indexes 2 to 5, so the answer is 1 and not an index inside the run. Day 4 has no
    // entry and day 9 stands at index 8; both give 7, the last entry of day 3.
    set_days({1, 1, 2, 2, 2, 2, 3, 3, 9});
    EXPECT_EQ(schedule_search(league(), 2), 1);
    EXPECT_EQ(schedule_search(league(), 3), 5);
    EXPECT_EQ(schedule_search(league(), 4), 7);
    EXPECT_EQ(schedule_search(league(), 9), 7);
}

TEST_F(LeagueTest, SearchAgreesWithAScanOnLongSchedules) {
    // Runs of seven games a day over 2000 entries, then a schedule without unused entries.
    for (int used : {2000, SCHEDULE_SIZE}) {
        for (int i = 0; i < used; ++i) league().schedule[i].day = static_cast<std::uint16_t>(i / 7);
        // The last day in use is at most used / 7, so the loop also asks for two days beyond it.
        for (std::uint16_t day = 0; day <= used / 7 + 2; ++day) {
            EXPECT_EQ(schedule_search(league(), day), last_entry_before(day))
                << "day " << day << " with " << used << " entries";
        }
    }
    // The second round filled every entry, so this search has no unused entry to stop at and must
    // end on the last index.
    EXPECT_EQ(schedule_search(league(), SCHEDULE_UNUSED_DAY), SCHEDULE_SIZE - 1);
}

TEST_F(LeagueTest, CountTeamGamesFromADayToTheEndOfTheSchedule) {
    struct Game {
        std::uint16_t day;
        std::uint8_t visitor, home;
    };
    // Team 3 is visitor on days 1, 2 and 5 and at home on day 3, so both columns have to be
    // counted to reach 4.
    const std::vector<Game> games = {{1, 3, 4}, {2, 4, 5}, {2, 3, 6}, {3, 7, 3}, {5, 3, 8}};
    for (std::size_t i = 0; i < games.size(); ++i) {
        league().schedule[i].day = games[i].day;
        league().schedule[i].visitor = games[i].visitor;
        league().schedule[i].home = games[i].home;
    }
    // An unused entry ends the count even if something stands behind it.
    league().schedule[games.size() + 1] = ScheduleEntry{9, 0, 3, 4, {}, {}, {}};

    // The entry behind the gap has team 3 playing on day 9. If it were counted, this would be 5,
    // and the count from day 6 would be 1.
    EXPECT_EQ(count_team_games_from(league(), 3, 0), 4);
    EXPECT_EQ(count_team_games_from(league(), 3, 2), 3);
    EXPECT_EQ(count_team_games_from(league(), 3, 4), 1); // no games on day 4: from day 5
    EXPECT_EQ(count_team_games_from(league(), 4, 2), 1);
    EXPECT_EQ(count_team_games_from(league(), 3, 6), 0);
    EXPECT_EQ(count_team_games_from(league(), 9, 0), 0);
}

TEST_F(LeagueTest, WinsLossesAndTeamCounts) {
    set_record(7, 200, 100, 3, 4);
    // The sum must be wider than the stored bytes: 200 + 100 kept in a byte would come out as 44.
    EXPECT_EQ(team_wins(league(), 7), 300);
    EXPECT_EQ(team_losses(league(), 7), 7);
    // 30 and -1 lie just outside the thirty indexes of a league and give 0.
    EXPECT_EQ(team_wins(league(), 30), 0);
    EXPECT_EQ(team_losses(league(), -1), 0);

    league().division_teams[0] = 5;
    league().division_teams[1] = 4;
    league().division_teams[2] = 6;
    EXPECT_EQ(league_team_count(league()), 15);
}

TEST_F(LeagueTest, SingleDivisionLeaguesNeedDivisionsOneAndTwoEmptyInBoth) {
    universe->division_teams[0][0] = 10;
    universe->division_teams[1][0] = 8;
    EXPECT_TRUE(single_division_leagues(*universe));
    for (int league_index = 0; league_index < 2; ++league_index) {
        for (int division = 1; division < 3; ++division) {
            universe->division_teams[league_index][division] = 1;
            EXPECT_FALSE(single_division_leagues(*universe));
            // Set back to 0 so that the next check depends on its own cell alone.
            universe->division_teams[league_index][division] = 0;
        }
    }
    EXPECT_FALSE(single_division_leagues()); // no universe loaded
    set_current_universe(universe.get());
    EXPECT_TRUE(single_division_leagues());
    // The fixture owns the universe and frees it after the test, and other tests count on none
    // being loaded.
    set_current_universe(nullptr);
}

TEST_F(LeagueTest, MagicNumberUsesTheFewestLossesOfTheDivisionRivals) {
    universe->games_per_team = 162;
    league().division_teams[0] = 5;
    league().division_teams[1] = 5;
    set_record(0, 50, 40, 20, 25); // 90 wins
    set_record(1, 30, 30, 35, 25); // 60 losses
    set_record(2, 20, 20, 40, 35);
    set_record(3, 20, 20, 40, 36);
    set_record(4, 20, 20, 40, 37);
    set_record(12, 0, 0, 1, 1); // another division: not a rival
    // The rivals have 60, 75, 76 and 77 losses, and the smallest counts, giving 13. Taking in the
    // 2 losses of index 12 would give 71, and team 0's own 45 would give 28.
    EXPECT_EQ(magic_number(*universe, 0), 162 - 90 - 60 + 1);

    set_current_universe(universe.get());
    EXPECT_EQ(magic_number(0), 13);
    set_current_universe(nullptr);
    EXPECT_EQ(magic_number(0), 0); // no universe loaded
}

TEST_F(LeagueTest, MagicNumberOfATeamAloneInItsDivisionCountsAgainst255) {
    universe->games_per_team = 255;
    league().division_teams[0] = 3;
    league().division_teams[1] = 1;
    set_record(0, 0, 0, 1, 1); // division 0 losses do not reach division 1
    set_record(10, 0, 0, 0, 0);
    // With no rival the fewest losses stay at 255: 255 - 0 - 255 + 1 = 1, and one win brings it to
    // 0. Team 0's two losses would make it 254.
    EXPECT_EQ(magic_number(*universe, 10), 1);
    set_record(10, 1, 0, 0, 0);
    EXPECT_EQ(magic_number(*universe, 10), 0);
}

TEST_F(LeagueTest, MagicNumberIsClampedToAByte) {
    universe->games_per_team = 100;
    league().division_teams[0] = 2;
    set_record(1, 0, 0, 30, 30); // 60 losses
    struct Case {
        int wins;
        std::uint8_t magic;
    };
    // 40 wins give 100 - 40 - 60 + 1 = 1 and 41 give 0. 42 give -1, which must be held at 0 and
    // not wrap to 255.
    for (const Case c : {Case{40, 1}, Case{41, 0}, Case{42, 0}, Case{100, 0}}) {
        set_record(0, c.wins, 0, 0, 0);
        EXPECT_EQ(magic_number(*universe, 0), c.magic) << c.wins << " wins";
    }
}

TEST_F(LeagueTest, MagicNumberInScheduleModeTwoCountsGamesPerOpponent) {
    universe->schedule_mode = 2;
    // In this mode the field counts games against each opponent, so six opponents make 60 games.
    universe->games_per_team = 10;
    LeagueRecord& second = universe->leagues[1];
    second.division_teams[0] = 4;
    second.division_teams[1] = 3; // 7 teams: 60 games each
    second.home_wins[12] = 10;
    second.away_wins[12] = 10;
    second.home_losses[10] = 8;
    second.away_losses[10] = 7;
    second.home_losses[11] = 9;
    second.away_losses[11] = 9;
    // Index 12 is the third team of division 1. Its rivals lost 15 and 18, so 15 is used and the
    // result is 26.
    EXPECT_EQ(magic_number(*universe, make_team_code(1, 12)), 60 - 20 - 15 + 1);
}

TEST_F(LeagueTest, MagicNumberBeyondTheByteRangesOfItsCounts) {
    // 30 teams, 20 games against each: 580 games, more wins than a byte holds.
    universe->schedule_mode = 2;
    universe->games_per_team = 20;
    for (int division = 0; division < 3; ++division) league().division_teams[division] = 10;
    for (int i = 1; i < 10; ++i) set_record(i, 0, 0, 150, 150); // 300 losses each
    set_record(0, 150, 140, 0, 0);                               // 290 wins: clinched
    // 580 - 290 - 300 + 1 is -9, held at 0. Sums kept in bytes would be 34 and 44 and lead to 503
    // instead.
    EXPECT_EQ(magic_number(*universe, 0), 0);
    set_record(0, 5, 5, 0, 0);
    for (int i = 1; i < 10; ++i) set_record(i, 0, 0, 10, 10);
    // 580 - 10 - 20 + 1 = 551 is capped at 255; cut to a byte it would read 39.
    EXPECT_EQ(magic_number(*universe, 0), 255); // 551 games still to decide
}

TEST_F(LeagueTest, MagicNumberOfCodesThatAreNoLeagueTeam) {
    universe->games_per_team = 162;
    league().division_teams[0] = 1;
    // A full division, so that a code wrongly taken for one of its teams would show 163 and not 0.
    universe->leagues[1].division_teams[2] = 10;
    for (std::uint8_t code : {ALL_STAR_FIRST, ALL_STAR_SECOND, NO_TEAM, std::uint8_t(30),
                              std::uint8_t(0x40)}) {
        EXPECT_EQ(magic_number(*universe, code), 0) << "code " << int(code);
    }
}

TEST_F(LeagueTest, MagicNumberLooksAtNoMoreThanTenRivals) {
    // A damaged division count must not reach past the division's ten indexes.
    universe->games_per_team = 162;
    league().division_teams[0] = 200;
    set_record(0, 50, 50, 0, 0);
    for (int i = 1; i < 10; ++i) set_record(i, 0, 0, 30, 30);
    set_record(10, 0, 0, 0, 0); // division 1: no rival of team 0
    // The result is 3. Following the count of 200 to index 10, which has no losses, would give 63.
    EXPECT_EQ(magic_number(*universe, 0), 162 - 100 - 60 + 1);
}

} // namespace
} // namespace vellamore
