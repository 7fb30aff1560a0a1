// The half-inning loop: the change of sides, the end of a half-inning, the situational
// tallies, the line score and the play log, and - on the stand-in universe - the watch-screen
// hook and the fresh per-play state of every plate appearance.
#include "engine/playhalf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/backgame.h"
#include "engine/invariants.h"
#include "engine/outcome.h"
#include "engine/subs.h"
#include "game_fixture.h"
#include "play_fixture.h"

namespace vellamore {
namespace {

// A game record with two empty teams, for the operations that only read and write the record.
class HalfInning : public ::testing::Test {
  protected:
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();

    void SetUp() override {
        allocate_game_record();
        visiting_team = visitors.get();
        home_team = home.get();
        GameRecord& g = *game_record;
        std::memset(g.current_pitcher, GAME_NO_PLAYER, sizeof(g.current_pitcher));
        for (RunnerEntry& r : g.runners) r = RunnerEntry{GAME_NO_PLAYER, {0}, GAME_NO_PLAYER};
        reset_play_state();
    }
    void TearDown() override {
        free_game_record();
        visiting_team = nullptr;
        home_team = nullptr;
        batting_team = nullptr;
        fielding_team = nullptr;
        current_pitcher = nullptr;
    }

    GameRecord& g() { return *game_record; }
    void put_runners(int bases) {
        for (int base = 1; base <= 3; ++base) {
            RunnerEntry r = g().runners[base];
            r.slot = (bases >> (base - 1)) & 1 ? static_cast<std::uint8_t>(base) : GAME_NO_PLAYER;
            g().runners[base] = r;
        }
        update_base_bits();
    }
};

TEST_F(HalfInning, StartCountsHalvesAndInningsAndSwitchesSides) {
    g().current_pitcher[0] = 12;
    g().current_pitcher[1] = 30;
    g().outs = 2;
    g().half_runs = 4;
    put_runners(7);
    // A stale entry in the slot the half-inning will write into: its runner bytes are
    // cleared, its other bytes stay as stored (saved games and archives carry them).
    PlayLogEntry stale = g().play_log[0][5];
    stale.code = PLAY_WALK;
    stale.outs_and_batter = 0x2d;
    stale.runners[1] = 7;
    g().play_log[0][5] = stale;

    start_half_inning();
    EXPECT_EQ(g().half_innings, 1);
    EXPECT_EQ(g().inning, 1);
    EXPECT_EQ(g().side_at_bat, 0);
    EXPECT_EQ(batting_team, visitors.get());
    EXPECT_EQ(fielding_team, home.get());
    EXPECT_EQ(current_pitcher, &home->players[PLAYER_BLOCK_PLAYING][30]);
    EXPECT_EQ(g().batting_side_pitcher, 12);
    EXPECT_EQ(g().outs, 0);
    EXPECT_EQ(g().half_runs, 0);
    EXPECT_EQ(g().bases, 0);
    EXPECT_EQ(g().replay_outs, 255);
    for (const RunnerEntry& r : g().runners) {
        EXPECT_EQ(r.slot, GAME_NO_PLAYER);
        EXPECT_EQ(r.pitcher, GAME_NO_PLAYER);
    }
    for (const PlayLogEntry& e : g().play_log[0])
        for (std::uint8_t r : e.runners) EXPECT_EQ(r, PLAY_LOG_EMPTY_BASE);
    EXPECT_EQ(g().play_log[0][5].code, PLAY_WALK);
    EXPECT_EQ(g().play_log[0][5].outs_and_batter, 0x2d);
    EXPECT_EQ(g().play_log[0][0].code, 0);

    start_half_inning();
    EXPECT_EQ(g().half_innings, 2);
    EXPECT_EQ(g().inning, 1); // the inning counts when the visitors come up
    EXPECT_EQ(g().side_at_bat, 1);
    EXPECT_EQ(batting_team, home.get());
    EXPECT_EQ(current_pitcher, &visitors->players[PLAYER_BLOCK_PLAYING][12]);
    start_half_inning();
    EXPECT_EQ(g().inning, 2);
}

TEST_F(HalfInning, KeptLogSlotsAreNotMarkedOnceEighteenAreKept) {
    g().log_kept_count = PLAY_LOG_HALF_INNINGS;
    PlayLogEntry last = g().play_log[17][0];
    last.code = PLAY_WALK;
    g().play_log[17][0] = last;
    start_half_inning();
    EXPECT_EQ(g().play_log[17][0].code, PLAY_WALK);
}

TEST_F(HalfInning, EndAndWalkOffTests) {
    struct Case {
        int inning, side, visitors, home, runs, outs, walkoff;
        bool possible, over;
    };
    const Case cases[] = {
        {9, 1, 3, 3, 1, 0, 1, true, false},  // a run would win it
        {9, 1, 3, 2, 1, 0, 1, false, false}, // a run would only tie
        {8, 1, 3, 3, 1, 0, 1, false, false}, // too early for a walk-off
        {9, 0, 3, 3, 1, 0, 0, false, false}, // the visitors bat
        {10, 1, 3, 4, 0, 1, 1, true, true}, // the home side leads: over with one out
        {10, 1, 3, 4, 0, 1, 0, true, false}, // ... unless walk-offs are not allowed
        {3, 0, 0, 0, 0, 3, 0, false, true},  // three outs
    };
    for (const Case& c : cases) {
        g().inning = static_cast<std::uint8_t>(c.inning);
        g().side_at_bat = static_cast<std::uint8_t>(c.side);
        g().runs[0] = static_cast<std::uint8_t>(c.visitors);
        g().runs[1] = static_cast<std::uint8_t>(c.home);
        g().outs = static_cast<std::uint8_t>(c.outs);
        EXPECT_EQ(walkoff_possible(c.runs), c.possible) << c.inning << " " << c.visitors << "-" << c.home;
        EXPECT_EQ(half_inning_over(c.walkoff), c.over) << c.inning << " " << c.visitors << "-" << c.home;
    }
}

TEST_F(HalfInning, LateAndCloseAndScoringPosition) {
    struct Case {
        int inning, batting_runs, fielding_runs, bases;
        bool late_close, scoring_position;
    };
    const Case cases[] = {
        {7, 2, 2, 0, true, false},  {6, 2, 2, 0, false, false}, {9, 0, 3, 2, true, true},
        {9, 3, 2, 0, false, false}, {8, 0, 4, 3, true, true},   {8, 0, 4, 5, true, true},
        {8, 0, 4, 6, true, true},   {8, 0, 4, 7, true, true},   {8, 0, 4, 1, false, false},
        {8, 0, 4, 4, false, true},  {8, 0, 5, 7, false, true},
    };
    g().side_at_bat = 1;
    for (const Case& c : cases) {
        g().inning = static_cast<std::uint8_t>(c.inning);
        g().runs[1] = static_cast<std::uint8_t>(c.batting_runs);
        g().runs[0] = static_cast<std::uint8_t>(c.fielding_runs);
        put_runners(c.bases);
        EXPECT_EQ(late_and_close(), c.late_close) << c.inning << " " << c.bases;
        EXPECT_EQ(runner_in_scoring_position(), c.scoring_position) << c.bases;
    }
}

TEST_F(HalfInning, BaseBitsAndLeadRunner) {
    const int lead[8] = {0, 1, 2, 2, 3, 3, 3, 3};
    for (int bases = 0; bases < 8; ++bases) {
        put_runners(bases);
        EXPECT_EQ(g().bases, bases);
        EXPECT_EQ(lead_runner_base(), lead[bases]) << bases;
    }
}

TEST_F(HalfInning, LineScoreStopsAtTheFortiethInningButTotalsGoOn) {
    g().inning = 39;
    g().runs[0] = 5;
    g().hits[1] = 9;
    g().errors[0] = 2;
    update_line_score();
    EXPECT_EQ(g().line_runs[0][39], 5);
    EXPECT_EQ(g().line_hits[1][39], 9);
    EXPECT_EQ(g().line_errors[0][39], 2);
    g().inning = 40;
    g().runs[0] = 6;
    update_line_score();
    EXPECT_EQ(g().line_runs[0][39], 5);
    EXPECT_EQ(g().line_runs[0][0], 6);
    EXPECT_EQ(g().line_hits[1][0], 9);
}

TEST_F(HalfInning, LeftOnBaseAndKeptLogs) {
    g().side_at_bat = 1;
    put_runners(5);
    count_left_on_base();
    count_left_on_base();
    EXPECT_EQ(g().left_on_base[1], 4);
    EXPECT_EQ(g().left_on_base[0], 0);
    for (int i = 0; i < 20; ++i) keep_half_inning_log();
    EXPECT_EQ(g().log_kept_count, PLAY_LOG_HALF_INNINGS);
}

TEST_F(HalfInning, FifthInningDecisionOnlyForTheLeader) {
    g().current_pitcher[0] = 14;
    g().current_pitcher[1] = 22;
    g().pitcher_of_record[0] = 10;
    g().pitcher_of_record[1] = 20;
    g().runs[0] = 2;
    g().runs[1] = 1;
    fifth_inning_decision(1);
    EXPECT_EQ(g().pitcher_of_record[1], 20);
    fifth_inning_decision(0);
    EXPECT_EQ(g().pitcher_of_record[0], 14);
}

TEST_F(HalfInning, SituationalTallies) {
    g().side_at_bat = 0;
    play_batter = 3;
    play_pitcher = 25;
    const BoxCounters& bat = g().box[0];
    const BoxCounters& pit = g().box[1];
    const int j = GAME_SITUATION_SCORING_POSITION;

    count_situation(j, OUTCOME_DOUBLE);
    EXPECT_EQ(bat.sit_at_bats[3][j], 1);
    EXPECT_EQ(bat.sit_hits[3][j], 1);
    EXPECT_EQ(bat.sit_doubles[3][j], 1);
    EXPECT_EQ(pit.sit_faced[25][j], 1);
    EXPECT_EQ(pit.sit_doubles_allowed[25][j], 1);

    count_situation(j, OUTCOME_WALK); // a batter faced, no at-bat
    EXPECT_EQ(bat.sit_at_bats[3][j], 1);
    EXPECT_EQ(bat.sit_walks[3][j], 1);
    EXPECT_EQ(pit.sit_faced[25][j], 2);
    EXPECT_EQ(pit.sit_walks_allowed[25][j], 1);

    play_error = 1; // reached on an error: only the at-bat and the batter faced
    count_situation(j, OUTCOME_SINGLE);
    EXPECT_EQ(bat.sit_at_bats[3][j], 2);
    EXPECT_EQ(bat.sit_hits[3][j], 1);
    EXPECT_EQ(pit.sit_faced[25][j], 3);
    EXPECT_EQ(pit.sit_hits_allowed[25][j], 1);
    EXPECT_EQ(bat.sit_at_bats[3][GAME_SITUATION_LATE_CLOSE], 0);

    // A fly out with a man on third: with fewer than two outs it is a sacrifice fly (neither
    // an at-bat nor a batter faced), with two outs an at-bat.
    play_error = 0;
    put_runners(4);
    g().outs = 1;
    count_situation(j, OUTCOME_FLY_OUT);
    EXPECT_EQ(bat.sit_at_bats[3][j], 2);
    EXPECT_EQ(pit.sit_faced[25][j], 3);
    g().outs = 2;
    count_situation(j, OUTCOME_FLY_OUT);
    EXPECT_EQ(bat.sit_at_bats[3][j], 3);
    EXPECT_EQ(pit.sit_faced[25][j], 4);
    put_runners(0);

    for (int i = 0; i < 300; ++i) count_situation(j, OUTCOME_STRIKEOUT);
    EXPECT_EQ(bat.sit_at_bats[3][j], 255); // stops, does not wrap
    EXPECT_EQ(bat.sit_strikeouts[3][j], 255);
    EXPECT_EQ(pit.sit_strikeouts_pitched[25][j], 255);
}

TEST_F(HalfInning, PerPlayStateResets) {
    play_batter = 4;
    play_pitcher = 30;
    play_fielder = 6;
    play_receiver = 2;
    play_error = 1;
    injury_this_play = 1;
    runs_on_this_play = 3;
    play_code = PLAY_WALK;
    play_advance = 585;
    pinch_hitter_up = 1;
    pinch_hitter_slot = 17;
    play_intentional_walk = 1;
    batted_ball_on_ground = 1;
    batted_ball_direction = 2;
    batted_ball_depth = 2;
    play_infield_hit = 1;
    reset_play_state();
    EXPECT_EQ(play_batter, PLAY_NONE);
    EXPECT_EQ(play_pitcher, PLAY_NONE);
    EXPECT_EQ(play_fielder, PLAY_NONE);
    EXPECT_EQ(play_receiver, PLAY_NONE);
    EXPECT_EQ(play_error, 0);
    EXPECT_EQ(injury_this_play, 0);
    EXPECT_EQ(runs_on_this_play, 0);
    EXPECT_EQ(play_code, PLAY_CODE_NONE);
    EXPECT_EQ(play_advance, 0u);
    EXPECT_EQ(pinch_hitter_up, 0);
    EXPECT_EQ(pinch_hitter_slot, PLAY_NONE);
    EXPECT_EQ(play_intentional_walk, 0);
    EXPECT_EQ(batted_ball_on_ground, 0);
    EXPECT_EQ(batted_ball_direction, 1);
    EXPECT_EQ(batted_ball_depth, 0);
    EXPECT_EQ(play_infield_hit, 0);
}

// ---- on the stand-in universe ----

class HalfInningOnKit : public gamekit::KitGame {};

// The watch screens' refresh is asked after every plate appearance while it answers
// RESULT_STAY; once it reports a choice the game is finished without asking again.
struct WatchCalls {
    static int calls;
    static int answer_after;
    static int refresh(std::uint8_t* league, std::uint8_t*, std::uint8_t* screen, int flags) {
        EXPECT_EQ(flags, 0);
        EXPECT_EQ(*league, 1);
        EXPECT_EQ(*screen, 31);
        ++calls;
        return calls >= answer_after ? 39 : RESULT_STAY;
    }
};
int WatchCalls::calls = 0;
int WatchCalls::answer_after = 0;

int plate_appearances(const GameRecord& game) {
    int n = 0;
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < GAME_SLOTS; ++slot)
            n += game.box[side].faced[slot][0] + game.box[side].faced[slot][1] +
                 game.box[side].sacrifice_flies[slot] + game.box[side].sacrifice_bunts[slot];
    return n;
}

TEST_F(HalfInningOnKit, WatchHookIsAskedAfterEveryPlateAppearanceUntilItAnswers) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 1, selection = 0, screen = 31;

    WatchCalls::calls = 0;
    WatchCalls::answer_after = 1 << 30;
    set_watch_refresh_hook(&WatchCalls::refresh);
    set_random_seed(11);
    set_up_game(slots[0], slots[5]);
    EXPECT_EQ(simulate_game(&league, &selection, &screen), RESULT_STAY);
    // At least one call per batter who came up (pick-offs that end a half before the pitch
    // add calls of their own).
    EXPECT_GE(WatchCalls::calls, plate_appearances(*game_record));
    free_game_record();

    WatchCalls::calls = 0;
    WatchCalls::answer_after = 10;
    set_random_seed(11);
    set_up_game(slots[1], slots[6]);
    EXPECT_EQ(simulate_game(&league, &selection, &screen), 39);
    EXPECT_EQ(WatchCalls::calls, 10);
    EXPECT_TRUE(check_game_invariants(*game_record).empty()); // played to the end all the same
    set_watch_refresh_hook(nullptr);
}

// After every plate appearance the hook leaves an injury and an intentional-walk flag behind,
// as a play that forgot them would: every later plate appearance must start clean, so a walk
// is logged as intentional only when the pitcher issued one.
struct LeftoverFlags {
    static int intentional, ordinary, faults;
    static int issued_before;
    static int issued() {
        int n = 0;
        for (int side = 0; side < 2; ++side)
            for (int slot = 0; slot < GAME_SLOTS; ++slot)
                n += game_record->box[side].intentional_walks_issued[slot];
        return n;
    }
    static int refresh(std::uint8_t*, std::uint8_t*, std::uint8_t*, int) {
        const int now = issued();
        if (play_code == PLAY_INTENTIONAL_WALK) {
            ++intentional;
            if (now != issued_before + 1) ++faults;
        } else if (play_code == PLAY_WALK) {
            ++ordinary;
        }
        issued_before = now;
        play_intentional_walk = 1;
        injury_this_play = 1;
        return RESULT_STAY;
    }
};
int LeftoverFlags::intentional = 0;
int LeftoverFlags::ordinary = 0;
int LeftoverFlags::faults = 0;
int LeftoverFlags::issued_before = 0;

TEST_F(HalfInningOnKit, EveryPlateAppearanceStartsWithFreshPlayState) {
    const std::vector<int> slots = team_slots();
    std::uint8_t league = 0, selection = 0, screen = 30;
    set_watch_refresh_hook(&LeftoverFlags::refresh);
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        LeftoverFlags::issued_before = 0;
        set_random_seed(seed);
        set_up_game(slots[seed], slots[seed + 10]);
        simulate_game(&league, &selection, &screen);
        free_game_record();
    }
    set_watch_refresh_hook(nullptr);
    EXPECT_GT(LeftoverFlags::ordinary, 10);
    EXPECT_EQ(LeftoverFlags::faults, 0);
}

// ---- one plate appearance with scripted draws ----

class PlateAppearance : public play_fixture::PlayFixture {};

// Bottom of the ninth, tied, men on second and third: a passed ball brings in the winning run.
// The game is over there: no wild pitch moves the other runner home, and the batter neither
// finishes his plate appearance nor is charged with one.
TEST_F(PlateAppearance, AWalkOffRunBeforeThePitchEndsIt) {
    using namespace play_fixture;
    GameRecord& g = *game;
    g.inning = 9;
    g.half_innings = 18;
    g.runs[VISITORS] = 3;
    g.runs[HOME] = 3;
    batting_side(HOME);
    g.batting_place[HOME] = 8; // the first man of the order is up next
    runner(2, 13);
    runner(3, 14);
    system.injuries_on = 0;
    // The visitors' catcher is a first baseman behind the plate: a passed ball below 25. Every
    // other test of a play per 1000 fails at 20, and shaped draws come out in the middle.
    for_blocks(*visitors, FIRST_BATTER,
               [](PlayerRecord& p) { p.position = p.second_position = 2; });
    draws.fallback = [](std::uint32_t n) {
        if (n == 1000) return 20;
        if (n == 0x8000) return 16384;
        return static_cast<int>(n) - 1;
    };

    play_plate_appearance(1);
    EXPECT_EQ(g.runs[HOME], 4);
    EXPECT_EQ(g.box[VISITORS].passed_balls[FIRST_BATTER], 1);
    EXPECT_EQ(on(3), 13) << "no second run after the game was won";
    EXPECT_EQ(plays_this_half, 1);
    EXPECT_EQ(last_play().code, PLAY_PASSED_BALL);
    const int batter = g.batting_order[HOME][0];
    EXPECT_EQ(g.box[HOME].at_bats[batter][0] + g.box[HOME].at_bats[batter][1], 0);
    EXPECT_EQ(g.box[HOME].walks[batter][0] + g.box[HOME].walks[batter][1], 0);
    EXPECT_EQ(g.box[VISITORS].faced[STARTER][0] + g.box[VISITORS].faced[STARTER][1], 0);
    EXPECT_TRUE(half_inning_over(1));
}

// Two outs, a runner on first, the fourth man of the order up: the runner is picked off or
// caught stealing for the third out before the pitch. The batter's turn is not over: he leads
// off his side's next half-inning, and nothing of a plate appearance is booked for him.
TEST_F(PlateAppearance, AThirdOutOnTheBasesBringsTheSameBatterUpNextInning) {
    using namespace play_fixture;
    struct Case {
        const char* what;
        std::initializer_list<int> draws; // the draws of a thousand before the pitch
        int code;
    };
    const Case cases[] = {
        // no balk; the throw, no error, picked off
        {"picked off", {999, 0, 0, 0}, PLAY_PICKED_OFF},
        // no balk, no throw; the attempt, not safe, no error on the throw: caught
        {"caught stealing", {999, 999, 0, 999, 0}, PLAY_CAUGHT_STEALING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        GameRecord& g = *game;
        system.injuries_on = 0;
        g.outs = 2;
        g.batting_place[VISITORS] = 2;
        runner(1, FIRST_BATTER + 2);
        draws.fallback = [](std::uint32_t n) {
            if (n == 0x8000) return 16384;
            return static_cast<int>(n) - 1;
        };
        draws.queue(1000, c.draws);

        play_plate_appearance(0);
        ASSERT_EQ(g.outs, 3);
        EXPECT_EQ(last_play().code, c.code);
        const int batter = FIRST_BATTER + 3;
        EXPECT_EQ(play_batter, batter);
        EXPECT_EQ(g.box[VISITORS].at_bats[batter][0] + g.box[VISITORS].at_bats[batter][1], 0);
        EXPECT_EQ(g.box[HOME].faced[STARTER][0] + g.box[HOME].faced[STARTER][1], 0);

        next_batter();
        EXPECT_EQ(g.batting_place[VISITORS], 3);
        EXPECT_EQ(current_batter, &playing(VISITORS, batter));
        TearDown();
    }
}

// A pinch hitter in the ninth reaches on a single with an error: an at-bat, no hit, so no
// pinch hit either.
TEST_F(PlateAppearance, APinchHitWithAnErrorIsAPinchAtBatButNoPinchHit) {
    using namespace play_fixture;
    GameRecord& g = *game;
    system.injuries_on = 0;
    g.inning = 9;
    g.half_innings = 17;
    g.batting_place[VISITORS] = 255; // the leadoff man, a weak hitter, is up next
    set_line(playing(VISITORS, FIRST_BATTER), 250, 10, 0, 5);
    constexpr int PINCH = FIRST_BENCH;
    bench_player(VISITORS, 0, PINCH, 1);
    set_line(playing(VISITORS, PINCH), 250, 150, 50, 25);
    draws.fallback = [](std::uint32_t n) {
        if (n == 0x8000) return 16384;
        return static_cast<int>(n) - 1;
    };
    // Not hit by the pitch; then the outcome draw 0, a single. The error test (999) fails him.
    draws.queue(1000, {999, 0});

    play_plate_appearance(0);
    ASSERT_EQ(pinch_hitter_up, 1);
    ASSERT_EQ(play_batter, PINCH);
    const BoxCounters& box = g.box[VISITORS];
    EXPECT_EQ(last_play().code, PLAY_REACHED_ON_ERROR);
    EXPECT_EQ(on(1), PINCH);
    EXPECT_EQ(box.at_bats[PINCH][0] + box.at_bats[PINCH][1], 1);
    EXPECT_EQ(box.hits[PINCH][0] + box.hits[PINCH][1], 0);
    EXPECT_EQ(box.pinch_at_bats[PINCH], 1);
    EXPECT_EQ(box.pinch_hits[PINCH], 0);
}

} // namespace
} // namespace vellamore
