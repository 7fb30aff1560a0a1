// Tie-breaks: the game pattern of every number of tied teams with its exchanges, division and
// wild-card ties, the ties left to the standings order, and the end of the regular season
// moved by the days the games need.
#include "season/tiebreak.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace vellamore {
namespace {

using testing_support::Game;
using testing_support::games_of;
namespace fs = std::filesystem;

class TiebreakTest : public testing_support::LeagueFixture {
  protected:
    static TieList list_of(std::vector<int> indexes) {
        TieList list;
        list.fill(NO_TEAM);
        for (std::size_t i = 0; i < indexes.size(); ++i)
            list[i] = static_cast<std::uint8_t>(indexes[i]);
        return list;
    }
};

// Teams a, b, c, ... are indexes 1, 2, 3, ...; L = 100.
TEST_F(TiebreakTest, EachNumberOfTiedTeamsGetsItsPatternWithoutExchanges) {
    struct Case {
        int teams;
        int days;
        std::vector<Game> games; // (day, visitor, home)
    };
    const Case cases[] = {
        {2, 1, {{101, 1, 2}}},
        {3, 3, {{101, 1, 2}, {102, 2, 3}, {103, 3, 1}}},
        {4, 1, {{101, 1, 2}, {101, 3, 4}}},
        {5, 3, {{101, 2, 1}, {101, 4, 3}, {101, 1, 5}, {102, 3, 2}, {103, 5, 4}}},
        {6, 1, {{101, 2, 1}, {101, 4, 3}, {101, 6, 5}}},
        {7,
         3,
         {{101, 2, 1},
          {101, 4, 3},
          {101, 6, 5},
          {102, 1, 7},
          {102, 3, 2},
          {102, 5, 4},
          {103, 7, 6}}},
        {8, 1, {{101, 2, 1}, {101, 4, 3}, {101, 6, 5}, {101, 8, 7}}},
    };
    const int exchanges[] = {0, 0, 1, 2, 2, 3, 3, 4, 4};
    universe->season_last_day = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        clear_schedule(league(0));
        tiebreak_days = 0;
        draws.asked.clear();
        std::vector<int> teams;
        for (int t = 1; t <= c.teams; ++t)
            teams.push_back(t);

        EXPECT_EQ(schedule_tiebreak_games(league(0), list_of(teams)), 1);
        EXPECT_EQ(games_of(league(0)), c.games);
        EXPECT_EQ(tiebreak_days, c.days);
        EXPECT_EQ(draws.asked, std::vector<std::uint32_t>(exchanges[c.teams], 1000u));
        for (int i = 0; i < static_cast<int>(c.games.size()); ++i)
            EXPECT_EQ(league(0).schedule[i].flags, SCHEDULE_NIGHT);
    }
}

TEST_F(TiebreakTest, ExchangesFollowTheirOwnDrawsInOrder) {
    universe->season_last_day = 100;
    // Three teams: a and b change places on a draw above 400, then a and c: (1, 2, 3) ->
    // (2, 1, 3) -> (3, 1, 2).
    draws.answers = {401, 401};
    schedule_tiebreak_games(league(0), list_of({1, 2, 3}));
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{101, 3, 1}, {102, 1, 2}, {103, 2, 3}}));

    // Two teams need a draw above 500: 450 leaves them.
    clear_schedule(league(0));
    draws.answers = {450};
    schedule_tiebreak_games(league(0), list_of({4, 5}));
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{101, 4, 5}}));

    // Seven teams, only the last exchange (b and g): (1..7) -> b = 7, g = 2.
    clear_schedule(league(0));
    draws.answers = {0, 0, 0, 999};
    schedule_tiebreak_games(league(0), list_of({1, 2, 3, 4, 5, 6, 7}));
    const std::vector<Game> seven = {{101, 7, 1}, {101, 4, 3}, {101, 6, 5}, {102, 1, 2},
                                     {102, 3, 7}, {102, 5, 4}, {103, 2, 6}};
    EXPECT_EQ(games_of(league(0)), seven);
}

TEST_F(TiebreakTest, SecondLeagueGamesCarryTheLeagueBit) {
    universe->season_last_day = 50;
    schedule_tiebreak_games(league(1), list_of({3, 12}));
    EXPECT_EQ(games_of(league(1)), (std::vector<Game>{{51, 0x23, 0x2C}}));
}

TEST_F(TiebreakTest, NineOrTenTiedTeamsAreLeftToTheStandings) {
    universe->season_last_day = 50;
    tiebreak_days = 2;
    EXPECT_EQ(schedule_tiebreak_games(league(0), list_of({0, 1, 2, 3, 4, 5, 6, 7, 8})), 0);
    EXPECT_EQ(schedule_tiebreak_games(league(0), list_of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})), 0);
    EXPECT_TRUE(games_of(league(0)).empty());
    EXPECT_EQ(tiebreak_days, 2);
    EXPECT_TRUE(draws.asked.empty());

    // A division of ten with nine teams level at the top: no tie-break, no tie.
    make_league(0, {10, 0, 0});
    for (int i = 0; i < 10; ++i)
        league(0).games_behind[i] = i == 9 ? 10 : 0;
    EXPECT_EQ(find_division_ties(league(0)), 0);
    EXPECT_TRUE(games_of(league(0)).empty());
}

// Without games for them, nine tied teams must not hold up the post-season: the standings
// order (equal records by team index) seeds it.
TEST_F(TiebreakTest, NineTiedTeamsAreSeededByTheStandings) {
    make_league(0, {10, 0, 0});
    end_of_season(160, {0, 0, 0});
    universe->current_day = 161;
    set_record(0, 0, 80, 82);
    for (int i = 1; i < 10; ++i)
        set_record(0, i, 90, 72);
    EXPECT_EQ(end_regular_season(), 1);
    EXPECT_EQ(league(0).postseason_teams[POSTSEASON_CHAMPION], 1);
    EXPECT_TRUE(games_of(league(0)).empty());

    // Nine teams level for the wild card: three below each division's leader.
    free_all_teams();
    *universe = UniverseRecord{};
    set_field_text(universe->directory, DIRECTORY);
    for (LeagueRecord& l : universe->leagues)
        clear_schedule(l);
    make_league(0, {4, 4, 4});
    end_of_season(160, {5, 7, 7});
    universe->current_day = 161;
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < 4; ++k)
            set_record(0, d * 10 + k, k == 0 ? 100 + d : 85, 77);
    EXPECT_EQ(end_regular_season(), 0);
    EXPECT_EQ(league(0).postseason_teams[0], 20);
    EXPECT_EQ(league(0).postseason_teams[3], 1) << "the first division's runner-up";
    EXPECT_EQ(games_of(league(0)).size(), 10u) << "only the first round";
}

TEST_F(TiebreakTest, DivisionTiesAreScheduledForDivisionsOneTwoZero) {
    make_league(0, {3, 3, 3});
    universe->season_last_day = 80;
    for (int i = 0; i < LEAGUE_TEAMS; ++i)
        league(0).games_behind[i] = 30;
    for (int i : {0, 1, 10, 11, 20, 21})
        league(0).games_behind[i] = 0;
    league(0).games_behind[2] = 5; // half a game behind: not level

    EXPECT_EQ(find_division_ties(league(0)), 1);
    // One game each, in division order 1, 2, 0 on the same day.
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{81, 10, 11}, {81, 20, 21}, {81, 0, 1}}));

    // Alone at 0 games behind in every division: no tie.
    clear_schedule(league(0));
    for (int i : {1, 11, 21})
        league(0).games_behind[i] = 10;
    EXPECT_EQ(find_division_ties(league(0)), 0);
}

TEST_F(TiebreakTest, WildCardTieTakesEveryNonLeaderLevelWithTheBestRunnerUp) {
    make_league(0, {4, 3, 1});
    universe->season_last_day = 80;
    // Division 0: 0 leads, 1 and 2 (third) both have 85 wins; division 1: runner-up 11 with
    // 85; division 2 has a single team and so no runner-up.
    const int order[3][4] = {{0, 1, 2, 3}, {10, 11, 12, 255}, {20, 255, 255, 255}};
    for (int d = 0; d < 3; ++d)
        for (int p = 0; p < 4; ++p)
            league(0).standings_order[d * 10 + p] = static_cast<std::uint8_t>(order[d][p]);
    set_record(0, 0, 95, 67);
    set_record(0, 1, 85, 75);
    set_record(0, 2, 85, 77);
    set_record(0, 3, 70, 92);
    set_record(0, 10, 90, 72);
    set_record(0, 11, 85, 77);
    set_record(0, 12, 60, 102);
    set_record(0, 20, 100, 62);

    EXPECT_EQ(find_wildcard_tie(league(0)), 1);
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{81, 1, 2}, {82, 2, 11}, {83, 11, 1}}));

    // A runner-up ahead of the rest: no tie.
    clear_schedule(league(0));
    set_record(0, 11, 86, 76);
    EXPECT_EQ(find_wildcard_tie(league(0)), 0);

    // Only with three divisions holding teams.
    league(0).division_teams[2] = 0;
    set_record(0, 11, 85, 77);
    EXPECT_EQ(find_wildcard_tie(league(0)), 0);
    EXPECT_TRUE(games_of(league(0)).empty());
}

TEST_F(TiebreakTest, WildCardTieListHoldsAtMostTenTeams) {
    make_league(0, {10, 10, 10});
    universe->season_last_day = 80;
    for (int d = 0; d < 3; ++d)
        for (int p = 0; p < 10; ++p) {
            const int index = d * 10 + p;
            league(0).standings_order[index] = static_cast<std::uint8_t>(index);
            set_record(0, index, p == 0 ? 100 : 80, 80);
        }
    // 27 teams level for the wild card: the list stops at ten and the standings decide.
    EXPECT_EQ(find_wildcard_tie(league(0)), 0);
    EXPECT_TRUE(games_of(league(0)).empty());
}

TEST_F(TiebreakTest, ShiftMovesTheSeasonEndAndTheRounds) {
    universe->season_last_day = 160;
    universe->play_until_day = 200;
    universe->round_first_day[0] = 162;
    universe->round_first_day[1] = 170;
    universe->round_first_day[2] = 181;
    shift_postseason_days(3);
    EXPECT_EQ(universe->season_last_day, 163);
    EXPECT_EQ(universe->play_until_day, 203);
    EXPECT_EQ(universe->round_first_day[0], 165);
    EXPECT_EQ(universe->round_first_day[1], 173);
    EXPECT_EQ(universe->round_first_day[2], 184);

    // A play-until day not beyond the season's end stays.
    universe->play_until_day = 100;
    shift_postseason_days(1);
    EXPECT_EQ(universe->play_until_day, 100);
    EXPECT_EQ(universe->season_last_day, 164);
}

// Through the end of the regular season: ties in both leagues extend the season by the
// longest pattern; the standings order is computed first.
TEST_F(TiebreakTest, TiesInBothLeaguesMoveEverythingByTheLongestPattern) {
    make_league(0, {3, 0, 0});
    make_league(1, {4, 0, 0});
    end_of_season(160, {0, 0, 7});
    set_record(0, 0, 90, 72);
    set_record(0, 1, 90, 72);
    set_record(0, 2, 80, 82);
    for (int i : {0, 1, 2})
        set_record(1, i, 88, 74);
    set_record(1, 3, 70, 92);

    EXPECT_EQ(end_regular_season(), 0);
    EXPECT_EQ(tiebreak_days, 3);
    EXPECT_EQ(universe->season_last_day, 163);
    EXPECT_EQ(universe->round_first_day[2], 160 + 2 + 2 + 2 + 3);
    EXPECT_EQ(games_of(league(0)).size(), 1u);
    EXPECT_EQ(games_of(league(1)).size(), 3u);
    for (int l = 0; l < 2; ++l)
        for (int s = 0; s < POSTSEASON_SLOTS; ++s)
            EXPECT_EQ(league(l).postseason_teams[s], NO_TEAM);
}

TEST_F(TiebreakTest, DivisionTieIsPlayedBeforeTheOtherLeaguesWildCardTie) {
    make_league(0, {2, 2, 2});
    make_league(1, {2, 2, 2});
    end_of_season(160, {5, 7, 7});
    // First league: division 1 tied. Second league: leaders clear, runners-up 1 and 11 tied.
    const int wins[2][6] = {{95, 80, 90, 90, 85, 70}, {95, 85, 92, 85, 93, 60}};
    for (int l = 0; l < 2; ++l)
        for (int k = 0; k < 6; ++k)
            set_record(l, (k / 2) * 10 + k % 2, wins[l][k], 162 - wins[l][k]);

    EXPECT_EQ(end_regular_season(), 0);
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{161, 10, 11}}));
    EXPECT_TRUE(games_of(league(1)).empty()) << "the wild card waits for the next pass";
    EXPECT_EQ(universe->season_last_day, 161);

    // The tie-break is played (11 wins); on the next day the wild-card tie is found.
    play_day(by_strength({{11, 1}}));
    EXPECT_EQ(universe->current_day, 161);
    play_day(by_strength({{11, 1}}));
    EXPECT_EQ(universe->current_day, 162);
    // Its game is on the new day itself, which the regular season is extended to.
    EXPECT_EQ(games_of(league(1), true), (std::vector<Game>{{162, 0x21, 0x2B}}));
    EXPECT_EQ(universe->season_last_day, 162);
    EXPECT_EQ(league(0).postseason_teams[0], NO_TEAM);
}

TEST_F(TiebreakTest, TwoTeamsLevelPlayOneGameAndTheStandingsDecideTheDayAfter) {
    make_league(0, {2, 0, 0});
    make_league(1, {2, 0, 0});
    end_of_season(160, {0, 0, 7});
    set_record(0, 0, 90, 72);
    set_record(0, 1, 90, 72);
    set_record(1, 0, 95, 67);
    set_record(1, 1, 67, 95);

    play_day(by_strength({})); // day 161: the tie is found
    EXPECT_EQ(universe->season_last_day, 161);
    EXPECT_EQ(universe->round_first_day[2], 160 + 2 + 2 + 2 + 1);
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{161, 0, 1}}));

    play_day(by_strength({{0, 5}})); // the visitors (index 0) win it; the day after, seeding
    EXPECT_EQ(league(0).postseason_teams[POSTSEASON_CHAMPION], 0);
    EXPECT_EQ(league(1).postseason_teams[POSTSEASON_CHAMPION], 0x20);
}

} // namespace
} // namespace vellamore
