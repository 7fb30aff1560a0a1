// The whole game and its booking: the decisions, the standings, the season statistics and
// injuries over hand-built records, and whole games on the stand-in universe that keep every
// balance, go to extra innings in pairs of half-innings and are booked once.
#include "engine/backgame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/invariants.h"
#include "engine/pbp.h"
#include "engine/playhalf.h"
#include "game_fixture.h"
#include "model/fixed_text.h"

namespace vellamore {
namespace {

// Gives one fault per line, so that a failure message shows the whole list. An empty list gives an
// empty text.
std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults) text += f + "\n";
    return text;
}

// ---- hand-built records ----

class Booking : public ::testing::Test {
  protected:
    // The fixture owns these three records. The globals set in SetUp only point at them, which is
    // why TearDown clears the globals before the records are destroyed.
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();

    // Builds the smallest state the booking functions read: a universe with a calendar, two teams
    // and one finished game. Day 100 lies before the last regular-season day, 180, so results
    // count as regular season until a test moves current_day past it.
    void SetUp() override {
        universe->season_year = 1996;
        universe->current_day = 100;
        universe->season_last_day = 180;
        set_current_universe(universe.get());
        // Has to come before the first use of game_record, which the reference g below and the
        // helper g() both dereference.
        allocate_game_record();
        visiting_team = visitors.get();
        home_team = home.get();
        visitors->team_code = 3;                     // first league, index 3
        home->team_code = SECOND_LEAGUE_BIT | 7;      // second league, index 7
        // Both teams start with no results yet: only the new-season marker bits are set in the
        // word.
        visitors->recent_results = RECENT_RESULTS_NEW_SEASON;
        home->recent_results = RECENT_RESULTS_NEW_SEASON;
        GameRecord& g = *game_record;
        g.visiting_code = visitors->team_code;
        g.home_code = home->team_code;
        // Each array holds one byte per side. Zero would name the player in slot 0, so "nobody
        // yet" has to be written explicitly.
        std::memset(g.pitcher_of_record, GAME_NO_PLAYER, 2);
        std::memset(g.save_pitcher, GAME_NO_PLAYER, 2);
        g.game_over = 1;
    }
    void TearDown() override {
        free_game_record();
        visiting_team = nullptr;
        home_team = nullptr;
        set_current_universe(nullptr);
    }

    // Reads the global at each call instead of keeping a reference, so it follows the record when
    // a test has a new one allocated.
    GameRecord& g() { return *game_record; }
    // A pitcher of the side who entered as pitcher: innings x 10 and runs allowed.
    void pitched(int side, int slot, int innings, int runs) {
        g().appeared[side][slot] = 1;
        // Position 0 is the pitcher. Booking takes the pitching counters only from a slot that
        // entered there; a slot that entered elsewhere keeps its innings unbooked even when the
        // counter is set.
        g().entered_position[side][slot] = 0;
        // The last digit counts thirds of an inning: 90 is nine full innings, 62 is six innings
        // and two outs.
        g().box[side].innings_pitched[slot] = static_cast<std::uint8_t>(innings);
        g().box[side].runs_allowed[slot] = static_cast<std::uint8_t>(runs);
    }
    // The line that add_game_to_season_stats writes to. Tests read their results here, and preset
    // values here when they need a season already under way.
    PlayerRecord& season(TeamRecord& team, int slot) {
        return team.players[PLAYER_BLOCK_SIMULATED][slot];
    }
};

TEST_F(Booking, CompleteGamesShutoutsWinsAndLosses) {
    // The home starter goes the distance and wins 3-0; the visiting starter completes a loss.
    g().runs[0] = 0;
    g().runs[1] = 3;
    for (int side = 0; side < 2; ++side) {
        g().starting_pitcher[side] = 20;
        // The same slot as starter and as current pitcher at the end is what makes a complete
        // game. A different finisher takes it away, as the next test shows.
        g().current_pitcher[side] = 20;
        pitched(side, 20, 90, side == 0 ? 3 : 0);
    }
    // Settling comes before booking because wins and losses are booked from the pitcher of record.
    // None is set here, so each side's finishing pitcher, slot 20, becomes it: the home one gets
    // the win, the visiting one the loss.
    settle_pitcher_decisions();
    add_game_to_season_stats(*home, 1);
    add_game_to_season_stats(*visitors, 0);
    const PlayerRecord& winner = season(*home, 20);
    const PlayerRecord& loser = season(*visitors, 20);
    EXPECT_EQ(winner.wins, 1);
    EXPECT_EQ(winner.losses, 0);
    EXPECT_EQ(winner.complete_games, 1);
    EXPECT_EQ(winner.shutouts, 1);
    EXPECT_EQ(winner.games_started, 1);
    EXPECT_EQ(winner.saves, 0);
    EXPECT_EQ(loser.losses, 1);
    EXPECT_EQ(loser.wins, 0);
    EXPECT_EQ(loser.complete_games, 1); // also in a loss
    EXPECT_EQ(loser.shutouts, 0);       // a shutout needs the win
}

TEST_F(Booking, ShutoutNeedsTheStarterToFinishAndNoRunsAgainst) {
    g().runs[0] = 1;
    g().runs[1] = 2;
    g().starting_pitcher[1] = 20;
    g().current_pitcher[1] = 20;
    pitched(1, 20, 90, 1);
    g().starting_pitcher[0] = 21;
    g().current_pitcher[0] = 30; // the visiting starter was relieved
    pitched(0, 21, 60, 2);
    pitched(0, 30, 20, 0);
    g().runs[0] = 0;
    // A pitcher of record that is already set stays. Slot 30 finishes the game, yet the loss
    // remains with slot 21.
    g().pitcher_of_record[0] = 21;
    settle_pitcher_decisions();
    add_game_to_season_stats(*visitors, 0);
    EXPECT_EQ(season(*visitors, 21).complete_games, 0);
    // A start counts for the pitcher who began the game even though he was relieved, while the
    // complete game is lost.
    EXPECT_EQ(season(*visitors, 21).games_started, 1);
    EXPECT_EQ(season(*visitors, 21).losses, 1);
    EXPECT_EQ(season(*visitors, 30).losses, 0);
}

TEST_F(Booking, SaveGoesToTheFinishingRelieverOfTheWinnerOnly) {
    struct Case {
        int pitcher_of_record; // 255: none yet
        int save_situation;
        int expected_save;
    };
    const Case cases[] = {
        {20, 1, 31},  // the reliever who entered in a save situation
        {20, 0, 255}, // no save situation
        {31, 1, 255}, // the pitcher of record never gets the save
        {255, 1, 255}, // without a pitcher of record the finisher becomes it, and no save
    };
    for (const Case& c : cases) {
        SetUp();
        g().runs[0] = 4;
        g().runs[1] = 5;
        g().starting_pitcher[1] = 20;
        // The finisher is slot 31 and the starter slot 20, so a save can only show up as 31. The
        // home side wins 5-4 in each case, which makes side 1 the one that may have a save.
        g().current_pitcher[1] = 31;
        g().pitcher_of_record[1] = static_cast<std::uint8_t>(c.pitcher_of_record);
        g().pitcher_of_record[0] = 22;
        g().current_pitcher[0] = 22;
        g().save_situation[1] = static_cast<std::uint8_t>(c.save_situation);
        g().save_situation[0] = 1; // the losing side's reliever never gets a save
        settle_pitcher_decisions();
        EXPECT_EQ(g().save_pitcher[1], c.expected_save) << c.pitcher_of_record;
        EXPECT_EQ(g().save_pitcher[0], GAME_NO_PLAYER);
        // With nobody of record beforehand, settling has to fill in the finisher. That same step
        // rules out his save, since one pitcher may not have both.
        if (c.pitcher_of_record == 255) {
            EXPECT_EQ(g().pitcher_of_record[1], 31);
        }
        TearDown();
    }
}

TEST_F(Booking, GoodStartsNeedSixInningsAndAtMostThreeRuns) {
    struct Case {
        int innings; // x 10
        int runs;
        int good;
    };
    // The limits are tested from both sides: 60 with three runs just qualifies, a fourth run
    // spoils it, and 52, five innings and two outs, is too short even without a run.
    const Case cases[] = {
        {60, 3, 1}, {60, 4, 0}, {52, 0, 0}, {91, 2, 1}, {6, 0, 0}, // 0.2 innings is no start
    };
    for (const Case& c : cases) {
        // A fresh line for each case, so the counters read 0 or 1 and do not add up over the loop.
        PlayerRecord p{};
        g().starting_pitcher[0] = 25;
        // Another pitcher finishes, which shows that a good start does not ask for a complete
        // game.
        g().current_pitcher[0] = 26;
        pitched(0, 25, c.innings, c.runs);
        add_player_game_stats(p, 0, 25);
        EXPECT_EQ(p.good_starts, c.good) << c.innings << " innings, " << c.runs << " runs";
        // The start is counted whether it was good or not.
        EXPECT_EQ(p.games_started, 1);
    }
}

// Innings are kept as tens for full innings plus a last digit of 0 to 2 for thirds, so plain
// addition would give wrong values such as 63 or 84. In the first case 2 + 2 thirds make one
// inning and one third, and 6 + 2 + 1 innings give 91.
TEST(Innings, ThirdsCarryIntoWholeInnings) {
    EXPECT_EQ(add_innings(62, 22), 91); // 6.2 + 2.2 = 9.1
    EXPECT_EQ(add_innings(60, 1), 61);
    EXPECT_EQ(add_innings(61, 1), 62);
    EXPECT_EQ(add_innings(62, 1), 70);
    // The sum would pass the largest 16-bit value. It stops at 65535 and does not wrap round to a
    // small number.
    EXPECT_EQ(add_innings(65530, 20), 65535);
}

TEST_F(Booking, TeamResultsAndStandings) {
    g().runs[0] = 5;
    g().runs[1] = 2;
    record_team_win_loss(*home, *visitors);
    // Runs after the team call because the league's streak and result word are compared below with
    // the teams' updated ones. The league arrays are indexed by the code without its league bit:
    // code 3 goes to entry 3 of the first league, SECOND_LEAGUE_BIT | 7 to entry 7 of the second.
    record_league_standings(g());
    EXPECT_EQ(visitors->away_wins, 1);
    // A streak is signed: wins count up from 1, losses down from -1.
    EXPECT_EQ(visitors->streak, 1);
    EXPECT_EQ(home->home_losses, 1);
    EXPECT_EQ(home->streak, -1);
    const LeagueRecord& first = universe->leagues[0];
    const LeagueRecord& second = universe->leagues[1];
    EXPECT_EQ(first.away_wins[3], 1);
    EXPECT_EQ(first.streaks[3], 1);
    EXPECT_EQ(first.recent_results[3], visitors->recent_results);
    EXPECT_EQ(second.home_losses[7], 1);
    EXPECT_EQ(second.streaks[7], -1);
    EXPECT_EQ(second.recent_results[7], home->recent_results);
}

TEST_F(Booking, TieBreakAfterTheSeasonGivesOnlyTheLoss) {
    universe->current_day = 181; // past the last regular-season day
    g().runs[0] = 2;
    g().runs[1] = 3;
    // Kept from before the booking, because a shifted-in win would change the word even where the
    // win count is left alone.
    const std::uint16_t bits = home->recent_results;
    record_team_win_loss(*home, *visitors);
    record_league_standings(g());
    EXPECT_EQ(home->home_wins, 0);
    EXPECT_EQ(home->streak, 0);
    EXPECT_EQ(home->recent_results, bits);
    EXPECT_EQ(universe->leagues[1].home_wins[7], 0);
    // The loser is booked as on any other day: one loss, a streak of -1 and the loss in his
    // league's table.
    EXPECT_EQ(visitors->away_losses, 1);
    EXPECT_EQ(visitors->streak, -1);
    EXPECT_EQ(universe->leagues[0].away_losses[3], 1);
}

TEST_F(Booking, PostSeasonAndExhibitionGamesLeaveStandingsAlone) {
    for (std::uint8_t kind : {GAME_KIND_POSTSEASON, GAME_KIND_EXHIBITION, GAME_KIND_ALL_STAR}) {
        g().kind = kind;
        // A 1-0 home win would raise both the home wins and the away losses if it were booked, so
        // a sum of zero shows that neither was touched.
        g().runs[1] = 1;
        record_team_win_loss(*home, *visitors);
        record_league_standings(g());
        EXPECT_EQ(home->home_wins + visitors->away_losses, 0);
        EXPECT_EQ(universe->leagues[1].home_wins[7], 0);
    }
}

TEST(Standings, StreaksAndRecentResults) {
    struct StreakCase {
        int before, won, after;
    };
    // A result of the other kind restarts the run at 1 or -1 and does not step through zero: -2
    // and a win give 1, 4 and a loss give -1. A result of the same kind extends it, so -2 and a
    // loss give -3.
    for (const StreakCase& c : {StreakCase{0, 1, 1}, StreakCase{3, 1, 4}, StreakCase{-2, 1, 1},
                                StreakCase{0, 0, -1}, StreakCase{4, 0, -1}, StreakCase{-2, 0, -3}}) {
        TeamRecord team{};
        team.streak = static_cast<std::int16_t>(c.before);
        EXPECT_EQ(next_streak(team, c.won), c.after) << c.before << " " << c.won;
        // The function both returns the new streak and stores it in the team, and callers may rely
        // on either.
        EXPECT_EQ(team.streak, c.after);
    }

    // The first ten results keep the marker bits 14 and 15; from the eleventh game on the word
    // holds results only.
    TeamRecord team{};
    team.recent_results = RECENT_RESULTS_NEW_SEASON;
    const int results[12] = {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1};
    unsigned expected = 0;
    for (int game = 0; game < 12; ++game) {
        // The newest result enters at bit 0 and the older ones move up. After 1, 0, 1 the low
        // three bits are 101, which is 5.
        const std::uint16_t bits = shift_result_bits(team, results[game]);
        expected = (expected << 1) | results[game];
        if (game < 10) {
            // 0xc000 is bits 14 and 15 together. Both must survive each of the first ten shifts
            // although the results move up beneath them.
            EXPECT_EQ(bits & 0xc000, 0xc000) << "game " << game + 1;
            // The mask keeps only the bits filled so far: for the third game it is 7, which leaves
            // out the markers and anything between them and the results.
            EXPECT_EQ(bits & ((1u << (game + 1)) - 1), expected) << "game " << game + 1;
        } else {
            // Twelve results need only twelve bits, so the 14-bit mask cuts nothing here. The
            // comparison is with the whole word and fails if a marker bit is left.
            EXPECT_EQ(bits, expected & 0x3fff) << "game " << game + 1;
        }
        // The tally is raised after the shift, so the team has ten decided games on record when
        // the eleventh result arrives, the point from which the markers must be gone.
        if (results[game]) ++team.home_wins;
        else ++team.away_losses;
    }
}

TEST_F(Booking, SeasonLineFromTheBoxCounters) {
    universe->season_year = 1996;
    g().day = 100; // July 10
    g().night_game = 0;
    g().park_surface = 0;
    const int s = 4;
    PlayerRecord& p = season(*home, s);
    p.team_code = home->team_code;
    p.position = 9; // a designated hitter: his column-0 fielding goes to column 1
    p.second_position = 3;
    p.games_in_a_row = 6;
    // Set close to the byte limit on purpose. This game's two hits bring it to 252, and the twelve
    // hits of the second booking below would make 264.
    p.sit_hits[PLAYER_SITUATION_JULY] = 250;
    BoxCounters& b = g().box[1];
    g().appeared[1][s] = 1;
    g().entered_position[1][s] = 9;
    // The box splits most batting counters into two columns, and the season line keeps them apart.
    // The situation lines take the sum, 1 + 3 = 4 at-bats.
    b.at_bats[s][0] = 1;
    b.at_bats[s][1] = 3;
    b.hits[s][1] = 2;
    b.home_runs[s][1] = 1;
    b.walks[s][0] = 1;
    b.runs[s] = 2;
    b.runs_batted_in[s] = 3;
    b.putouts[s][0] = 2;
    b.putouts[s][1] = 1;
    b.sit_at_bats[s][GAME_SITUATION_LATE_CLOSE] = 1;
    b.sit_hits[s][GAME_SITUATION_LATE_CLOSE] = 1;
    b.innings_pitched[s] = 10; // never booked: he did not enter as a pitcher
    add_game_to_season_stats(*home, 1);

    EXPECT_EQ(p.games, 1);
    EXPECT_EQ(p.games_in_a_row, 7);
    EXPECT_EQ(p.pitcher_games, 0);
    EXPECT_EQ(p.at_bats[0], 1);
    EXPECT_EQ(p.at_bats[1], 3);
    EXPECT_EQ(p.hits[1], 2);
    EXPECT_EQ(p.home_runs[1], 1);
    EXPECT_EQ(p.runs, 2);
    EXPECT_EQ(p.runs_batted_in, 3);
    EXPECT_EQ(p.putouts[1], 2 + 1); // both columns into the second position's
    EXPECT_EQ(p.putouts[0], 0);
    EXPECT_EQ(p.innings_pitched, 0);
    // The game line into its month (July), day game, at home, surface 0, and late and close.
    for (int j : {PLAYER_SITUATION_JULY, PLAYER_SITUATION_DAY, PLAYER_SITUATION_HOME,
                  PLAYER_SITUATION_SURFACE}) {
        EXPECT_EQ(p.sit_at_bats[j], 4) << j;
        EXPECT_EQ(p.sit_walks[j], 1) << j;
        EXPECT_EQ(p.sit_home_runs[j], 1) << j;
    }
    EXPECT_EQ(p.sit_hits[PLAYER_SITUATION_JULY], 252);
    // Late and close comes from the box's own situational counter, so it is 1 and not the 4
    // at-bats of the whole game.
    EXPECT_EQ(p.sit_at_bats[PLAYER_SITUATION_LATE_CLOSE], 1);
    EXPECT_EQ(p.sit_hits[PLAYER_SITUATION_LATE_CLOSE], 1);
    // Day 100 falls in July, so no other month may receive anything; May stands for the rest.
    EXPECT_EQ(p.sit_at_bats[PLAYER_SITUATION_MAY], 0);

    // A player who did not appear loses his run of games; the byte counters stop at 255.
    PlayerRecord& other = season(*home, 5);
    other.games_in_a_row = 9;
    add_player_game_stats(other, 1, 5);
    EXPECT_EQ(other.games_in_a_row, 0);
    EXPECT_EQ(other.games, 0);
    // With the two hits already in the other column the game line now has 12.
    b.hits[s][0] = 10;
    // The month line takes night games as well as day games, so the July counter still receives
    // the twelve hits and reaches its limit.
    g().night_game = 1;
    add_player_game_stats(p, 1, s);
    EXPECT_EQ(p.sit_hits[PLAYER_SITUATION_JULY], 255);
}

TEST_F(Booking, PitchingLineOnlyForAPitcher) {
    const int s = 30;
    PlayerRecord& p = season(*visitors, s);
    // Six innings and two outs before the game plus two and two outs in it give 91. Added as plain
    // numbers they would give 84.
    p.innings_pitched = 62;
    pitched(0, s, 22, 2);
    BoxCounters& b = g().box[0];
    b.earned_runs[s] = 1;
    b.faced[s][1] = 9;
    b.strikeouts_pitched[s][0] = 3;
    b.sit_faced[s][GAME_SITUATION_SCORING_POSITION] = 2;
    add_game_to_season_stats(*visitors, 0);
    EXPECT_EQ(p.innings_pitched, 91);
    EXPECT_EQ(p.pitcher_games, 1);
    EXPECT_EQ(p.earned_runs, 1);
    EXPECT_EQ(p.runs_allowed, 2);
    EXPECT_EQ(p.faced[1], 9);
    EXPECT_EQ(p.strikeouts_pitched[0], 3);
    EXPECT_EQ(p.sit_faced[PLAYER_SITUATION_SCORING_POSITION], 2);
    // The surface line takes the strikeouts of the whole game, while the scoring-position line
    // above comes from its own counter in the box.
    EXPECT_EQ(p.sit_strikeouts_pitched[PLAYER_SITUATION_SURFACE], 3);
}

TEST_F(Booking, InjuriesReachEveryBlock) {
    home->players[PLAYER_BLOCK_PLAYING][7].injury = 15;
    home->players[PLAYER_BLOCK_PLAYING][7].retire_flag = 1;
    visitors->players[PLAYER_BLOCK_PLAYING][2].injury = 131;
    propagate_injury_status();
    // The playing block is the source, and the loop covers the blocks numbered below it. The code
    // must arrive unchanged, 131 as well as 15, together with the retire flag.
    for (int block = 0; block < PLAYER_BLOCK_PLAYING; ++block) {
        EXPECT_EQ(home->players[block][7].injury, 15);
        EXPECT_EQ(home->players[block][7].retire_flag, 1);
        EXPECT_EQ(visitors->players[block][2].injury, 131);
    }
    g().box[0].injury_days[2] = 5;
    // The days from the game replace what was there and are not added to it: slot 2 goes from 131
    // to 5. Slot 3, without an injury in the game, is written as healthy. The playing block is
    // included this time.
    set_injuries_from_game(*visitors, 0);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(visitors->players[block][2].injury, 5);
        EXPECT_EQ(visitors->players[block][3].injury, 0);
    }
}

TEST_F(Booking, GeneralManagerCountsRegularAndPostSeasonResults) {
    g().runs[1] = 2;
    count_gm_game_result(*home, 1);
    count_gm_game_result(*visitors, 0);
    // Past the last regular-season day, 180, the same call counts for the post-season. The regular
    // win count must therefore still be 1 at the end.
    universe->current_day = 190;
    count_gm_game_result(*home, 1);
    EXPECT_EQ(home->gm.wins, 1);
    EXPECT_EQ(visitors->gm.losses, 1);
    EXPECT_EQ(home->gm.postseason_wins, 1);
}

TEST_F(Booking, LineupAndBenchMembership) {
    // An entry of zero would name the player in slot 0, so the empty places need the no-player
    // value before single entries are set.
    std::memset(home->batting_orders, TEAM_NO_PLAYER, sizeof(home->batting_orders));
    std::memset(home->bench, TEAM_NO_PLAYER, sizeof(home->bench));
    home->batting_orders[1][0][4] = 12;
    home->bench[0][1][6] = 33;
    // The last two arguments pick the card by the first two indices of the arrays. The player is
    // found on card 1, 0 at whatever place he stands, and not on card 0, 0.
    EXPECT_EQ(in_lineup_or_bench(*home, 12, 1, 0), 1);
    EXPECT_EQ(in_lineup_or_bench(*home, 12, 0, 0), 0);
    EXPECT_EQ(in_lineup_or_bench(*home, 33, 0, 1), 1);
    EXPECT_EQ(in_lineup_or_bench(*home, 33, 1, 1), 0);
}

// ---- whole games on the stand-in universe ----

class WholeGame : public gamekit::KitGame {};

long count_files(const std::filesystem::path& directory) {
    // Walks the directory once up to the end iterator, which is what a default-constructed one is.
    // Subdirectories count as entries but are not entered.
    return std::distance(std::filesystem::directory_iterator(directory),
                         std::filesystem::directory_iterator());
}

TEST_F(WholeGame, GamesKeepEveryBalanceAndGoToExtraInningsInPairs) {
    const std::vector<int> slots = team_slots();
    ASSERT_EQ(slots.size(), 28u);
    std::uint8_t league = 0, selection = 0, screen = 30;
    int extra_innings = 0, home_skipped_ninth = 0, walk_offs = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // Seeding comes before the set-up so that any draw made there is repeatable too.
        set_random_seed(seed);
        // The first argument is the home team, the second the visitors: seed 1 sends the team at
        // index 14 to the one at index 1.
        set_up_game(slots[seed % 28], slots[(seed * 11 + 3) % 28]);
        if (home_team == visiting_team) {
            free_game_record();
            continue;
        }
        simulate_game(&league, &selection, &screen);
        const GameRecord& g = *game_record;
        const auto faults = check_game_invariants(g);
        EXPECT_TRUE(faults.empty()) << "seed " << seed << "\n" << joined(faults);

        // line_runs holds the running score after each inning, so equal entries for both sides
        // mean a tie at that point. A game of ten innings is checked at inning 9 only, a game of
        // nine not at all.
        const int innings = g.inning;
        if (g.half_innings % 2 == 1) {
            // The home side does not bat when it leads after the top of the last inning,
            // which can only be the ninth.
            EXPECT_EQ(g.half_innings, 17) << "seed " << seed;
            EXPECT_GT(g.runs[1], g.runs[0]) << "seed " << seed;
            ++home_skipped_ninth;
        } else if (g.runs[1] > g.runs[0]) {
            // An even count means the home side batted in the last inning. As it would not have
            // batted there with a lead, it must have gone ahead in that half.
            ++walk_offs;
        }
        // Every inning from the ninth to the one before the last ended tied.
        for (int i = 9; i < innings && i < 40; ++i)
            EXPECT_EQ(g.line_runs[0][i], g.line_runs[1][i]) << "seed " << seed << " inning " << i;
        if (innings > 9) ++extra_innings;
        free_game_record();
    }
    // These three guard the test itself: if the seeds stopped producing one of the endings, the
    // checks on it in the loop would pass without checking anything.
    EXPECT_GT(extra_innings, 0);
    EXPECT_GT(home_skipped_ninth, 0);
    EXPECT_GT(walk_offs, 0);
}

// A day of the season for every cached team: days out run down by one, the last day of a
// rest code (129) to healthy, into blocks 0..2 as the season's day loop does it, so bullpens
// come back between games.
void pass_a_day() {
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        TeamRecord* team = cached_team(slot);
        // A cache slot may hold no team.
        if (team == nullptr) continue;
        for (int p = 0; p < GAME_SLOTS; ++p) {
            const int days = team->players[PLAYER_BLOCK_PLAYING][p].injury;
            if (days == 0) continue;
            // An ordinary 15 becomes 14. A rest code runs 131, 130, 129 and then jumps to 0,
            // because counting on to 128 would leave the player out with no days left.
            const auto left = static_cast<std::uint8_t>(days == 129 ? 0 : days - 1);
            // The playing block is written too, since the next day reads the days left from it.
            for (int block : {0, 1, 2, static_cast<int>(PLAYER_BLOCK_PLAYING)})
                team->players[block][p].injury = left;
        }
    }
}

// Many games between random pairs of teams, day and night, with injuries on and then off and
// without head-to-head lines: every game keeps every balance the checker knows.
TEST_F(WholeGame, ManySeededGamesKeepEveryBalance) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 0, selection = 0, screen = 30;
    int faulty = 0;
    for (int injuries = 1; injuries >= 0; --injuries) {
        // The fixture is rebuilt for each injury setting, so the second half does not start with
        // players hurt in the first. The two switches are set afterwards because they belong to
        // the records that are current then.
        TearDown();
        SetUp();
        current_universe->head_to_head = 0;
        system_record->injuries_on = static_cast<std::uint8_t>(injuries);
        for (std::uint32_t n = 0; n < 200; ++n) {
            // Fourteen games seat 28 teams, so on average each team plays once between two days.
            if (n % 14 == 0) pass_a_day();
            // The last term keeps the two halves on different seeds: the first game uses 109729
            // with injuries on and 5000 with them off.
            const std::uint32_t seed = 5000 + 7919 * n + 104729 * injuries;
            set_random_seed(seed);
            const int home = (seed / 3) % 28;
            int visitors = (seed / 89) % 28;
            // A team cannot play itself, so an equal pick moves on to the next index, with 27
            // wrapping to 0.
            if (visitors == home) visitors = (visitors + 1) % 28;
            set_up_game(slots[home], slots[visitors], GAME_KIND_REGULAR, seed % 3 != 0);
            simulate_game(&league, &selection, &screen);
            const auto faults = check_game_invariants(*game_record);
            // The count goes up for each faulty game, but only the first three are printed, which
            // keeps a broad breakage readable. The order of the two conditions matters: a game
            // without faults must not raise the count.
            if (!faults.empty() && ++faulty <= 3)
                ADD_FAILURE() << "seed " << seed << " injuries " << injuries << "\n"
                              << joined(faults);
            free_game_record();
        }
    }
    EXPECT_EQ(faulty, 0);
}

// The decisions of a booked game reach the season lines once: one win and one loss, at most
// one save and never to the winner; every player who appeared has one more game.
TEST_F(WholeGame, BookingAddsOneWinOneLossAndTheGames) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 0, selection = 0, screen = 30;
    for (std::uint32_t seed = 21; seed <= 26; ++seed) {
        set_random_seed(seed);
        set_up_game(slots[seed % 28], slots[(seed + 9) % 28]);
        // Side 0 is the visitors and side 1 the home team, the same order as in the game record,
        // so one index serves both.
        TeamRecord* teams[2] = {visiting_team, home_team};
        // Full copies are needed, not pointers, because the game is booked into the very records
        // that teams points at.
        auto before = std::make_unique<std::array<TeamRecord, 2>>();
        (*before)[0] = *teams[0];
        (*before)[1] = *teams[1];
        simulate_game(&league, &selection, &screen);
        const GameRecord& g = *game_record;
        const int winner = g.runs[1] > g.runs[0] ? 1 : 0;
        int wins[2] = {}, losses[2] = {}, saves[2] = {};
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < GAME_SLOTS; ++slot) {
                const PlayerRecord& now = teams[side]->players[PLAYER_BLOCK_SIMULATED][slot];
                const PlayerRecord& was = (*before)[side].players[PLAYER_BLOCK_SIMULATED][slot];
                // Only the difference counts: the season lines may hold earlier decisions.
                wins[side] += now.wins - was.wins;
                losses[side] += now.losses - was.losses;
                saves[side] += now.saves - was.saves;
                // appeared is 0 or 1, so this checks both that each participant gained exactly one
                // game and that nobody on the bench did.
                EXPECT_EQ(now.games - was.games, g.appeared[side][slot]) << slot;
                if (now.wins != was.wins) {
                    EXPECT_EQ(now.saves, was.saves) << "win and save";
                }
            }
        }
        EXPECT_EQ(wins[winner], 1) << "seed " << seed;
        EXPECT_EQ(wins[1 - winner], 0);
        EXPECT_EQ(losses[1 - winner], 1);
        EXPECT_EQ(losses[winner], 0);
        // A save is optional, so none is accepted; the loser's side must have none at all.
        EXPECT_LE(saves[winner], 1);
        EXPECT_EQ(saves[1 - winner], 0);
        // The winner may be either side, so home and away wins are added together and have to rise
        // by one.
        const int games_before = (*before)[winner].home_wins + (*before)[winner].away_wins;
        EXPECT_EQ(teams[winner]->home_wins + teams[winner]->away_wins, games_before + 1);
        free_game_record();
    }
}

TEST_F(WholeGame, SimulatedPostSeasonGameBooksNoSeasonStatisticsOrStandings) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 0, selection = 0, screen = 30;
    set_random_seed(3);
    set_up_game(slots[2], slots[8], GAME_KIND_POSTSEASON);
    // Taken before the game, so that the comparisons below show what the simulation itself
    // changed.
    auto before = std::make_unique<TeamRecord>(*home_team);
    const LeagueRecord league_before = *first_league;
    simulate_game(&league, &selection, &screen);
    EXPECT_TRUE(check_game_invariants(*game_record).empty());
    for (int slot = 0; slot < GAME_SLOTS; ++slot) {
        const PlayerRecord& now = home_team->players[PLAYER_BLOCK_SIMULATED][slot];
        const PlayerRecord& was = before->players[PLAYER_BLOCK_SIMULATED][slot];
        EXPECT_EQ(now.games, was.games) << slot;
        // The two columns are added, so the check does not depend on which one a plate appearance
        // would have gone to.
        EXPECT_EQ(now.at_bats[0] + now.at_bats[1], was.at_bats[0] + was.at_bats[1]) << slot;
        EXPECT_EQ(now.faced[0] + now.faced[1], was.faced[0] + was.faced[1]) << slot;
        EXPECT_EQ(now.wins + now.losses, was.wins + was.losses) << slot;
    }
    EXPECT_EQ(home_team->home_wins + home_team->home_losses,
              before->home_wins + before->home_losses);
    EXPECT_EQ(home_team->recent_results, before->recent_results);
    // Compares the record byte by byte, so a change to any team's standing in this league shows,
    // not only one to the home team's line.
    EXPECT_EQ(std::memcmp(&league_before, first_league, sizeof(LeagueRecord)), 0);
    // Its decisions are settled all the same.
    EXPECT_NE(game_record->pitcher_of_record[0], GAME_NO_PLAYER);
    EXPECT_NE(game_record->pitcher_of_record[1], GAME_NO_PLAYER);
}

// A post-season game goes into the teams' "series" copies once both leagues have a champion.
// A side whose copy is missing is skipped: nothing is written for it.
TEST_F(WholeGame, PostSeasonCopiesTakeTheGameAndMissingOnesAreSkipped) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 0, selection = 0, screen = 30;
    set_random_seed(8);
    set_up_game(slots[1], slots[15], GAME_KIND_POSTSEASON);
    simulate_game(&league, &selection, &screen);
    const GameRecord& g = *game_record;

    auto copy = std::make_unique<TeamRecord>(*home_team);
    set_field_text(copy->file_stem, SERIES_COPY_NAME);
    // The copy starts with an empty season line, so what is read back later is this one game and
    // can be compared directly with the box.
    std::memset(&copy->players[PLAYER_BLOCK_SIMULATED], 0,
                sizeof(copy->players[PLAYER_BLOCK_SIMULATED]));
    write_team_copy(*copy, g.home_code);
    // Both leagues need a champion before the booking goes to the copies. The codes are those of
    // the two teams in the game, so each side would be looked up by its own code.
    first_league->postseason_teams[POSTSEASON_CHAMPION] = g.home_code;
    second_league->postseason_teams[POSTSEASON_CHAMPION] = g.visiting_code;

    // Counted after the home copy was written. An unchanged count at the end then means that this
    // copy was rewritten in place and nothing was created for the visitors.
    const auto files_before = count_files(universe_dir());
    add_game_to_postseason_stats(g);

    auto read_back = std::make_unique<TeamRecord>();
    ASSERT_EQ(read_team_copy(SERIES_COPY_NAME, *read_back, g.home_code), 1);
    EXPECT_EQ(field_text(read_back->file_stem), SERIES_COPY_NAME);
    int games = 0, at_bats = 0, game_at_bats = 0;
    for (int slot = 0; slot < GAME_SLOTS; ++slot) {
        const PlayerRecord& p = read_back->players[PLAYER_BLOCK_SIMULATED][slot];
        games += p.games;
        at_bats += p.at_bats[0] + p.at_bats[1];
        game_at_bats += g.box[1].at_bats[slot][0] + g.box[1].at_bats[slot][1];
    }
    // Nine batters and a pitcher appear at the least, so a booked game adds ten or more player
    // games.
    EXPECT_GT(games, 9);
    EXPECT_EQ(at_bats, game_at_bats);
    // The visitors had no copy: none was made, and no file named by an empty stem either.
    auto missing = std::make_unique<TeamRecord>();
    EXPECT_EQ(read_team_copy(SERIES_COPY_NAME, *missing, g.visiting_code), 0);
    EXPECT_EQ(count_files(universe_dir()), files_before);
}

} // namespace
} // namespace vellamore

namespace vellamore {
namespace {

// ---- the checker itself finds what is broken ----

TEST_F(WholeGame, InvariantCheckerNamesEachBrokenBalance) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 0, selection = 0, screen = 30;
    set_random_seed(4);
    set_up_game(slots[4], slots[9]);
    simulate_game(&league, &selection, &screen);
    // A copy by value that stays untouched, so each breakage can start from the same finished
    // game.
    const GameRecord finished = *game_record;
    // If the game had a fault already, every broken copy would be reported whatever its breakage
    // did, and the loop would prove nothing.
    ASSERT_TRUE(check_game_invariants(finished).empty()) << joined(check_game_invariants(finished));

    // The batter is a visitor and the pitcher is on the home side. Their counters record the same
    // half-innings from two sides, so raising one alone must upset a balance.
    const int batter = finished.batting_order[0][0];
    const int pitcher = finished.current_pitcher[1];
    struct Breakage {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the two slots
        // are passed in.
        void (*apply)(GameRecord&, int batter, int pitcher);
    };
    const Breakage breakages[] = {
        {"a run", [](GameRecord& g, int b, int) { ++g.box[0].runs[b]; }},
        {"an earned run", [](GameRecord& g, int, int p) {
             // One more earned run than runs allowed, whatever the pitcher's figures are: the part
             // becomes larger than the whole.
             g.box[1].earned_runs[p] = static_cast<std::uint8_t>(g.box[1].runs_allowed[p] + 1);
         }},
        {"a putout", [](GameRecord& g, int, int p) { ++g.box[1].putouts[p][0]; }},
        {"a hit", [](GameRecord& g, int b, int) { ++g.box[0].hits[b][1]; }},
        {"a batter faced", [](GameRecord& g, int, int p) { ++g.box[1].faced[p][0]; }},
        {"the save", [](GameRecord& g, int, int) {
             // Gives the save to the winner's own pitcher of record, the one man on that side who
             // may not have it.
             const int w = g.runs[1] > g.runs[0] ? 1 : 0;
             g.save_pitcher[w] = g.pitcher_of_record[w];
         }},
        {"a pitcher of record", [](GameRecord& g, int, int) { g.pitcher_of_record[0] = 255; }},
        {"a position", [](GameRecord& g, int, int) {
             // Two places of the order now field the same position, and another position is left
             // without a player.
             g.batting_positions[1][0] = g.batting_positions[1][1];
         }},
        {"a batter", [](GameRecord& g, int, int) { g.batting_order[1][2] = g.batting_order[1][3]; }},
        {"the end", [](GameRecord& g, int, int) { g.game_over = 0; }},
        {"a hit batsman", [](GameRecord& g, int, int p) { ++g.box[1].hit_batters[p]; }},
        {"an intentional walk",
         [](GameRecord& g, int b, int) { ++g.box[0].intentional_walks[b]; }},
        {"a ground ball", [](GameRecord& g, int, int p) { ++g.box[1].ground_balls_induced[p]; }},
        {"a double play",
         [](GameRecord& g, int b, int) { ++g.box[0].grounded_into_double_plays[b]; }},
        {"a fielder's error", [](GameRecord& g, int, int p) { ++g.box[1].errors[p][0]; }},
        {"a steal", [](GameRecord& g, int b, int) { ++g.box[0].stolen_bases[b]; }},
        {"a situational hit", [](GameRecord& g, int, int p) {
             ++g.box[1].sit_hits_allowed[p][GAME_SITUATION_SCORING_POSITION];
         }},
        {"more faced late and close than in the game", [](GameRecord& g, int, int p) {
             // Far more batters than a pitcher faces in one game, so the situational count exceeds
             // his total.
             g.box[1].sit_faced[p][GAME_SITUATION_LATE_CLOSE] = 200;
         }},
    };
    for (const Breakage& b : breakages) {
        // A new copy on each pass, so the breakages do not pile up and each has to be detected
        // alone.
        GameRecord broken = finished;
        b.apply(broken, batter, pitcher);
        EXPECT_FALSE(check_game_invariants(broken).empty()) << b.what;
    }
}

// ---- one whole game pinned ----

// The box score of a game as text: line score, each side's batters and pitchers.
std::string box_text(const GameRecord& g) {
    std::ostringstream out;
    for (int side = 0; side < 2; ++side) {
        out << (side == 0 ? "V" : "H");
        // The numbers are the running score from inning 1 on, not the runs of each inning.
        // Visitors 2 4 4 4 4 5 5 5 5 scored two in the first, two in the second and one in the
        // sixth.
        for (int i = 1; i <= g.inning && i < 40; ++i)
            out << ' ' << static_cast<int>(g.line_runs[side][i]);
        // The casts matter: a one-byte counter would be written to the stream as a character.
        // Where two columns are added the sum is an int already and needs none.
        out << " | R " << int(g.runs[side]) << " H " << int(g.hits[side]) << " E "
            << int(g.errors[side]) << " LOB " << int(g.left_on_base[side]) << '\n';
    }
    for (int side = 0; side < 2; ++side) {
        const BoxCounters& b = g.box[side];
        for (int slot = 0; slot < GAME_SLOTS; ++slot) {
            // Slots are printed in roster order, not batting order, and those who did not play are
            // left out.
            if (!g.appeared[side][slot]) continue;
            out << side << '/' << slot << " e" << int(g.entry[side][slot]) << " p"
                << int(g.entered_position[side][slot]) << " ab"
                << b.at_bats[slot][0] + b.at_bats[slot][1] << " r" << int(b.runs[slot]) << " h"
                << b.hits[slot][0] + b.hits[slot][1] << " rbi" << int(b.runs_batted_in[slot])
                << " bb" << b.walks[slot][0] + b.walks[slot][1] << " k"
                << b.strikeouts[slot][0] + b.strikeouts[slot][1] << " po"
                << b.putouts[slot][0] + b.putouts[slot][1] << " a"
                << b.assists[slot][0] + b.assists[slot][1];
            // Pitching figures appear only for those who entered as pitcher. Innings stay in their
            // stored form: ip70 is seven innings, ip2 two outs.
            if (g.entered_position[side][slot] == 0)
                out << " | ip" << int(b.innings_pitched[slot]) << " bf"
                    << b.faced[slot][0] + b.faced[slot][1] << " ha"
                    << b.hits_allowed[slot][0] + b.hits_allowed[slot][1] << " ra"
                    << int(b.runs_allowed[slot]) << " er" << int(b.earned_runs[slot]);
            out << '\n';
        }
        // 255 stands for nobody, as for the save on the losing side of the pinned game.
        out << "record " << int(g.pitcher_of_record[side]) << " save " << int(g.save_pitcher[side])
            << '\n';
    }
    return out.str();
}

// Hashes the raw bytes of the whole record, so a change in a field that the box text does not
// print still shows. It also changes when a field is added, moved or resized, even if the game
// plays the same.
std::uint64_t record_hash(const GameRecord& g) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    const auto* bytes = reinterpret_cast<const unsigned char*>(&g);
    for (std::size_t i = 0; i < sizeof(GameRecord); ++i) {
        // The byte goes in before the multiplication, which spreads it over the higher bits and
        // makes the result depend on the order of the bytes.
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Seed 1996, the kit's slots 3 (home) and 17 (visitors): a 5-4 win of the visitors in which
// the runs come on singles, an infield single after a steal, a balk and three home runs.
constexpr std::uint64_t GOLDEN_GAME_HASH = 0x6549a3cd9bbe51a2ull;
// The box lines come from box_text, the rest from write_how_they_scored. The figures can be
// checked by hand when the pin is renewed: the visiting pitchers' ip 70, 2, 2, 1 and 1 make seven
// innings and six outs, which is nine innings, and their fielders' putouts add up to 27. Their
// runs allowed, 2 + 2, are the home side's 4.
const char* const GOLDEN_GAME_TEXT = R"(V 2 4 4 4 4 5 5 5 5 | R 5 H 12 E 0 LOB 8
H 2 2 2 2 2 2 2 4 4 | R 4 H 10 E 1 LOB 7
0/1 e21 p1 ab4 r1 h1 rbi0 bb0 k1 po6 a1
0/3 e17 p2 ab4 r1 h2 rbi2 bb1 k0 po9 a0
0/5 e22 p3 ab3 r0 h2 rbi0 bb0 k0 po2 a2
0/7 e20 p4 ab4 r0 h1 rbi1 bb0 k1 po2 a0
0/10 e16 p5 ab4 r2 h1 rbi0 bb1 k0 po3 a3
0/12 e18 p6 ab5 r0 h1 rbi0 bb0 k0 po1 a0
0/13 e23 p7 ab4 r1 h2 rbi0 bb0 k1 po0 a0
0/15 e19 p8 ab5 r0 h1 rbi1 bb0 k1 po4 a1
0/17 e24 p9 ab4 r0 h1 rbi0 bb0 k1 po0 a0
0/25 e25 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip70 bf27 ha7 ra2 er2
0/26 e73 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip2 bf3 ha0 ra0 er0
0/28 e57 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a1 | ip2 bf2 ha0 ra0 er0
0/35 e41 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip1 bf5 ha3 ra2 er2
0/38 e89 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip1 bf1 ha0 ra0 er0
record 25 save 38
1/3 e19 p2 ab3 r1 h2 rbi2 bb1 k0 po10 a1
1/4 e37 p10 ab1 r0 h0 rbi0 bb0 k0 po0 a0
1/5 e54 p5 ab0 r0 h0 rbi0 bb0 k0 po1 a1
1/7 e16 p4 ab5 r1 h1 rbi1 bb0 k1 po0 a2
1/9 e22 p5 ab3 r0 h0 rbi0 bb0 k1 po3 a5
1/11 e20 p6 ab4 r0 h2 rbi0 bb0 k1 po0 a0
1/12 e53 p8 ab0 r0 h0 rbi0 bb0 k0 po0 a0
1/13 e24 p7 ab4 r0 h2 rbi0 bb0 k0 po2 a0
1/15 e38 p10 ab1 r0 h0 rbi0 bb0 k1 po0 a0
1/16 e21 p8 ab3 r0 h0 rbi0 bb0 k2 po1 a0
1/17 e18 p9 ab4 r1 h1 rbi0 bb0 k0 po0 a0
1/18 e17 p3 ab4 r1 h2 rbi1 bb1 k0 po5 a4
1/20 e23 p1 ab3 r0 h0 rbi0 bb1 k0 po5 a5
1/29 e105 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip10 bf3 ha0 ra0 er0
1/30 e41 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip12 bf8 ha2 ra1 er1
1/31 e25 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip40 bf19 ha7 ra4 er4
1/32 e57 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip11 bf4 ha1 ra0 er0
1/34 e73 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip1 bf1 ha0 ra0 er0
1/37 e89 p0 ab0 r0 h0 rbi0 bb0 k0 po0 a0 | ip2 bf5 ha2 ra0 er0
record 31 save 255
HOW THEY SCORED...

Top of the 1st:
 Pesmer* pitching with no outs,
 Theanvolt* walks.
 Freallan* walks, moving Theanvolt* to 2nd.
 Proran* lines to center.
 Frailow* singles to center, scoring Theanvolt*, 
  Freallan* to 2nd.  ORW 1, KES 0
 Rasark* singles to center, scoring Freallan*, 
  Frailow* to 2nd.  ORW 2, KES 0

Bottom of the 1st:
 Brult* pitching with one out,
 Stenowe* singles to right.
 Kloburn* hits into a fielder's choice,
 Trerbanfiel* homers to right, scoring Kloburn*.  ORW 2, KES 2

Top of the 2nd:
 Pesmer* pitching with no outs,
 O'sham* singles to center.
 Jertelt* singles to right, moving O'sham* to 2nd.
 Theanvolt* hits into a fielder's choice, moving O'sham* to 3rd.
 Theanvolt* steals 2nd.
 Freallan* singles in the infield, scoring O'sham*, 
  Theanvolt*.  ORW 4, KES 2

Top of the 6th:
 Tranmifield* pitching with no outs,
 Frel* doubles to center.
 Teandairbur* is hit by the pitch.
 O'sham* strikes out.
 Tranmifield* balks moving Frel* to 3rd, 
  Teandairbur* to 2nd.
 Jertelt* strikes out.
 Gronsen* pitching,
 Gronsen* balks scoring Frel*, 
  Teandairbur* to 3rd.  ORW 5, KES 2

Bottom of the 8th:
 Gelburn* pitching with no outs,
 Grelow* homers to right.  ORW 5, KES 3
 Stenowe* homers to left.  ORW 5, KES 4
)";

TEST_F(WholeGame, GoldenGame) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 0, selection = 0, screen = 30;
    // The seed, the two slots and their order all belong to the pin; changing one of them gives
    // another game.
    set_random_seed(1996);
    set_up_game(slots[3], slots[17]);
    simulate_game(&league, &selection, &screen);
    const GameRecord& g = *game_record;
    // Stops before the comparison when the books do not balance, so that a faulty game is never
    // taken as the new pin.
    ASSERT_TRUE(check_game_invariants(g).empty()) << joined(check_game_invariants(g));
    std::ostringstream scored;
    // Takes only the stream and finds the game through the global state, so it has to run while
    // the game record still exists.
    write_how_they_scored(scored);
    const std::string text = box_text(g) + scored.str();
    // Pinned from this implementation; a change of any engine rule or draw shows up here.
    // When the change is intended, take the printed text and hash as the new pin.
    EXPECT_EQ(text, GOLDEN_GAME_TEXT);
    // The hash is printed in hexadecimal, the form of the constant above, with the full text after
    // it, so both can be copied from one failure.
    EXPECT_EQ(record_hash(g), GOLDEN_GAME_HASH)
        << std::hex << record_hash(g) << "\n" << text;
}

} // namespace
} // namespace vellamore
