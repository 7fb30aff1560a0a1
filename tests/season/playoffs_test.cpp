// The end of the regular season and the post-season: seeding for one, two and three divisions
// and one or two leagues, the round patterns, series of every length decided and cut short,
// the series counters, the final and the champion, the general manager's counters and the
// statistics copies.
#include "season/playoffs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "league_fixture.h"
#include "model/stload.h"
#include "season/standing.h"

namespace vellamore {
namespace {

using testing_support::Game;
using testing_support::games_of;
namespace fs = std::filesystem;

// Drives a season from its last regular day to an overall champion and checks the bracket after
// each stage. Tests give teams records, set the season's last day and the three series lengths,
// then either play days with a chosen winner or call one stage directly. Leaders and wild cards go
// into the postseason slots, series are written into the league schedules, and results move
// winners to higher slots. The final is kept in the first league's schedule and slots. Scripted
// draws settle who hosts first, so those outcomes are repeatable.
class PlayoffsTest : public testing_support::LeagueFixture {
  protected:
    // Regular-season records: each team's wins out of 162.
    void set_wins(int l, std::map<int, int> wins) {
        // Wins and losses add up to 162, so ordering by wins and by percentage agree.
        for (auto [index, w] : wins)
            set_record(l, index, w, 162 - w);
    }

    std::uint8_t slot(int l, int s) { return league(l).postseason_teams[s]; }

    // The file's extension is the team code in decimal: 0x21 is looked up as ".33".
    bool copy_exists(const std::string& name, int code) {
        return fs::exists(fs::path("teams35") / DIRECTORY / (name + "." + std::to_string(code)));
    }

    // A failed read is reported but does not stop the test, and the caller then gets a zeroed
    // record. The caller owns the record.
    std::unique_ptr<TeamRecord> read_copy(const std::string& name, int code) {
        auto team = std::make_unique<TeamRecord>();
        EXPECT_EQ(read_team_copy(name, *team, static_cast<unsigned>(code)), 1);
        return team;
    }

    // An empty schedule passes too, so the number of games has to be checked separately.
    static bool no_game_against_no_team(const LeagueRecord& l) {
        const auto games = games_of(l);
        return std::none_of(games.begin(), games.end(), [](const Game& g) {
            return g.home == NO_TEAM || g.visitor == NO_TEAM;
        });
    }
};

TEST_F(PlayoffsTest, OneLeagueOfOneDivisionCrownsItsLeaderTheDayAfter) {
    make_league(0, {4, 0, 0});
    set_wins(0, {{0, 80}, {1, 90}, {2, 85}, {3, 70}});
    // With all three series lengths 0 there is nothing to play, and the champion is known as soon
    // as the regular season ends.
    end_of_season(160, {0, 0, 0});
    universe->current_day = 161;

    EXPECT_EQ(end_regular_season(), 1);
    EXPECT_EQ(slot(0, POSTSEASON_CHAMPION), 1);
    EXPECT_EQ(postseason_finished(), 1);
    EXPECT_EQ(slot(0, POSTSEASON_OVERALL_CHAMPION), 1);
    EXPECT_TRUE(games_of(league(0)).empty());
    EXPECT_TRUE(games_of(league(1)).empty());
}

TEST_F(PlayoffsTest, TwoLeaguesOfOneDivisionMeetInTheFinalWonFourTwoBySecondLeague) {
    make_league(0, {3, 0, 0});
    make_league(1, {3, 0, 0});
    set_wins(0, {{0, 95}, {1, 80}, {2, 70}});
    set_wins(1, {{0, 75}, {1, 99}, {2, 88}});
    end_of_season(160, {0, 0, 7});
    universe->gm_mode = 1;
    draws.answers = {501}; // the final's parks exchanged: the second league's champion hosts first

    // Day 161 is the first day after the regular season: seeding and the scheduling of the final
    // happen within this call, which returns false because no champion has been crowned yet.
    EXPECT_FALSE(play_day(by_strength({}))); // day 161
    EXPECT_EQ(slot(0, POSTSEASON_CHAMPION), 0);
    // Second-league codes start at 0x20, so 0x21 is that league's team 1, the one with 99 wins.
    EXPECT_EQ(slot(1, POSTSEASON_CHAMPION), 0x21);
    EXPECT_EQ(slot(0, POSTSEASON_FINAL_OPPONENT), 0x21);
    EXPECT_EQ(draws.asked, std::vector<std::uint32_t>{1000});
    const int f = universe->round_first_day[2];
    // Each game lists day, visitor, home. Seven games fall into blocks of 2, 3 and 2 with a free
    // day between them, and the first is played the day after round_first_day[2], not on it.
    const std::vector<Game> final = {{f + 1, 0, 0x21}, {f + 2, 0, 0x21}, {f + 4, 0x21, 0},
                                     {f + 5, 0x21, 0}, {f + 6, 0x21, 0}, {f + 8, 0, 0x21},
                                     {f + 9, 0, 0x21}};
    EXPECT_EQ(games_of(league(0)), final);
    EXPECT_TRUE(games_of(league(1)).empty());
    EXPECT_TRUE(copy_exists("series", 0));
    EXPECT_TRUE(copy_exists("series", 0x21));

    // The first league's champion takes the first two games, then loses four.
    int played = 0;
    // The result says whether the home team wins. Each call advances the count, so the function
    // must be asked exactly once for each game played.
    auto two_then_four = [&](const ScheduleEntry& e) {
        const std::uint8_t winner = ++played <= 2 ? 0 : 0x21;
        return e.home == winner;
    };
    EXPECT_EQ(play_to_champion(two_then_four), 0x21);
    EXPECT_EQ(played, 6);
    // Both finalists' counters are in the first league: its own champion under
    // POSTSEASON_CHAMPION, the other league's under POSTSEASON_FINAL_OPPONENT.
    EXPECT_EQ(league(0).postseason_wins[POSTSEASON_FINAL_OPPONENT], 4);
    EXPECT_EQ(league(0).postseason_losses[POSTSEASON_FINAL_OPPONENT], 2);
    EXPECT_EQ(league(0).postseason_wins[POSTSEASON_CHAMPION], 2);
    EXPECT_EQ(games_of(league(0)).size(), 6u) << "the seventh game is removed";
    EXPECT_EQ(any_game_unplayed(), 0);
    // Cache slots run 30 to a league, so code 0x21 is found at 30 + 1 = 31.
    EXPECT_EQ(team_cache[31]->gm.finals_won, 1);
    EXPECT_EQ(team_cache[0]->gm.finals_lost, 1);
    EXPECT_EQ(team_cache[0]->gm.finals_won, 0);
}

TEST_F(PlayoffsTest, TwoDivisionsSendTheirLeadersStraightToTheSecondRound) {
    make_league(0, {3, 3, 0});
    make_league(1, {2, 0, 2}); // divisions 0 and 2 hold the teams
    set_wins(0, {{0, 80}, {1, 90}, {2, 70}, {10, 85}, {11, 75}, {12, 95}});
    set_wins(1, {{0, 91}, {1, 71}, {20, 81}, {21, 92}});
    end_of_season(160, {0, 7, 7});
    // One draw out of 100 is made for each league. The two answers lie on either side of the
    // limit: 50 keeps the order, 49 exchanges it.
    draws.answers = {50, 49}; // first league kept in division order, second exchanged

    play_day(by_strength({}));
    EXPECT_EQ(draws.asked, (std::vector<std::uint32_t>{100, 100}));
    // Team 1 with 90 wins stands ahead of team 12 with 95: with two divisions, the draw and not
    // the record settles the order.
    EXPECT_EQ(slot(0, 4), 1);
    EXPECT_EQ(slot(0, 5), 12);
    // Team 21 of the second league is 0x20 + 21 = 0x35; the exchange puts it ahead of 0x20.
    EXPECT_EQ(slot(1, 4), 0x35);
    EXPECT_EQ(slot(1, 5), 0x20);
    // The first-round slots stay empty because two leaders need no first round.
    for (int s : {0, 1, 2, 3, 6})
        EXPECT_EQ(slot(0, s), NO_TEAM);

    // Unlike the final, this round starts on its first day itself. The team in slot 4 is at home
    // in the first block.
    const int d = universe->round_first_day[1];
    const std::vector<Game> first = {{d, 12, 1},     {d + 1, 12, 1}, {d + 3, 1, 12}, {d + 4, 1, 12},
                                     {d + 5, 1, 12}, {d + 7, 12, 1}, {d + 8, 12, 1}};
    EXPECT_EQ(games_of(league(0)), first);
    EXPECT_EQ(games_of(league(1)).front(), (Game{d, 0x20, 0x35}));
    for (int c : {1, 12, 0x35, 0x20})
        EXPECT_TRUE(copy_exists("playoffs", c)) << c;
}

TEST_F(PlayoffsTest, ThreeDivisionsSeedTheLeadersByWinsAndKeepTheWildCardFromItsWinner) {
    struct Case {
        const char* what;
        std::map<int, int> wins; // leaders 0, 10, 20; runners-up 1, 11, 21; then 2, 12, 22
        std::array<int, 4> slots;
    };
    // Slot 0 meets slot 3, the wild card, and slot 1 meets slot 2. In the third case team 0 has
    // 100 wins, but the wild card 1 comes from its division, so 10 takes slot 0 and 0 drops to
    // slot 1. In the last case 1 and 11 are level at 85; picking 11 would have forced the same
    // exchange on 10, so the order 10, 0 also shows that 1 was picked.
    const Case cases[] = {
        {"90, 90, 95: division 2 first, then 1 and 0",
         {{0, 90}, {10, 90}, {20, 95}, {1, 80}, {11, 85}, {21, 70}},
         {20, 10, 0, 11}},
        {"95, 90, 90: division order",
         {{0, 95}, {10, 90}, {20, 90}, {1, 80}, {11, 70}, {21, 85}},
         {0, 10, 20, 21}},
        {"the best winner's own runner-up is the wild card: the second-best winner meets it",
         {{0, 100}, {10, 90}, {20, 85}, {1, 95}, {11, 80}, {21, 80}},
         {10, 0, 20, 1}},
        {"runners-up level: the earlier division's",
         {{0, 95}, {10, 96}, {20, 90}, {1, 85}, {11, 85}, {21, 84}},
         {10, 0, 20, 1}},
    };
    make_league(0, {3, 3, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, int> wins = c.wins;
        // Third-placed teams stay far below every runner-up, so none of them can become the wild
        // card.
        for (int i : {2, 12, 22})
            wins[i] = 50;
        set_wins(0, wins);
        // Each case replaces the records, so the standings have to be ordered anew before seeds
        // are taken.
        order_standings(league(0));
        seed_four_teams(league(0));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(slot(0, s), c.slots[s]) << "slot " << s;
    }
}

TEST_F(PlayoffsTest, FirstRoundLowerSeedsHostFirstAndASweepLosesItsRemainingGames) {
    make_league(0, {3, 3, 3});
    set_wins(
        0, {{0, 90}, {10, 90}, {20, 95}, {1, 80}, {11, 85}, {21, 70}, {2, 50}, {12, 50}, {22, 50}});
    end_of_season(160, {5, 7, 7});
    const int d = universe->round_first_day[0];

    play_day(by_strength({{20, 3}, {10, 2}})); // day 161: seeded 20, 10, 0 and the wild card 11
    // Five games are split 2 and 3. Team 0 (slot 2) and team 11 (slot 3) host days d and d + 1;
    // after a free day the higher seeds host the other three, so they have the extra home game.
    const std::vector<Game> round = {
        {d, 10, 0},      {d, 20, 11},    {d + 1, 10, 0},  {d + 1, 20, 11}, {d + 3, 0, 10},
        {d + 3, 11, 20}, {d + 4, 0, 10}, {d + 4, 11, 20}, {d + 5, 0, 10},  {d + 5, 11, 20}};
    EXPECT_EQ(games_of(league(0)), round);
    for (int c : {20, 10, 0, 11})
        EXPECT_TRUE(copy_exists("playoffs", c)) << c;

    // Both higher seeds win 3-0; the day after, the two games left of each series are gone
    // and the second round is on.
    while (universe->current_day <= d + 3)
        play_day(by_strength({{20, 3}, {10, 2}}));
    EXPECT_EQ(slot(0, 4), 20);
    EXPECT_EQ(slot(0, 5), 10);
    // Counters belong to slots, not teams: the three wins stay in slot 0 after team 20 has moved
    // on to slot 4.
    EXPECT_EQ(league(0).postseason_wins[0], 3);
    EXPECT_EQ(league(0).postseason_losses[3], 3);
    const auto left = games_of(league(0), true);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.size(), 7u);
    for (const Game& g : left)
        EXPECT_GE(g.day, universe->round_first_day[1]);
    // Of the ten games first scheduled, six were played and four removed; seven of the second
    // round were added.
    EXPECT_EQ(games_of(league(0)).size(), 6u + 7u);
}

TEST_F(PlayoffsTest, FirstRoundOfOneOrThreeGames) {
    make_league(0, {3, 3, 3});
    universe->round_first_day[0] = 162;
    const std::uint8_t seeds[4] = {20, 10, 0, 11};
    for (int length : {1, 3}) {
        SCOPED_TRACE(length);
        // Without clearing, the single game of each pair from the first pass would still be there
        // when the three-game layout is compared.
        clear_schedule(league(0));
        std::copy(seeds, seeds + 4, league(0).postseason_teams);
        universe->series_length[0] = static_cast<std::uint8_t>(length);
        schedule_first_round(league(0));
        // A single game goes to the higher seeds and is played one day after the round's first
        // day. With three games the lower seeds host one on day 162, then the higher seeds host
        // two from day 164.
        const std::vector<Game> one = {{163, 0, 10}, {163, 11, 20}};
        const std::vector<Game> three = {{162, 10, 0},  {162, 20, 11}, {163 + 1, 0, 10},
                                         {164, 11, 20}, {165, 0, 10},  {165, 11, 20}};
        EXPECT_EQ(games_of(league(0)), length == 1 ? one : three);
    }
}

// Second-round series of 1 to 9 games in a one-league universe: laid out in blocks, ended as
// soon as one team has the wins it needs, and the champion is the overall champion without a
// final against nobody.
TEST_F(PlayoffsTest, SeriesOfEveryLengthIsLaidOutAndEndsWhenDecided) {
    // The index is the series length. An even length is laid out like the next odd one: 4 gives 2
    // + 3 = 5 games. Entry 0 is not compared here, since the loop starts at 1.
    const std::vector<int> blocks[10] = {{},     {1},       {1, 2},    {1, 2},       {2, 3},
                                         {2, 3}, {2, 3, 2}, {2, 3, 2}, {2, 2, 2, 3}, {2, 2, 2, 3}};
    make_league(0, {2, 2, 0});
    for (int length = 1; length <= 9; ++length) {
        EXPECT_EQ(series_segments(length), blocks[length]) << length;
        for (bool sweep : {true, false}) {
            SCOPED_TRACE(testing::Message() << "length " << length << (sweep ? " sweep" : " full"));
            clear_schedule(league(0));
            end_of_season(160, {0, length, 0});
            universe->current_day = 161;
            // Both second-round slots are filled by hand, so no seeding or first round is needed
            // before the series can be scheduled.
            league(0).postseason_teams[4] = 1;
            league(0).postseason_teams[5] = 11;
            schedule_league_series_when_ready(league(0));

            // Blocks of consecutive days, parks exchanged, one day between blocks.
            std::vector<Game> expected;
            int day = universe->round_first_day[1];
            std::uint8_t home = 1, visitor = 11;
            for (int games : blocks[length]) {
                for (int g = 0; g < games; ++g)
                    expected.push_back({day + g, visitor, home});
                // Exchanging the parks after each block, together with the extra day added below,
                // gives for length 5: two games at team 1 on days d and d + 1, then three at team
                // 11 from d + 3.
                std::swap(home, visitor);
                day += games + 1;
            }
            EXPECT_EQ(games_of(league(0)), expected);

            // Team 1 wins every game, or every other game from the first (the longest series).
            int game = 0;
            auto winner = [&](const ScheduleEntry& e) {
                // In a sweep the count is never advanced. Otherwise team 1 wins games 1, 3, 5 and
                // so on, so a best-of-five goes 1-0, 1-1, 2-1, 2-2, 3-2.
                const bool first_wins = sweep || ++game % 2 == 1;
                return (e.home == 1) == first_wins;
            };
            EXPECT_EQ(play_to_champion(winner), 1);
            // More than half of the length, rounded down for even lengths first: 5 needs 3 wins,
            // and 4 needs 3 as well because it is laid out as five games.
            const int needed = length / 2 + 1;
            EXPECT_EQ(league(0).postseason_wins[4], needed);
            EXPECT_EQ(league(0).postseason_wins[5], sweep ? 0 : needed - 1);
            EXPECT_EQ(slot(0, POSTSEASON_CHAMPION), 1);
            // A full series takes 2 * needed - 1 games, a sweep just needed; the unplayed rest
            // must be gone from the schedule.
            EXPECT_EQ(games_of(league(0)).size(),
                      static_cast<std::size_t>(sweep ? needed : 2 * needed - 1));
            EXPECT_EQ(any_game_unplayed(), 0);
            EXPECT_TRUE(no_game_against_no_team(league(0)));
        }
    }
    // Length 0 still gives one block of one game.
    EXPECT_EQ(series_segments(0), std::vector<int>{1});
    EXPECT_EQ(series_segments(11), (std::vector<int>{2, 2, 2, 2, 3}));
}

TEST_F(PlayoffsTest, OnlyOneLeagueInUseCrownsItsChampionWithoutAFinal) {
    make_league(1, {2, 2, 0});
    universe->leagues_in_use = 2; // the stored count says two; the first league is empty
    league(1).postseason_teams[POSTSEASON_CHAMPION] = 0x2A;
    // The final has a date and a length, so only the missing opponent keeps it from being
    // scheduled. The empty list of draws shows that no home order was drawn either.
    universe->round_first_day[2] = 180;
    universe->series_length[2] = 7;

    settle_league_series();
    EXPECT_EQ(slot(0, POSTSEASON_OVERALL_CHAMPION), 0x2A);
    EXPECT_TRUE(games_of(league(0)).empty());
    EXPECT_TRUE(draws.asked.empty());
}

TEST_F(PlayoffsTest, OneDivisionSecondLeagueDoesNotStopTheFirstLeaguesSeeding) {
    make_league(0, {2, 2, 2});
    make_league(1, {3, 0, 0});
    set_wins(0, {{0, 90}, {1, 85}, {10, 91}, {11, 60}, {20, 92}, {21, 61}});
    set_wins(1, {{0, 70}, {1, 80}, {2, 90}});
    end_of_season(160, {5, 7, 7});
    universe->current_day = 161;

    EXPECT_EQ(end_regular_season(), 0);
    // A league of one division gets its champion at once, while the other league still has rounds
    // to play; that is why the call above returns 0.
    EXPECT_EQ(slot(1, POSTSEASON_CHAMPION), 0x22);
    EXPECT_EQ(slot(0, 0), 20);
    EXPECT_EQ(slot(0, 3), 1);
    EXPECT_FALSE(games_of(league(0)).empty());
}

TEST_F(PlayoffsTest, SeriesGamesCountInTheHighestSlotOfEachTeam) {
    // Team 4 stands in slots 0 and 4, as it does after winning a first-round series. Counting in
    // slot 4 keeps the new series apart from the old one's totals.
    league(0).postseason_teams[0] = 4;
    league(0).postseason_teams[4] = 4;
    league(0).postseason_teams[3] = 7;
    game_record->home_code = 4;
    game_record->visiting_code = 7;
    game_record->runs[0] = 3;
    game_record->runs[1] = 3; // a tie counts for the home team
    record_series_game(league(0));
    EXPECT_EQ(league(0).postseason_wins[4], 1);
    EXPECT_EQ(league(0).postseason_wins[0], 0);
    EXPECT_EQ(league(0).postseason_losses[3], 1);

    // runs[0] belongs to the visitors, so 4-3 is a win for team 7. The counters add to those of
    // the first call: team 4 now has one win and one loss in slot 4.
    game_record->runs[0] = 4;
    record_series_game(league(0));
    EXPECT_EQ(league(0).postseason_wins[3], 1);
    EXPECT_EQ(league(0).postseason_losses[4], 1);
}

// A whole post-season of two leagues of three divisions in the general-manager mode.
TEST_F(PlayoffsTest, FullBracketOfTwoLeaguesEndsWithTheStrongestTeam) {
    const std::map<int, int> wins = {{0, 90},  {10, 90}, {20, 95}, {1, 80}, {11, 85},
                                     {21, 70}, {2, 50},  {12, 50}, {22, 50}};
    for (int l = 0; l < 2; ++l) {
        make_league(l, {3, 3, 3});
        set_wins(l, wins);
    }
    end_of_season(160, {5, 7, 7});
    universe->gm_mode = 1;

    // Strongest: second league's wild card 11; first league's best is its seed 10.
    EXPECT_EQ(play_to_champion(by_strength({{0x2B, 9}, {10, 5}, {0x34, 4}, {20, 3}})), 0x2B);
    // In the first league 20 beats 11 and 10 beats 0, then 10 beats 20. The wild card 0x2B wins
    // all its series in the second league and then the final.
    EXPECT_EQ(slot(0, POSTSEASON_CHAMPION), 10);
    EXPECT_EQ(slot(1, POSTSEASON_CHAMPION), 0x2B);
    // The winner of slots 0 and 3 moves to slot 4, the winner of slots 1 and 2 to slot 5.
    EXPECT_EQ(slot(1, 4), 0x2B);
    EXPECT_EQ(slot(1, 5), 0x2A);
    EXPECT_EQ(slot(0, POSTSEASON_FINAL_OPPONENT), 0x2B);
    EXPECT_EQ(league(0).postseason_wins[POSTSEASON_FINAL_OPPONENT], 4);
    EXPECT_EQ(any_game_unplayed(), 0);
    EXPECT_TRUE(copy_exists("series", 10));
    EXPECT_TRUE(copy_exists("series", 0x2B));
    for (int c : {20, 10, 0, 11, 0x34, 0x2A, 0x20, 0x2B})
        EXPECT_TRUE(copy_exists("playoffs", c)) << c;
    // Team 1 was not seeded, and only seeded teams get a playoffs copy.
    EXPECT_FALSE(copy_exists("playoffs", 1));

    // series_won and series_lost count the second-round series, and the final has its own
    // counters.
    EXPECT_EQ(team_cache[41]->gm.series_won, 1);  // 0x2B
    EXPECT_EQ(team_cache[40]->gm.series_lost, 1); // 0x2A
    EXPECT_EQ(team_cache[10]->gm.series_won, 1);
    EXPECT_EQ(team_cache[20]->gm.series_lost, 1);
    EXPECT_EQ(team_cache[41]->gm.finals_won, 1);
    EXPECT_EQ(team_cache[10]->gm.finals_lost, 1);
    EXPECT_EQ(team_cache[0]->gm.series_lost, 0) << "first-round losers count nothing";
}

TEST_F(PlayoffsTest, CopiesHoldAClearedSimulatedBlockAndNeedACachedTeam) {
    make_league(0, {2, 0, 0});
    TeamRecord& team = *team_cache[1];
    set_field_text(team.file_stem, "l0t1"); // matched without regard to case
    team.players[PLAYER_BLOCK_SIMULATED][0].at_bats[0] = 50;
    team.players[PLAYER_BLOCK_HISTORICAL][0].at_bats[0] = 400;
    // Team 0 stays in the league but leaves the cache, which is a different case from code 5,
    // where the league has no team.
    team_cache[0].reset();

    EXPECT_EQ(cached_slot_of_code(1), 1);
    EXPECT_EQ(cached_slot_of_code(0), NO_CACHE_SLOT);
    EXPECT_EQ(cached_slot_of_code(5), NO_CACHE_SLOT) << "no team at that index";
    write_playoffs_copy(0);
    write_playoffs_copy(1);
    EXPECT_FALSE(copy_exists("playoffs", 0));
    auto copy = read_copy("playoffs", 1);
    // The copy carries its own file name as stem. Clearing the simulated block removes the
    // statistics but keeps the players' names, and the historical block is copied as it was.
    EXPECT_EQ(field_text(copy->file_stem), "playoffs");
    EXPECT_EQ(copy->players[PLAYER_BLOCK_SIMULATED][0].at_bats[0], 0);
    EXPECT_EQ(field_text(copy->players[PLAYER_BLOCK_SIMULATED][0].last_name), "PLAYER0");
    EXPECT_EQ(copy->players[PLAYER_BLOCK_HISTORICAL][0].at_bats[0], 400);
    EXPECT_EQ(team.players[PLAYER_BLOCK_SIMULATED][0].at_bats[0], 50) << "the cache is untouched";
}

TEST_F(PlayoffsTest, MarginOrderAndPairComparison) {
    make_league(0, {3, 0, 0});
    // The margins of wins over losses are 5, 6 and 5. Team 2 has the best percentage, 8 of 11, but
    // still comes last, since the level teams 0 and 2 stay in index order.
    set_record(0, 0, 10, 5);
    set_record(0, 1, 12, 6);
    set_record(0, 2, 8, 3);
    order_standings_by_margin();
    EXPECT_EQ(league(0).standings_order[0], 1);
    EXPECT_EQ(league(0).standings_order[1], 0);
    EXPECT_EQ(league(0).standings_order[2], 2);
    EXPECT_EQ(league(0).standings_order[3], NO_TEAM);
    EXPECT_EQ(league(0).games_behind[1], 0);
    // Half a game behind is stored as 5: ((12 - 10) + (5 - 6)) / 2 = 0.5.
    EXPECT_EQ(league(0).games_behind[0], 5);
    EXPECT_EQ(league(0).games_behind[2], 5);

    EXPECT_EQ(compare_two_pairs(5, 3, 0, 2), -1);
    EXPECT_EQ(compare_two_pairs(5, 3, 0, 4), 1);
    EXPECT_EQ(compare_two_pairs(2, 3, 4, 0), -1);
    EXPECT_EQ(compare_two_pairs(2, 3, 1, 0), 1);
}

} // namespace
} // namespace vellamore
