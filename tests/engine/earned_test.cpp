// Earned runs and their replay after an error, pitchers of record through ties and lead
// changes, and injuries during play, over a hand-built game with scripted draws.
#include "engine/earned.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/outcome.h"
#include "engine/prepitch.h"
#include "play_fixture.h"

namespace {

using namespace play_fixture;

class EarnedTest : public PlayFixture {
  public:
    // Visitors bat against the home side; this man of theirs is at the plate.
    static constexpr int BATTER = 15;

    void SetUp() override {
        PlayFixture::SetUp();
        play_batter = BATTER;
    }

    BoxCounters& home_box() { return game->box[HOME]; }

    // A run scores from third as the runner moves do it: counted first, third emptied after.
    void run_scores() {
        ++runs_on_this_play;
        score_runner();
        clear_base(3);
    }
};

// ---- earned runs ----

TEST_F(EarnedTest, RunsAreEarnedUntilAnErrorStartsTheReplay) {
    // A reliever is in; the runner on third is the starter's.
    game->current_pitcher[HOME] = RELIEVER;
    runner(3, 12, STARTER);
    run_scores();
    EXPECT_EQ(home_box().earned_runs[STARTER], 1);
    EXPECT_EQ(home_box().runs_allowed[STARTER], 1);
    EXPECT_EQ(home_box().runs_allowed[RELIEVER], 0);
    EXPECT_EQ(game->box[VISITORS].runs[12], 1);

    // The error play: the replay starts before the runners move, so its own run is unearned.
    runner(3, 13, RELIEVER);
    start_earned_run_replay(0);
    EXPECT_EQ(game->replay_outs, 0);
    run_scores();
    EXPECT_EQ(home_box().earned_runs[RELIEVER], 0);
    EXPECT_EQ(home_box().runs_allowed[RELIEVER], 1);
    EXPECT_EQ(game->box[VISITORS].runs[13], 1);

    // A second error does not restart it.
    game->outs = 2;
    start_earned_run_replay(1);
    EXPECT_EQ(game->replay_outs, 0);
}

TEST_F(EarnedTest, ReplayScoresOnlyWhatWouldHaveScoredWithoutTheError) {
    // The starter put the men on; the reliever pitches to the replayed batters.
    struct Case {
        std::string what;
        int outs, out_on_play;
        int first, second, third; // runner slots, NONE for an empty base
        std::vector<int> outcomes;
        int starter_earned, reliever_earned, replay_outs;
    };
    const Case cases[] = {
        {"a single scores the shadow runner from second",
         0,
         0,
         NONE,
         12,
         NONE,
         {OUTCOME_SINGLE},
         1,
         0,
         0},
        {"a fly out with fewer than two replay outs scores the runner on third",
         1,
         0,
         NONE,
         NONE,
         13,
         {OUTCOME_FLY_OUT},
         1,
         0,
         2},
        {"a fly out with two replay outs ends the replay without the run",
         1,
         1,
         NONE,
         NONE,
         13,
         {OUTCOME_FLY_OUT, OUTCOME_HOME_RUN},
         0,
         0,
         3},
        {"a walk with the bases loaded forces in an earned run",
         0,
         0,
         11,
         12,
         13,
         {OUTCOME_WALK},
         1,
         0,
         0},
        {"a walk moves only forced runners; the single then scores both",
         0,
         0,
         NONE,
         12,
         13,
         {OUTCOME_WALK, OUTCOME_SINGLE},
         2,
         0,
         0},
        {"a grand slam: three runs for the starter, the batter's for the reliever",
         0,
         0,
         11,
         12,
         13,
         {OUTCOME_HOME_RUN},
         3,
         1,
         0},
        {"a double moves the runner from first two bases; a single scores him and the batter",
         0,
         0,
         11,
         NONE,
         NONE,
         {OUTCOME_DOUBLE, OUTCOME_SINGLE},
         1,
         1,
         0},
        {"the error on a would-be out counts that out",
         0,
         1,
         11,
         NONE,
         NONE,
         {OUTCOME_STRIKEOUT, OUTCOME_OTHER_OUT, OUTCOME_HOME_RUN},
         0,
         0,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(static_cast<void*>(&home_box()), 0, sizeof(BoxCounters));
        game->replay_outs = 255;
        game->current_pitcher[HOME] = STARTER;
        for (int base = 1; base <= 3; ++base)
            clear_base(base);
        if (c.first != NONE) runner(1, c.first);
        if (c.second != NONE) runner(2, c.second);
        if (c.third != NONE) runner(3, c.third);
        game->outs = static_cast<std::uint8_t>(c.outs);

        start_earned_run_replay(c.out_on_play);
        game->current_pitcher[HOME] = RELIEVER;
        for (int o : c.outcomes)
            replay_earned_runs(o);

        EXPECT_EQ(game->replay_outs, c.replay_outs);
        // The real bases are not touched, and a run of the replay alone is not earned.
        EXPECT_EQ(on(1), c.first);
        EXPECT_EQ(home_box().earned_runs[STARTER], 0);
        EXPECT_EQ(home_box().earned_runs[RELIEVER], 0);
        EXPECT_EQ(game->runs[VISITORS], 0);

        // Four real runs for each pitcher: as many are earned as the replay scored for him.
        for (int pitcher : {STARTER, RELIEVER})
            for (int run = 0; run < 4; ++run) {
                runner(3, 11 + run, pitcher);
                run_scores();
            }
        runs_on_this_play = 0;
        EXPECT_EQ(home_box().earned_runs[STARTER], c.starter_earned);
        EXPECT_EQ(home_box().earned_runs[RELIEVER], c.reliever_earned);
        EXPECT_EQ(home_box().runs_allowed[STARTER], 4);
        EXPECT_EQ(home_box().runs_allowed[RELIEVER], 4);
    }
}

TEST_F(EarnedTest, NoReplayWithoutAnError) {
    runner(3, 13);
    replay_earned_runs(OUTCOME_HOME_RUN);
    EXPECT_EQ(home_box().earned_runs[STARTER], 0);
    EXPECT_EQ(game->replay_outs, 255);
}

// The replay scores a runner from second on every single; for real he may stop at third and be
// stranded. Such a run never scored, so it cannot be earned; when he does score later, the run
// the replay gave him makes it earned. A replay run pairs only with a real run of the same
// pitcher, in either order.
TEST_F(EarnedTest, AReplayRunIsEarnedOnlyWhenItScoresForReal) {
    runner(2, 12, STARTER);
    start_earned_run_replay(0); // an error put the batter on
    replay_earned_runs(OUTCOME_SINGLE);
    runner(3, 12, STARTER); // for real he stopped at third
    clear_base(2);
    EXPECT_EQ(home_box().earned_runs[STARTER], 0);
    EXPECT_EQ(home_box().runs_allowed[STARTER], 0);

    run_scores(); // a wild pitch brings him in
    EXPECT_EQ(home_box().runs_allowed[STARTER], 1);
    EXPECT_EQ(home_box().earned_runs[STARTER], 1);

    // A real run first (unearned while the replay runs), the replay's run for him after.
    game->current_pitcher[HOME] = RELIEVER;
    runner(3, 13, RELIEVER);
    run_scores();
    EXPECT_EQ(home_box().earned_runs[RELIEVER], 0);
    game->shadow_runners[3].slot = 13;
    game->shadow_runners[3].pitcher = STARTER; // the replay's man on third is the starter's
    replay_earned_runs(OUTCOME_FLY_OUT);
    EXPECT_EQ(home_box().earned_runs[STARTER], 1) << "no real run of his waits";
    EXPECT_EQ(home_box().earned_runs[RELIEVER], 0);
    game->shadow_runners[3].slot = 14;
    game->shadow_runners[3].pitcher = RELIEVER;
    replay_earned_runs(OUTCOME_FLY_OUT);
    EXPECT_EQ(home_box().earned_runs[RELIEVER], 1);
    EXPECT_EQ(home_box().runs_allowed[RELIEVER], 1);

    // The next half-inning starts with nothing waiting: the starter's spare replay run is gone.
    game->half_innings = static_cast<std::uint8_t>(game->half_innings + 2);
    game->replay_outs = 255;
    runner(3, 15, STARTER);
    start_earned_run_replay(0);
    run_scores();
    EXPECT_EQ(home_box().earned_runs[STARTER], 1);
    EXPECT_EQ(home_box().runs_allowed[STARTER], 2);
}

// ---- pitchers of record ----

TEST_F(EarnedTest, PitchersOfRecordFollowTheLeadThroughTies) {
    // Top of the first: the visitors' starter began the half; the home runners are charged to
    // the home reliever.
    game->batting_side_pitcher = STARTER;
    runner(3, 12, RELIEVER);
    run_scores();
    EXPECT_EQ(game->pitcher_of_record[VISITORS], STARTER);
    EXPECT_EQ(game->pitcher_of_record[HOME], RELIEVER);
    game->runs[VISITORS] = 1;
    runs_on_this_play = 0;

    // A further run of the leading side changes nothing.
    runner(3, 13, SECOND_RELIEVER);
    run_scores();
    EXPECT_EQ(game->pitcher_of_record[HOME], RELIEVER);
    game->runs[VISITORS] = 2;
    runs_on_this_play = 0;

    // Bottom half: a three-run play passes through the tie to the lead. The visitors' runners
    // are charged to their relievers 1 (the first two) and 2 (the go-ahead run).
    batting_side(HOME);
    game->batting_side_pitcher = SECOND_RELIEVER;
    runner(3, 11, RELIEVER);
    run_scores();
    EXPECT_EQ(game->pitcher_of_record[HOME], RELIEVER) << "still behind: nothing changes";
    runner(3, 12, RELIEVER);
    run_scores();
    EXPECT_EQ(game->pitcher_of_record[VISITORS], NONE) << "a tie clears both";
    EXPECT_EQ(game->pitcher_of_record[HOME], NONE);
    runner(3, 13, SECOND_RELIEVER);
    run_scores();
    EXPECT_EQ(game->pitcher_of_record[HOME], SECOND_RELIEVER);
    EXPECT_EQ(game->pitcher_of_record[VISITORS], SECOND_RELIEVER);
    game->runs[HOME] = 3;
    runs_on_this_play = 0;

    // The visitors tie it again.
    batting_side(VISITORS);
    runner(3, 14, STARTER);
    run_scores();
    EXPECT_EQ(game->pitcher_of_record[VISITORS], NONE);
    EXPECT_EQ(game->pitcher_of_record[HOME], NONE);
}

// ---- injuries ----

class InjuryTest : public EarnedTest {
  public:
    static constexpr int LEFT_FIELD = 6; // home slot 15, batting sixth
    static constexpr int LEFT_FIELDER = 15;
    static constexpr int SUB = FIRST_BENCH;

    void SetUp() override {
        EarnedTest::SetUp();
        bench_player(HOME, 0, SUB, LEFT_FIELD);
        reliever(HOME, 0, RELIEVER);
        reliever(HOME, 1, SECOND_RELIEVER);
    }

    // Puts the left fielder back in and the substitute back on the bench.
    void restore_left_fielder() {
        game->batting_order[HOME][5] = LEFT_FIELDER;
        game->appeared[HOME][SUB] = 0;
        game->entry[HOME][SUB] = 0;
    }

    // Tests the home left fielder with the severity draw giving 1 and this chance draw.
    bool fielder_hurt(int chance) {
        restore_left_fielder();
        playing(HOME, LEFT_FIELDER).injury = 0;
        injury_this_play = 0;
        draws.queued.clear();
        draws.queue(1000, {0, chance});
        draws.queue(1600, {1});
        check_injury(HOME, *home, LEFT_FIELD);
        return injury_this_play != 0;
    }
};

TEST_F(InjuryTest, RiskGrowsWhenAPlayerOutplaysHisHistoricalSeason) {
    struct Case {
        std::string what;
        int record_year, gm_mode, gm_start, season;
        int historical_games, season_scaled, games_now;
        int value; // the chance per draw product that hurts him
    };
    const Case cases[] = {
        {"on his historical pace", 1990, 0, 0, 1991, 100, 0, 100, 8},
        {"ahead of it", 1990, 0, 0, 1991, 100, 0, 101, 80},
        {"a 1995 line is scaled from 144 games", 1995, 0, 0, 1991, 100, 0, 113, 80},
        {"a 1995 line is scaled from 144 games (on pace)", 1995, 0, 0, 1991, 100, 0, 112, 8},
        {"a simulated line is not scaled", 1995, 0, 0, 1991, 100, 1, 101, 80},
        {"every game of the strike year: never hurt", 1994, 0, 0, 1991, 116, 0, 150, 0},
        {"general manager, first year after 1994", 1990, 1, 1994, 1995, 116, 0, 150, 0},
        {"general manager, later years use the games per team", 1990, 1, 1994, 1996, 116, 0, 117,
         80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        universe->gm_mode = static_cast<std::uint8_t>(c.gm_mode);
        universe->gm_start_year = static_cast<std::uint16_t>(c.gm_start);
        universe->season_year = static_cast<std::uint16_t>(c.season);
        PlayerRecord& h = home->players[PLAYER_BLOCK_HISTORICAL][LEFT_FIELDER];
        h.record_year = static_cast<std::uint16_t>(c.record_year);
        h.games = static_cast<std::uint16_t>(c.historical_games);
        h.season_scaled = static_cast<std::uint8_t>(c.season_scaled);
        home->players[PLAYER_BLOCK_SIMULATED][LEFT_FIELDER].games =
            static_cast<std::uint16_t>(c.games_now);

        if (c.value > 0) {
            EXPECT_TRUE(fielder_hurt(c.value - 1));
        }
        EXPECT_FALSE(fielder_hurt(c.value));
    }
}

TEST_F(InjuryTest, AnInjuredFielderGivesHisPlaceToTheBestSubstitute) {
    draws.queue(1000, {0, 0});
    draws.queue(100, {30});
    draws.queue(1600, {1});
    check_injury(HOME, *home, LEFT_FIELD);

    EXPECT_EQ(injury_this_play, 1);
    EXPECT_EQ(playing(HOME, LEFT_FIELDER).injury, 3);
    EXPECT_EQ(home->players[PLAYER_BLOCK_HISTORICAL][LEFT_FIELDER].injury, 0);
    EXPECT_EQ(game->batting_order[HOME][5], SUB);
    EXPECT_EQ(game->batting_positions[HOME][5], LEFT_FIELD);
    EXPECT_EQ(game->appeared[HOME][SUB], 1);
    EXPECT_EQ(entry_place(game->entry[HOME][SUB]), 5);
    EXPECT_EQ(entry_sequence(game->entry[HOME][SUB]), 2);
    EXPECT_EQ(game->entered_position[HOME][SUB], LEFT_FIELD);

    // Nobody else is tested in this plate appearance: no further draws.
    const std::size_t asked = draws.asked.size();
    check_injury(HOME, *home, 0);
    check_injury(VISITORS, *visitors, 3);
    EXPECT_EQ(draws.asked.size(), asked);
}

TEST_F(InjuryTest, AnInjuredPitcherIsRelieved) {
    // Five pitches over the allowance: he is hurt when the draws multiply to below 6.
    game->pitches_thrown[HOME] = 105;
    draws.queue(1000, {0, 6});
    check_injury(HOME, *home, 0);
    EXPECT_EQ(injury_this_play, 0);

    draws.queue(1000, {0, 5});
    draws.queue(100, {99});
    draws.queue(1600, {1});
    check_injury(HOME, *home, 0);
    EXPECT_EQ(injury_this_play, 1);
    EXPECT_EQ(playing(HOME, STARTER).injury, 25);
    const int now = game->current_pitcher[HOME];
    EXPECT_TRUE(now == RELIEVER || now == SECOND_RELIEVER) << now;
    EXPECT_EQ(game->batting_order[HOME][8], now);
}

TEST_F(InjuryTest, NobodyCanBeHurtWithoutAReplacement) {
    // The bench's first seven entries are used up (a healthy eighth does not count); the
    // relievers have pitched.
    game->appeared[HOME][SUB] = 1;
    for (int i = 1; i < 8; ++i)
        bench_player(HOME, i, SUB + i, LEFT_FIELD);
    for (int i = 1; i < 7; ++i)
        playing(HOME, SUB + i).injury = 5;
    game->appeared[HOME][RELIEVER] = game->appeared[HOME][SECOND_RELIEVER] = 1;
    draws.fallback = [](std::uint32_t) { return 0; };

    check_injury(HOME, *home, LEFT_FIELD);
    check_injury(HOME, *home, 0);
    EXPECT_EQ(injury_this_play, 0);
    EXPECT_TRUE(draws.asked.empty());
    EXPECT_EQ(bench_substitute_available(HOME, *home), 0);
    EXPECT_EQ(reliever_available(HOME, *home), 0);

    // A healthy closer who has not pitched is a reliever left.
    add_player(*home, 9, 0);
    game->closer[HOME] = 9;
    EXPECT_EQ(reliever_available(HOME, *home), 1);
}

TEST_F(InjuryTest, EachPlateAppearanceTestsHandlerBatterAndPitcher) {
    // Nobody is hurt (the fallback draws the largest values); the draws show who is tested.
    bench_player(VISITORS, 0, SUB, LEFT_FIELD);
    struct Case {
        std::string what;
        int injuries_on, batter_place, handler;
        int tests;
    };
    const Case cases[] = {
        {"a walk: the pitcher as handler, the batter, the pitcher", 1, 0, 0, 3},
        {"a ground ball to short", 1, 0, 5, 3},
        {"the pitcher bats: he is not tested at the plate", 1, 8, 0, 2},
        {"injuries off", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system.injuries_on = static_cast<std::uint8_t>(c.injuries_on);
        at_plate(c.batter_place);
        play_fielder = static_cast<std::uint8_t>(c.handler);
        injury_this_play = 1; // a stale flag is reset
        draws.asked.clear();
        check_injuries();
        EXPECT_EQ(draws.count(1000), 2 * c.tests);
        EXPECT_EQ(injury_this_play, 0);
    }
}

TEST_F(InjuryTest, APinchHitterForThePitcherIsTestedHimself) {
    // The visitors' pinch hitter bats in the pitcher's place, which already holds the reliever
    // who will pitch the next half-inning. A hurt pinch hitter is out for days; the reliever
    // stays healthy and in the game, and nobody comes in for either of them.
    constexpr int PINCH = FIRST_BENCH + 1;
    reliever(VISITORS, 0, RELIEVER);
    reliever(VISITORS, 1, SECOND_RELIEVER);
    add_player(*visitors, PINCH, 3);
    game->current_pitcher[VISITORS] = RELIEVER;
    game->batting_order[VISITORS][8] = RELIEVER;
    game->appeared[VISITORS][RELIEVER] = 1;
    game->appeared[VISITORS][PINCH] = 1;
    const auto pinch_hitter_up_now = [&] {
        at_plate(8);
        pinch_hitter_up = 1;
        pinch_hitter_slot = PINCH;
        play_batter = PINCH;
        current_batter = &playing(VISITORS, PINCH);
        injury_this_play = 0;
    };

    // The plate appearance's tests: the shortstop handles it unhurt, then the batter is hurt.
    pinch_hitter_up_now();
    play_fielder = 5;
    draws.queue(1000, {999, 999, 0, 0});
    draws.queue(1600, {1});
    check_injuries();
    EXPECT_EQ(draws.count(1000), 4);
    EXPECT_NE(playing(VISITORS, PINCH).injury, 0);

    // Hit by a pitch: the ten tests are his too; the second one hurts him.
    playing(VISITORS, PINCH).injury = 0;
    pinch_hitter_up_now();
    draws.asked.clear();
    draws.queue(1000, {0, 999, 999, 0, 0});
    draws.queue(1600, {1});
    ASSERT_EQ(try_hit_by_pitch(), 1);
    EXPECT_EQ(draws.count(1000), 5);
    EXPECT_NE(playing(VISITORS, PINCH).injury, 0);

    EXPECT_EQ(playing(VISITORS, RELIEVER).injury, 0);
    EXPECT_EQ(game->current_pitcher[VISITORS], RELIEVER);
    EXPECT_EQ(game->batting_order[VISITORS][8], RELIEVER);
    EXPECT_EQ(game->appeared[VISITORS][SECOND_RELIEVER], 0);
}

TEST_F(InjuryTest, InjuryLengths) {
    std::set<int> lengths;
    for (int r = 0; r < 100; ++r)
        lengths.insert(injury_days_for_draw(r));
    EXPECT_EQ(lengths, (std::set<int>{2, 3, 5, 10, 15, 20, 25}));
    const int edges[][2] = {{24, 2},  {25, 3},  {49, 3},  {50, 5},  {74, 5},  {75, 10},
                            {84, 10}, {85, 15}, {92, 15}, {93, 20}, {97, 20}, {98, 25}};
    for (const auto& e : edges)
        EXPECT_EQ(injury_days_for_draw(e[0]), e[1]) << e[0];

    // With the real generator every injury is one of those lengths.
    set_random_hook(nullptr, nullptr);
    set_random_seed(4321);
    home->players[PLAYER_BLOCK_SIMULATED][LEFT_FIELDER].games = 150; // value 80 per test
    int hurt = 0;
    for (int i = 0; i < 3000; ++i) {
        playing(HOME, LEFT_FIELDER).injury = 0;
        restore_left_fielder();
        injury_this_play = 0;
        check_injury(HOME, *home, LEFT_FIELD);
        if (injury_this_play == 0) continue;
        ++hurt;
        EXPECT_EQ(lengths.count(playing(HOME, LEFT_FIELDER).injury), 1u);
    }
    EXPECT_GT(hurt, 0);
}

TEST_F(InjuryTest, GeneralManagerModeRarelyEndsASeasonOrACareer) {
    struct Case {
        int gm_mode, long_draw, retire_draw;
        int injury, games, retire;
    };
    const Case cases[] = {
        {1, 0, 51, 127, 5, 1},
        {1, 0, 50, 127, 5, 0},
        {1, 1, 99, 10, 100, 0},
        {0, 0, 99, 10, 100, 0}, // outside the mode the draw is made but changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gm_mode * 100 + c.long_draw);
        universe->gm_mode = static_cast<std::uint8_t>(c.gm_mode);
        universe->gm_start_year = 1980;
        PlayerRecord& p = playing(HOME, LEFT_FIELDER);
        p.injury = 0;
        p.games = 100;
        p.retire_flag = 0;
        restore_left_fielder();
        injury_this_play = 0;
        draws.queued.clear();
        draws.asked.clear();
        draws.queue(1000, {0, 0});
        draws.queue(100, {80, c.retire_draw});
        draws.queue(1600, {c.long_draw});
        check_injury(HOME, *home, LEFT_FIELD);
        EXPECT_EQ(p.injury, c.injury);
        EXPECT_EQ(p.games, c.games);
        EXPECT_EQ(p.retire_flag, c.retire);
        EXPECT_EQ(draws.count(1600), 1);
    }
}

} // namespace
