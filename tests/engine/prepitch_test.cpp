// Events before the pitch over a hand-built game with scripted draws: steals, pick-offs, balks,
// passed balls and wild pitches, the intentional walk, the hit batsman and bunts.
#include "engine/prepitch.h"

#include <string>

#include "engine/earned.h"
#include "play_fixture.h"

namespace {

using namespace play_fixture;

// Home slots by fielding position (place = position - 1).
constexpr int HOME_CATCHER = 10;
constexpr int HOME_FIRST_BASE = 11;
constexpr int HOME_SECOND_BASE = 12;
constexpr int HOME_SHORTSTOP = 14;

class PrePitchTest : public PlayFixture {
  public:
    void SetUp() override {
        PlayFixture::SetUp();
        // Shaped draws come out near the middle of their range and are never pulled.
        draws.fallback = [](std::uint32_t n) {
            if (n == 0x8000) return 16384;
            if (n == 100) return 1;
            return static_cast<int>(n) - 1;
        };
        system.injuries_on = 0;
        at_plate(2); // visitors' second baseman, slot 12, bats right
    }

    // The batter at the plate (slot 12) has bunted for 20 sacrifices in 20 at-bats without a
    // hit or a strikeout: his success line is out of reach unless the further sacrifice counter
    // (other sacrifices) dilutes it.
    void sacrifice_bunter(int other_sacrifices) {
        PlayerRecord& b = playing(VISITORS, 12);
        set_line(b, 10, 0, 0, 0);
        b.strikeouts[0] = b.strikeouts[1] = 0;
        b.sacrifice_bunts = 20;
        b.other_sacrifices = static_cast<std::uint16_t>(other_sacrifices);
    }

    BoxCounters& bat_box() { return game->box[VISITORS]; }
    BoxCounters& fld_box() { return game->box[HOME]; }
    int batter() const { return play_batter; }
};

// ---- steal of second ----

TEST_F(PrePitchTest, AStealOfSecondAlwaysEmptiesFirst) {
    struct Case {
        std::string what;
        std::initializer_list<int> draws; // attempt, success, the catcher's error test
        bool safe;
        int error;
    };
    const Case cases[] = {
        {"safe on the run", {0, 0}, true, 0},
        {"safe on the catcher's throwing error", {0, 999, 999}, true, 1},
        {"thrown out", {0, 999, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        runner(1, 13, RELIEVER);
        draws.queue(1000, c.draws);
        try_steal_second();

        EXPECT_EQ(on(1), NONE);
        EXPECT_EQ(play_error, 0);
        EXPECT_EQ(fld_box().steal_attempts_against[HOME_CATCHER], 1);
        EXPECT_EQ(fld_box().errors[HOME_CATCHER][0], c.error);
        if (c.safe) {
            EXPECT_EQ(on(2), 13);
            EXPECT_EQ(game->runners[2].pitcher, RELIEVER) << "the runner keeps his pitcher";
            EXPECT_EQ(game->outs, 0);
            EXPECT_EQ(bat_box().stolen_bases[13], 1);
            EXPECT_EQ(last_play().code, PLAY_STEAL_SECOND);
        } else {
            EXPECT_EQ(on(2), NONE);
            EXPECT_EQ(game->outs, 1);
            EXPECT_EQ(fld_box().innings_pitched[STARTER], 1);
            EXPECT_EQ(bat_box().caught_stealing[13], 1);
            EXPECT_EQ(fld_box().runners_caught[HOME_CATCHER], 1);
            // A right-handed batter: the second baseman covers.
            EXPECT_EQ(fld_box().putouts[HOME_SECOND_BASE][0], 1);
            EXPECT_EQ(fld_box().assists[HOME_CATCHER][0], 1);
            EXPECT_EQ(last_play().code, PLAY_CAUGHT_STEALING);
        }
    }
}

TEST_F(PrePitchTest, StealsNeedAnOpenSecondBase) {
    runner(1, 13);
    runner(2, 14);
    try_steal_second();
    EXPECT_TRUE(draws.asked.empty());
    EXPECT_EQ(on(1), 13);

    // First and third: the runner on first goes, the runner on third stays.
    clear_base(2);
    runner(3, 15);
    draws.queue(1000, {0, 0});
    try_steal_second();
    EXPECT_EQ(on(1), NONE);
    EXPECT_EQ(on(2), 13);
    EXPECT_EQ(on(3), 15);
    EXPECT_EQ(game->runs[VISITORS], 0);
}

// ---- pick-offs and balks ----

TEST_F(PrePitchTest, PickOffAtFirst) {
    runner(1, 13);
    draws.queue(1000, {0, 0, 0}); // throw, no error (0 is below any error line), picked off
    try_pickoff();
    EXPECT_EQ(on(1), NONE);
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(bat_box().caught_stealing[13], 1);
    EXPECT_EQ(fld_box().putouts[HOME_FIRST_BASE][0], 1);
    EXPECT_EQ(fld_box().assists[STARTER][0], 1);
    EXPECT_EQ(last_play().code, PLAY_PICKED_OFF);
}

TEST_F(PrePitchTest, AThrowAwayMovesEveryoneUpAndStartsTheReplay) {
    // A fast man on third draws a throw one time in a thousand; it is thrown away.
    runner(1, 13);
    runner(3, 15);
    set_player_speed(playing(VISITORS, 15), 12);
    draws.queue(1000, {0, 999});
    try_pickoff();
    EXPECT_EQ(fld_box().errors[STARTER][0], 1);
    EXPECT_EQ(play_error, 0);
    EXPECT_EQ(on(1), NONE);
    EXPECT_EQ(on(2), 13);
    EXPECT_EQ(game->runs[VISITORS], 1);
    // The run scored on the error is unearned; the replay keeps the bases as they were.
    EXPECT_EQ(game->replay_outs, 0);
    EXPECT_EQ(fld_box().earned_runs[STARTER], 0);
    EXPECT_EQ(fld_box().runs_allowed[STARTER], 1);
    EXPECT_EQ(game->shadow_runners[1].slot, 13);
    EXPECT_EQ(game->shadow_runners[3].slot, 15);
    EXPECT_EQ(last_play().code, PLAY_PICKOFF_THROWN_AWAY);
}

TEST_F(PrePitchTest, PickOffThrowsGoToTheLeadRunnerAndRarelyToThird) {
    struct Case {
        std::string what;
        int base, speed;
        int throws; // 1 when the throw draw (0) makes a throw
        int receiver_draws;
        int receiver;
    };
    const Case cases[] = {
        {"third, speed 9: 90 / 100 is no chance at all", 3, 9, 0, 0, NONE},
        {"third, speed 12: one in a thousand", 3, 12, 1, 0, 4},
        {"second: the receiver is drawn first (999: the shortstop)", 2, 7, 1, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        runner(c.base, 13);
        set_player_speed(playing(VISITORS, 13), static_cast<std::uint8_t>(c.speed));
        // Unscripted draws neither err nor pick the runner off.
        draws.fallback = [](std::uint32_t n) { return n == 1000 ? 500 : 0; };
        draws.queue(1000, {c.receiver_draws ? 999 : 0, 0});
        try_pickoff();
        // A throw draws the error test and the pick-off.
        EXPECT_EQ(draws.count(1000), c.receiver_draws + 1 + (c.throws ? 2 : 0));
        EXPECT_EQ(play_receiver, c.receiver);
        EXPECT_EQ(on(c.base), 13);
    }
}

TEST_F(PrePitchTest, ABalkMovesEveryRunnerUp) {
    // From counts: 10 balks in 800 batters faced, 18 per 1000 with the lead runner's speed 7.
    universe->stats_option = 1;
    playing(HOME, STARTER).balks = 10;
    runner(1, 13);
    runner(3, 15, RELIEVER);
    draws.queue(1000, {18});
    try_balk();
    EXPECT_EQ(on(3), 15) << "no balk at 18";

    draws.queue(1000, {17});
    try_balk();
    EXPECT_EQ(on(1), NONE);
    EXPECT_EQ(on(2), 13);
    EXPECT_EQ(on(3), NONE);
    EXPECT_EQ(game->runs[VISITORS], 1);
    EXPECT_EQ(game->half_runs, 1);
    EXPECT_EQ(fld_box().earned_runs[RELIEVER], 1);
    EXPECT_EQ(fld_box().balks[STARTER], 1);
    EXPECT_EQ(bat_box().runs_batted_in[batter()], 0);
    EXPECT_EQ(last_play().code, PLAY_BALK);

    // A pitcher without balks of his own draws one or none first.
    playing(HOME, STARTER).balks = 0;
    draws.asked.clear();
    try_balk();
    ASSERT_EQ(draws.asked.size(), 2u);
    EXPECT_EQ(draws.asked[0], 2u);

    // Nothing with the bases empty.
    clear_base(2);
    draws.asked.clear();
    try_balk();
    try_pickoff();
    try_passed_ball();
    try_wild_pitch();
    EXPECT_TRUE(draws.asked.empty());
}

TEST_F(PrePitchTest, PassedBallsAndWildPitches) {
    struct Case {
        std::string what;
        int catcher_position, catcher_games, passed_balls;
        int wild_pitches; // -1: the pitcher pitches from his ratings (no wild pitch test here)
        int chance;       // per 1000
        bool passed;      // a passed ball, else a wild pitch is tested
    };
    const Case cases[] = {
        {"not a catcher: 25", 2, 100, 30, -1, 25, true},
        {"30 passed balls in 100 games", 1, 100, 30, -1, 20, true},
        {"no games: the count itself", 1, 0, 0, -1, 1, true},
        {"at least one", 1, 100, 0, -1, 1, true},
        {"3 wild pitches per 1000 batters: 6", 1, 100, 0, 2, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int draw : {c.chance - 1, c.chance}) {
            SetUp();
            PlayerRecord& catcher = playing(HOME, HOME_CATCHER);
            catcher.position = catcher.second_position =
                static_cast<std::uint8_t>(c.catcher_position);
            catcher.games = static_cast<std::uint16_t>(c.catcher_games);
            catcher.passed_balls = static_cast<std::uint16_t>(c.passed_balls);
            if (c.wild_pitches >= 0) {
                universe->stats_option = 1;
                playing(HOME, STARTER).rating_mode = 1;
                playing(HOME, STARTER).wild_pitches = static_cast<std::uint16_t>(c.wild_pitches);
            }
            runner(2, 13);
            draws.queue(1000, {draw});
            if (c.passed)
                try_passed_ball();
            else
                try_wild_pitch();
            const bool happened = draw < c.chance;
            EXPECT_EQ(on(3), happened ? 13 : NONE) << "draw " << draw;
            if (c.passed) {
                EXPECT_EQ(fld_box().passed_balls[HOME_CATCHER], happened ? 1 : 0);
            } else {
                EXPECT_EQ(fld_box().wild_pitches[STARTER], happened ? 1 : 0);
            }
        }
    }
}

// ---- intentional walk ----

TEST_F(PrePitchTest, IntentionalWalkOfAStrongBatterBeforeAWeakOne) {
    // The batter slugs .600 against a pitcher allowing .250; the next man (place 3, slot 13)
    // is set by each case.
    set_line(playing(VISITORS, 12), 250, 75, 25, 25);
    playing(HOME, STARTER).hits_allowed[RIGHT] = 100;
    struct Case {
        std::string what;
        int first, second, third;
        int next_home_runs;
        bool walk;
        int below_1000_draws;
    };
    const Case cases[] = {
        {"runner on second, a weak hitter next", NONE, 14, NONE, 0, true, 1},
        {"runner on second, a strong hitter next: no draw", NONE, 14, NONE, 25, false, 0},
        {"first occupied", 11, NONE, NONE, 0, false, 0},
        {"bases empty", NONE, NONE, NONE, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->box[VISITORS].intentional_walks[12] = 0;
        play_intentional_walk = 0;
        for (int base = 1; base <= 3; ++base)
            clear_base(base);
        if (c.first != NONE) runner(1, c.first);
        if (c.second != NONE) runner(2, c.second);
        set_line(playing(VISITORS, 13), 250, 50, c.next_home_runs, 25);
        draws.asked.clear();
        draws.queue(1000, {0});

        EXPECT_EQ(decide_intentional_walk(), c.walk ? 1 : 0);
        EXPECT_EQ(play_intentional_walk, c.walk ? 1 : 0);
        EXPECT_EQ(bat_box().intentional_walks[12], c.walk ? 1 : 0);
        EXPECT_EQ(fld_box().intentional_walks_issued[STARTER], c.walk ? 1 : 0);
        EXPECT_EQ(draws.count(1000), c.below_1000_draws);
        fld_box().intentional_walks_issued[STARTER] = 0;
        draws.queued.clear();
    }
}

TEST_F(PrePitchTest, LateWithARunOnThirdBothWalkTestsAreDrawnAndTheFieldingManagerDecides) {
    // Eighth inning, visitors ahead 2-1, one out, runners on second and third: both tests
    // apply to a batter slugging .600 against a pitcher allowing .250. The second draws also
    // when the first has walked him.
    set_line(playing(VISITORS, 12), 250, 75, 25, 25);
    playing(HOME, STARTER).hits_allowed[RIGHT] = 100;
    game->inning = 8;
    game->runs[VISITORS] = 2;
    game->runs[HOME] = 1;
    game->outs = 1;
    runner(2, 14);
    runner(3, 11);
    struct Case {
        std::string what;
        int next_home_runs; // 0: a weak hitter next, the first test may walk him
        int batting_setting, fielding_setting;
        std::initializer_list<int> draws;
        bool walk;
        int below_1000_draws;
    };
    const Case cases[] = {
        {"the first test walks him, the second still draws", 0, 0, 50, {0, 999}, true, 2},
        {"the first test does not, the second walks him", 0, 0, 50, {999, 0}, true, 2},
        {"a strong hitter next: only the second test draws", 25, 0, 50, {0}, true, 1},
        {"the fielding manager never walks anyone", 0, 99, 0, {0, 0}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_intentional_walk = 0;
        bat_box().intentional_walks[12] = 0;
        batting_team->manager_profile[PROFILE_INTENTIONAL_WALK] =
            static_cast<std::uint8_t>(c.batting_setting);
        fielding_team->manager_profile[PROFILE_INTENTIONAL_WALK] =
            static_cast<std::uint8_t>(c.fielding_setting);
        set_line(playing(VISITORS, 13), 250, 50, c.next_home_runs, 25);
        draws.asked.clear();
        draws.queued.clear();
        draws.queue(1000, c.draws);
        EXPECT_EQ(decide_intentional_walk(), c.walk ? 1 : 0);
        EXPECT_EQ(bat_box().intentional_walks[12], c.walk ? 1 : 0);
        EXPECT_EQ(draws.count(1000), c.below_1000_draws);
    }
}

// ---- hit by pitch ----

TEST_F(PrePitchTest, AHitBatsmanWithTheBasesLoadedForcesInARun) {
    runner(1, 11);
    runner(2, 13);
    runner(3, 14, RELIEVER);
    draws.queue(1000, {0});
    ASSERT_EQ(try_hit_by_pitch(), 1);

    EXPECT_EQ(on(1), batter());
    EXPECT_EQ(game->runners[1].pitcher, STARTER);
    EXPECT_EQ(on(2), 11);
    EXPECT_EQ(on(3), 13);
    EXPECT_EQ(runs_on_this_play, 1);
    EXPECT_EQ(game->runs[VISITORS], 1);
    EXPECT_EQ(game->half_runs, 1);
    EXPECT_EQ(fld_box().earned_runs[RELIEVER], 1);
    EXPECT_EQ(fld_box().runs_allowed[RELIEVER], 1);
    EXPECT_EQ(bat_box().runs[14], 1);
    EXPECT_EQ(bat_box().runs_batted_in[batter()], 1);
    EXPECT_EQ(bat_box().hit_by_pitch[batter()], 1);
    EXPECT_EQ(bat_box().at_bats[batter()][RIGHT], 0);
    EXPECT_EQ(fld_box().hit_batters[STARTER], 1);
    EXPECT_EQ(fld_box().faced[STARTER][RIGHT], 1);
    EXPECT_EQ(last_play().code, PLAY_HIT_BY_PITCH);
    EXPECT_EQ(game->pitcher_of_record[HOME], RELIEVER) << "the first run: the lead is taken";
}

TEST_F(PrePitchTest, AHitBatsmanIsTestedTenTimesButHurtOnlyOnce) {
    system.injuries_on = 1;
    bench_player(VISITORS, 0, FIRST_BENCH, 3);
    // The hit, then the first test spares him, the second hurts him.
    draws.queue(1000, {0, 999, 999, 0, 0});
    draws.queue(1600, {1});
    ASSERT_EQ(try_hit_by_pitch(), 1);
    EXPECT_EQ(on(1), batter());
    EXPECT_EQ(draws.count(1000), 5);
    EXPECT_NE(playing(VISITORS, 12).injury, 0);
    EXPECT_EQ(game->batting_order[VISITORS][2], FIRST_BENCH);
}

// ---- bunts ----

TEST_F(PrePitchTest, BuntsNeedARunnerOnFirstAndSqueezesARunnerOnThird) {
    draws.fallback = [](std::uint32_t n) { return n == 0x8000 ? 16384 : 0; };
    // The batter is a pitcher with little bat: he always bunts when asked.
    at_plate(8);
    EXPECT_EQ(decide_bunt(), 0) << "bases empty";
    runner(1, 13);
    game->outs = 2;
    EXPECT_EQ(decide_bunt(), 0) << "two outs";
    EXPECT_TRUE(draws.asked.empty());

    game->outs = 0;
    EXPECT_EQ(decide_bunt(), 1) << "a sacrifice";
    runner(3, 14);
    EXPECT_EQ(decide_bunt(), 1) << "first and third: only the squeeze";
    runner(2, 15);
    EXPECT_EQ(decide_bunt(), 0) << "bases loaded: neither";
}

TEST_F(PrePitchTest, ASacrificeMovesTheRunnersUpForTheBattersOut) {
    // His success chance is certain: no shaped draw is needed.
    sacrifice_bunter(0);
    runner(1, 13);
    draws.queue(1000, {999, 100}); // success; the pitcher fields it and throws to first
    ASSERT_EQ(execute_bunt(), 1);

    EXPECT_EQ(on(1), NONE);
    EXPECT_EQ(on(2), 13);
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(bat_box().sacrifice_bunts[12], 1);
    EXPECT_EQ(bat_box().at_bats[12][RIGHT], 0);
    EXPECT_EQ(fld_box().faced[STARTER][RIGHT], 0);
    EXPECT_EQ(fld_box().innings_pitched[STARTER], 1);
    EXPECT_EQ(fld_box().putouts[HOME_FIRST_BASE][0], 1);
    EXPECT_EQ(fld_box().assists[STARTER][0], 1);
    EXPECT_EQ(last_play().code, PLAY_SACRIFICE_BUNT);

    // The further sacrifice counter weighs against him: the same draw now fails.
    SetUp();
    sacrifice_bunter(10000);
    runner(1, 13);
    draws.queue(1000, {999});
    execute_bunt();
    EXPECT_EQ(on(1), 13);
    EXPECT_EQ(bat_box().sacrifice_bunts[12], 0);
    EXPECT_EQ(bat_box().at_bats[12][RIGHT], 1);
    EXPECT_EQ(last_play().code, PLAY_BUNT_OUT);
}

TEST_F(PrePitchTest, Squeezes) {
    sacrifice_bunter(0);
    // Success: the run scores with a run batted in.
    runner(1, 13);
    runner(3, 14);
    draws.queue(1000, {0, 400});
    execute_bunt();
    EXPECT_EQ(game->runs[VISITORS], 1);
    EXPECT_EQ(bat_box().runs_batted_in[12], 1);
    EXPECT_EQ(on(3), NONE);
    EXPECT_EQ(on(2), 13);
    EXPECT_EQ(last_play().code, PLAY_SQUEEZE);

    // Failure: the runner from third is out, one out only; the batter is charged an at-bat
    // and does not reach.
    SetUp();
    sacrifice_bunter(10000);
    runner(1, 13);
    runner(3, 14);
    draws.queue(1000, {999});
    execute_bunt();
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(on(3), NONE);
    EXPECT_EQ(on(1), 13);
    EXPECT_EQ(game->runs[VISITORS], 0);
    EXPECT_EQ(bat_box().at_bats[12][RIGHT], 1);
    EXPECT_EQ(fld_box().putouts[HOME_CATCHER][0], 1);
    EXPECT_EQ(last_play().code, PLAY_SQUEEZE_RUNNER_OUT);
}

} // namespace
