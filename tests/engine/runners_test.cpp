// Runners and scoring on a play over a hand-built game: hits and their extra-base tries,
// walk-offs, walks, strikeouts, sacrifice flies, force and double plays, errors, and the box
// counters each play books.
#include "engine/runners.h"

#include <gtest/gtest.h>

#include "engine/fielding.h"
#include "engine/outcome.h"
#include "engine/playhalf.h"
#include "play_fixture.h"

namespace {

using namespace play_fixture;

constexpr int P = 0, C = 1, B1 = 2, B2 = 3, B3 = 4, SS = 5, LF = 6, CF = 7, RF = 8;

// Runners of the batting side (visitors unless a test lets the home side bat).
constexpr int R1 = 30, R2 = 31, R3 = 32;

// Every player has speed 7 and arm 7, every manager the aggressive-running setting 50. The
// chances that follow for the runner from second on a single (try 1020, safe 1100: he always
// scores), the runner from first on a single (try 375 to right, 75 to centre, 18 to left; safe
// 800, 533, 400), the runner from first on a double (try 375, safe 500), the tag from second on
// a fly (to right: try 1175, safe 1175) and the runner on third on a grounder (try 775, out above
// 875) are the numbers the scripted draws below are set against.
class RunnersTest : public PlayFixture {
  public:
    void SetUp() override {
        PlayFixture::SetUp();
        for (int side : {VISITORS, HOME})
            for (int slot : {R1, R2, R3}) add_player(team(side), slot, 6);
        at_plate(0);
    }

    // The bottom of an inning with the home side at bat and the given score.
    void home_bats(int inning, int visitors_runs, int home_runs) {
        game->inning = static_cast<std::uint8_t>(inning);
        game->half_innings = static_cast<std::uint8_t>(2 * inning);
        batting_side(HOME);
        game->runs[VISITORS] = static_cast<std::uint8_t>(visitors_runs);
        game->runs[HOME] = static_cast<std::uint8_t>(home_runs);
    }

    void bases(int first, int second, int third) {
        const int slots[] = {first, second, third};
        for (int base = 1; base <= 3; ++base)
            if (slots[base - 1] == NONE)
                clear_base(base);
            else
                runner(base, slots[base - 1]);
    }
    void expect_bases(int first, int second, int third) {
        EXPECT_EQ(on(1), first);
        EXPECT_EQ(on(2), second);
        EXPECT_EQ(on(3), third);
    }

    void ball(int fielder, bool on_ground, int depth = 2) {
        play_fielder = static_cast<std::uint8_t>(fielder);
        batted_ball_on_ground = on_ground ? 1 : 0;
        batted_ball_depth = static_cast<std::uint8_t>(depth);
    }

    void set_speed(int slot, int speed) {
        for_blocks(*batting_team, slot,
                   [&](PlayerRecord& p) { set_player_speed(p, static_cast<std::uint8_t>(speed)); });
    }

    BoxCounters& bat_box() { return game->box[bat()]; }
    BoxCounters& field_box() { return game->box[fld()]; }
    int batter() const { return play_batter; }
    int pitcher() const { return play_pitcher; }
    static int slot_at(int position) { return position == P ? STARTER : FIRST_BATTER + position - 1; }
};

// ---- hits and walk-offs ----

TEST_F(RunnersTest, BasesLoadedWalkOffSingleScoresExactlyOneRun) {
    home_bats(9, 3, 3);
    game->batting_side_pitcher = 7; // the home pitcher when the half-inning began
    bases(R1, R2, R3);
    game->runners[3].pitcher = RELIEVER; // the visitors' reliever put the winning run on
    ball(CF, false);

    apply_single(RIGHT, RIGHT, 1);

    EXPECT_EQ(game->runs[HOME], 4);
    EXPECT_EQ(runs_on_this_play, 1);
    EXPECT_EQ(game->half_runs, 1);
    EXPECT_EQ(bat_box().runs_batted_in[batter()], 1);
    EXPECT_EQ(bat_box().runs[R3], 1);
    // The others stand where the first base of the hit put them; nobody tried for more.
    expect_bases(batter(), R1, R2);
    EXPECT_EQ(draws.count(1000), 0);
    EXPECT_EQ(play_code, PLAY_SINGLE_CENTRE);
    EXPECT_EQ(play_advance, ADVANCE_SINGLE);
    EXPECT_TRUE(half_inning_over(1));
    // The winning run made the pitchers of record.
    EXPECT_EQ(game->pitcher_of_record[HOME], 7);
    EXPECT_EQ(game->pitcher_of_record[VISITORS], RELIEVER);
    EXPECT_EQ(field_box().runs_allowed[RELIEVER], 1);
    EXPECT_EQ(field_box().earned_runs[RELIEVER], 1);
}

TEST_F(RunnersTest, RunsCreditedOnAWalkOffAndOtherwise) {
    struct Case {
        int inning;
        int visitors, home; // score before the play
        int bases;          // 1..4
        int walkoff_allowed;
        int credited;
        int home_after;
    };
    const Case cases[] = {
        {9, 3, 3, 2, 1, 1, 4},  // a double stops once the winning run is in
        {9, 4, 3, 1, 1, 2, 5},  // the tying run, then the runner from second wins it
        {9, 3, 3, 4, 1, 4, 7},  // a walk-off home run counts all its runs
        {8, 3, 3, 1, 0, 2, 5},  // before the ninth: both runners score
        {10, 5, 3, 3, 1, 3, 6}, // a triple that ties and wins: all three are needed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "inning " << c.inning << " bases " << c.bases);
        home_bats(c.inning, c.visitors, c.home);
        bases(R1, R2, R3);
        ball(RF, false);
        switch (c.bases) {
        case 1: apply_single(RIGHT, RIGHT, c.walkoff_allowed); break;
        case 2: apply_double(RIGHT, RIGHT, c.walkoff_allowed); break;
        case 3: apply_triple(RIGHT, RIGHT, c.walkoff_allowed); break;
        default: apply_home_run(RIGHT, RIGHT, c.walkoff_allowed); break;
        }
        EXPECT_EQ(runs_on_this_play, c.credited);
        EXPECT_EQ(game->runs[HOME], c.home_after);
    }
}

TEST_F(RunnersTest, AWalkOffEndsThePlay) {
    // Tied in the ninth, runners on first and third: the runner from third wins it, and the
    // runner from first, now on second, is not sent on to third to be thrown out.
    home_bats(9, 3, 3);
    bases(R1, NONE, R3);
    ball(RF, false);
    draws.queue(1000, {0, 999}); // a try and a throw-out, were he sent
    apply_single(RIGHT, RIGHT, 1);
    EXPECT_EQ(draws.count(1000), 0);
    EXPECT_EQ(game->runs[HOME], 4);
    EXPECT_EQ(game->outs, 0);
    EXPECT_EQ(field_box().innings_pitched[pitcher()], 0);
    EXPECT_EQ(field_box().putouts[slot_at(B3)][0], 0);
    expect_bases(batter(), R1, NONE);
    EXPECT_EQ(play_advance, ADVANCE_SINGLE);

    // One run short of the win, the same play lets him try.
    SetUp();
    home_bats(9, 4, 3);
    bases(R1, NONE, R3);
    ball(RF, false);
    draws.queue(1000, {0, 999});
    apply_single(RIGHT, RIGHT, 1);
    EXPECT_EQ(draws.count(1000), 2);
    EXPECT_EQ(game->outs, 1);

    // A sacrifice fly that wins it: the runner on second does not tag for third.
    SetUp();
    home_bats(10, 3, 3);
    bases(NONE, R2, R3);
    ball(RF, false);
    draws.queue(1000, {0, 999});
    apply_fly_out(RIGHT, RIGHT);
    EXPECT_EQ(draws.count(1000), 0);
    EXPECT_EQ(game->runs[HOME], 4);
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(field_box().innings_pitched[pitcher()], 1);
    expect_bases(NONE, R2, NONE);
}

TEST_F(RunnersTest, ADoubleNeverPutsTheBatterOnThird) {
    struct Case {
        std::initializer_list<int> draws; // try, safe
        int third;                        // who stands on third after the play
        int runs;
        int outs;
    };
    const Case cases[] = {
        {{999}, R1, 0, 0},    // he stops at third
        {{374, 499}, NONE, 1, 0}, // he tries and scores
        {{0, 500}, NONE, 0, 1},   // he is thrown out at home
    };
    for (const Case& c : cases) {
        SetUp();
        bases(R1, NONE, NONE);
        ball(LF, false);
        draws.queue(1000, c.draws);
        apply_double(RIGHT, RIGHT, 0);
        expect_bases(NONE, batter(), c.third);
        EXPECT_EQ(game->runs[VISITORS], c.runs);
        EXPECT_EQ(game->outs, c.outs);
        EXPECT_EQ(bat_box().doubles[batter()][RIGHT], 1);
        EXPECT_EQ(field_box().doubles_allowed[pitcher()][RIGHT], 1);
        if (c.outs == 1) {
            EXPECT_EQ(field_box().putouts[slot_at(C)][0], 1);
            EXPECT_EQ(field_box().assists[slot_at(LF)][0], 1);
            EXPECT_EQ(field_box().innings_pitched[pitcher()], 1);
            EXPECT_EQ(play_advance, pack_advance(3, 2, 2, 2));
        }
        TearDown();
    }
}

TEST_F(RunnersTest, RunnerFromFirstOnASingleByField) {
    struct Case {
        int fielder;
        int try_draw;
        int safe_draw;
        int second, third; // after the play
        int outs;
    };
    const Case cases[] = {
        {RF, 374, 799, NONE, R1, 0}, // right field: he tries and makes it
        {RF, 375, 0, R1, NONE, 0},   // no try
        {RF, 0, 800, NONE, NONE, 1}, // thrown out at third
        {CF, 74, 532, NONE, R1, 0},  // centre: try chance 75, safe 533
        {CF, 75, 0, R1, NONE, 0},
        {LF, 17, 399, NONE, R1, 0},  // left: try chance 18, safe 400
        {LF, 18, 0, R1, NONE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fielder " << c.fielder << " try " << c.try_draw);
        SetUp();
        bases(R1, NONE, NONE);
        ball(c.fielder, false);
        draws.queue(1000, {c.try_draw, c.safe_draw});
        apply_single(RIGHT, RIGHT, 0);
        expect_bases(batter(), c.second, c.third);
        EXPECT_EQ(game->outs, c.outs);
        if (c.outs == 1) {
            EXPECT_EQ(field_box().putouts[slot_at(B3)][0], 1);
        }
        TearDown();
    }
    // An infield single keeps him at second without a draw.
    SetUp();
    bases(R1, NONE, NONE);
    ball(RF, true);
    play_infield_hit = 1;
    apply_single(RIGHT, RIGHT, 0);
    expect_bases(batter(), R1, NONE);
    EXPECT_EQ(draws.count(1000), 0);
    EXPECT_EQ(play_code, PLAY_INFIELD_SINGLE);
}

TEST_F(RunnersTest, NoThrowOutAfterTheThirdOut) {
    // Two outs, runners on first and second, a single to right. The slow runner from second is
    // thrown out at home for the third out; the runner from first must not be thrown out at
    // third for a fourth.
    game->outs = 2;
    bases(R1, R2, NONE);
    set_speed(R2, 1); // try 570, safe 650
    ball(RF, false);
    draws.queue(1000, {0, 999, 0, 999});
    apply_single(RIGHT, RIGHT, 0);
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(draws.count(1000), 2);
    EXPECT_EQ(field_box().putouts[slot_at(C)][0], 1);
    EXPECT_EQ(field_box().putouts[slot_at(B3)][0], 0);
    EXPECT_EQ(field_box().innings_pitched[pitcher()], 1);
    EXPECT_EQ(game->runs[VISITORS], 0);
    expect_bases(batter(), R1, NONE);

    // With one out the same draws put both of them out.
    SetUp();
    game->outs = 1;
    bases(R1, R2, NONE);
    set_speed(R2, 1);
    ball(RF, false);
    draws.queue(1000, {0, 999, 0, 999});
    apply_single(RIGHT, RIGHT, 0);
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(draws.count(1000), 4);
    EXPECT_EQ(field_box().putouts[slot_at(B3)][0], 1);
}

TEST_F(RunnersTest, HitsBookTheBatterAndThePitcher) {
    bases(NONE, R2, NONE);
    ball(CF, false);
    apply_single(LEFT, RIGHT, 0); // the runner from second always scores
    EXPECT_EQ(game->runs[VISITORS], 1);
    EXPECT_EQ(game->hits[VISITORS], 1);
    EXPECT_EQ(game->half_hits, 1);
    EXPECT_EQ(bat_box().at_bats[batter()][LEFT], 1);
    EXPECT_EQ(bat_box().hits[batter()][LEFT], 1);
    EXPECT_EQ(bat_box().runs_batted_in[batter()], 1);
    EXPECT_EQ(field_box().faced[pitcher()][RIGHT], 1);
    EXPECT_EQ(field_box().hits_allowed[pitcher()][RIGHT], 1);
    EXPECT_EQ(play_advance, pack_advance(1, 3, 1, 1));

    SetUp();
    ball(LF, false);
    apply_home_run(RIGHT, LEFT, 0);
    EXPECT_EQ(game->runs[VISITORS], 1);
    EXPECT_EQ(bat_box().runs[batter()], 1);
    EXPECT_EQ(bat_box().home_runs[batter()][RIGHT], 1);
    EXPECT_EQ(field_box().home_runs_allowed[pitcher()][LEFT], 1);
    EXPECT_EQ(field_box().earned_runs[pitcher()], 1);
    expect_bases(NONE, NONE, NONE);
    EXPECT_EQ(play_advance, ADVANCE_HOME_RUN);
}

TEST_F(RunnersTest, AHitWithAnErrorIsNoHit) {
    struct Case {
        int bases;
        int code;
    };
    const Case cases[] = {{1, PLAY_REACHED_ON_ERROR}, {2, PLAY_REACHED_SECOND_ON_ERROR},
                          {3, PLAY_REACHED_THIRD_ON_ERROR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bases);
        SetUp();
        bases(NONE, R2, NONE);
        ball(CF, false);
        play_error = 1;
        draws.queue(1000, {999});
        if (c.bases == 1) apply_single(RIGHT, RIGHT, 0);
        if (c.bases == 2) apply_double(RIGHT, RIGHT, 0);
        if (c.bases == 3) apply_triple(RIGHT, RIGHT, 0);
        EXPECT_EQ(play_code, c.code);
        EXPECT_EQ(game->runs[VISITORS], 1); // the runner advances as on the hit
        EXPECT_EQ(bat_box().at_bats[batter()][RIGHT], 1);
        EXPECT_EQ(field_box().faced[pitcher()][RIGHT], 1);
        EXPECT_EQ(bat_box().hits[batter()][RIGHT], 0);
        EXPECT_EQ(bat_box().runs_batted_in[batter()], 0);
        EXPECT_EQ(field_box().hits_allowed[pitcher()][RIGHT], 0);
        EXPECT_EQ(bat_box().doubles[batter()][RIGHT] + bat_box().triples[batter()][RIGHT], 0);
        EXPECT_EQ(game->hits[VISITORS], 0);
        EXPECT_EQ(game->half_hits, 0);
        TearDown();
    }
}

TEST_F(RunnersTest, HitPlayCodes) {
    struct Case {
        int bases;
        int fielder;
        int infield;
        int draw;
        int code;
    };
    const Case cases[] = {
        {1, LF, 0, 0, 12},   {1, CF, 0, 0, 13},   {1, RF, 0, 0, 14},   {1, RF, 1, 0, 15},
        {1, P, 0, 0, 15},    {1, C, 0, 0, 15}, // a single the pitcher or catcher keeps stayed in
        {2, LF, 0, 499, 16}, {2, LF, 0, 500, 17}, {2, LF, 0, 750, 18}, {2, CF, 0, 332, 18},
        {2, CF, 0, 333, 19}, {2, CF, 0, 666, 20}, {2, RF, 0, 749, 21}, {2, RF, 0, 750, 20},
        {2, RF, 0, 499, 22}, {2, C, 0, 999, 16},  {3, CF, 0, 500, 26}, {4, LF, 0, 0, 30},
        {4, RF, 0, 0, 36},
    };
    for (const Case& c : cases) {
        play_fielder = static_cast<std::uint8_t>(c.fielder);
        play_infield_hit = static_cast<std::uint8_t>(c.infield);
        if (c.bases > 1) draws.queue(1000, {c.draw});
        EXPECT_EQ(choose_hit_play_code(c.bases), c.code) << c.bases << " " << c.fielder << " " << c.draw;
        EXPECT_EQ(play_code, c.code);
    }
}

// ---- walks and strikeouts ----

TEST_F(RunnersTest, WalksForceTheRunners) {
    struct Case {
        int first, second, third;
        std::uint32_t advance;
        int after_second, after_third;
        int runs;
    };
    const Case cases[] = {
        {NONE, NONE, NONE, 513, NONE, NONE, 0},
        {R1, NONE, NONE, 513, R1, NONE, 0},
        {R1, NONE, R3, 513, R1, R3, 0}, // the runner on third is not forced
        {NONE, R2, R3, 513, R2, R3, 0},     // nobody forced
        {R1, R2, NONE, 521, R1, R2, 0},
        {R1, R2, R3, 585, R1, R2, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        bases(c.first, c.second, c.third);
        apply_walk(RIGHT, LEFT);
        EXPECT_EQ(play_advance, c.advance);
        expect_bases(batter(), c.after_second, c.after_third);
        EXPECT_EQ(game->runs[VISITORS], c.runs);
        EXPECT_EQ(bat_box().runs_batted_in[batter()], c.runs);
        EXPECT_EQ(bat_box().walks[batter()][LEFT], 1);
        EXPECT_EQ(bat_box().at_bats[batter()][LEFT], 0);
        EXPECT_EQ(field_box().walks_allowed[pitcher()][RIGHT], 1);
        EXPECT_EQ(field_box().faced[pitcher()][RIGHT], 1);
        EXPECT_EQ(game->half_walks, 1);
        EXPECT_EQ(play_code, PLAY_WALK);
        TearDown();
    }
    SetUp();
    play_intentional_walk = 1;
    apply_walk(RIGHT, RIGHT);
    EXPECT_EQ(play_code, PLAY_INTENTIONAL_WALK);
    EXPECT_EQ(bat_box().walks[batter()][RIGHT], 1);
}

TEST_F(RunnersTest, StrikeoutsAndThirdsOfAnInning) {
    for (int k = 1; k <= 3; ++k) {
        apply_strikeout(LEFT, RIGHT);
        EXPECT_EQ(game->outs, k);
    }
    EXPECT_EQ(field_box().innings_pitched[pitcher()], 10); // three thirds make an inning
    EXPECT_EQ(field_box().strikeouts_pitched[pitcher()][LEFT], 3);
    EXPECT_EQ(field_box().faced[pitcher()][LEFT], 3);
    EXPECT_EQ(bat_box().strikeouts[batter()][RIGHT], 3);
    EXPECT_EQ(bat_box().at_bats[batter()][RIGHT], 3);
    EXPECT_EQ(field_box().putouts[slot_at(C)][0], 3);
    EXPECT_EQ(field_box().assists[slot_at(C)][0], 0);
    EXPECT_EQ(play_code, PLAY_STRIKEOUT);
    EXPECT_EQ(play_advance, 0u);
}

// ---- fly outs ----

TEST_F(RunnersTest, SacrificeFly) {
    game->outs = 1;
    bases(NONE, NONE, R3);
    ball(RF, false);
    apply_fly_out(RIGHT, RIGHT);
    EXPECT_EQ(game->runs[VISITORS], 1);
    EXPECT_EQ(runs_on_this_play, 1);
    EXPECT_EQ(bat_box().sacrifice_flies[batter()], 1);
    EXPECT_EQ(bat_box().runs_batted_in[batter()], 1);
    EXPECT_EQ(bat_box().at_bats[batter()][RIGHT], 0);
    EXPECT_EQ(field_box().faced[pitcher()][RIGHT], 0);
    EXPECT_EQ(game->outs, 2);
    EXPECT_EQ(field_box().putouts[slot_at(RF)][0], 1);
    EXPECT_EQ(field_box().innings_pitched[pitcher()], 1);
    EXPECT_EQ(play_code, PLAY_FLY_BALL + RF);
    EXPECT_EQ(play_advance, ADVANCE_RUNNER_ON_THIRD_OUT);
    expect_bases(NONE, NONE, NONE);
    EXPECT_TRUE(draws.asked.empty());

    // With two outs the catch ends the inning: no run, an at-bat.
    SetUp();
    game->outs = 2;
    bases(NONE, NONE, R3);
    ball(RF, false);
    apply_fly_out(RIGHT, RIGHT);
    EXPECT_EQ(game->runs[VISITORS], 0);
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(bat_box().at_bats[batter()][RIGHT], 1);
    EXPECT_EQ(bat_box().sacrifice_flies[batter()], 0);
}

TEST_F(RunnersTest, TagFromSecondOnAFly) {
    struct Case {
        int fielder;
        int try_draw, safe_draw;
        int third;
        int outs;
    };
    const Case cases[] = {
        {RF, 999, 999, R2, 1},  // to right he always goes and always makes it
        {CF, 586, 782, R2, 1},  // centre: try 587, safe 783
        {CF, 586, 783, NONE, 2},
        {LF, 293, 0, NONE, 1}, // left: try 293
    };
    for (const Case& c : cases) {
        SetUp();
        bases(NONE, R2, NONE);
        ball(c.fielder, false);
        draws.queue(1000, {c.try_draw, c.safe_draw});
        apply_fly_out(RIGHT, RIGHT);
        EXPECT_EQ(on(3), c.third) << c.fielder;
        EXPECT_EQ(on(2), c.third == NONE && c.outs == 1 ? R2 : NONE) << c.fielder;
        EXPECT_EQ(game->outs, c.outs) << c.fielder;
        TearDown();
    }
}

TEST_F(RunnersTest, GoAheadSacrificeFlyMakesThePitchersOfRecord) {
    home_bats(7, 2, 2);
    game->batting_side_pitcher = 5;
    bases(NONE, NONE, R3);
    game->runners[3].pitcher = RELIEVER;
    ball(CF, false);
    apply_fly_out(RIGHT, RIGHT);
    EXPECT_EQ(game->runs[HOME], 3);
    EXPECT_EQ(game->pitcher_of_record[HOME], 5);
    EXPECT_EQ(game->pitcher_of_record[VISITORS], RELIEVER);
}

// ---- other outs ----

TEST_F(RunnersTest, DoublePlays) {
    struct Case {
        const char* name;
        int first, second, third;
        int outs_before;
        int fielder;
        std::initializer_list<int> draws;
        int outs_after;
        int after_first, after_second, after_third;
        int runs;
        bool double_play;
        std::uint32_t advance;
    };
    constexpr int BAT = -1; // the batter
    const Case cases[] = {
        {"loaded, home to first", R1, R2, R3, 0, SS, {174}, 2, NONE, R1, R2, 0, true, 201},
        {"loaded, force at home only", R1, R2, R3, 0, SS, {175}, 1, BAT, R1, R2, 0, false, 713},
        {"loaded, one out, home to first", R1, R2, R3, 1, B3, {0}, 3, NONE, R1, R2, 0, true, 201},
        {"first, 4-6-3 ends the inning", R1, NONE, NONE, 1, B2, {0, 509}, 3, NONE, NONE, NONE, 0,
         true, 3},
        {"first, force at second only", R1, NONE, NONE, 1, B2, {0, 510}, 2, BAT, NONE, NONE, 0,
         false, 515},
        // No outs: the double play leaves two, and the runner on third still tries and scores.
        {"first and third, 6-4-3", R1, NONE, R3, 0, SS, {799, 299, 0, 875}, 2, NONE, NONE, NONE, 1,
         true, pack_advance(3, 0, 3, 0)},
        {"first and second, out at first", R1, R2, NONE, 1, SS, {800}, 2, NONE, R1, R2, 0, false,
         pack_advance(1, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game->outs = static_cast<std::uint8_t>(c.outs_before);
        bases(c.first, c.second, c.third);
        ball(c.fielder, true);
        draws.queue(1000, c.draws);
        apply_other_out(RIGHT, RIGHT);
        const auto who = [this](int slot) { return slot == BAT ? batter() : slot; };
        EXPECT_EQ(game->outs, c.outs_after);
        expect_bases(who(c.after_first), who(c.after_second), who(c.after_third));
        EXPECT_EQ(game->runs[VISITORS], c.runs);
        EXPECT_EQ(play_advance, c.advance);
        EXPECT_EQ(play_code, c.double_play ? PLAY_GROUNDED_INTO_DOUBLE_PLAY
                                           : play_ground_ball(c.fielder));
        EXPECT_EQ(bat_box().grounded_into_double_plays[batter()], c.double_play ? 1 : 0);
        EXPECT_EQ(field_box().double_plays_induced[pitcher()], c.double_play ? 1 : 0);
        EXPECT_EQ(game->double_plays[fld()], c.double_play ? 1 : 0);
        EXPECT_EQ(bat_box().runs_batted_in[batter()], 0); // no runs batted in on a double play
        EXPECT_EQ(bat_box().at_bats[batter()][RIGHT], 1);
        EXPECT_EQ(field_box().faced[pitcher()][RIGHT], 1);
        EXPECT_EQ(field_box().innings_pitched[pitcher()],
                  (c.outs_after - c.outs_before) == 3 ? 10 : c.outs_after - c.outs_before);
        TearDown();
    }
}

TEST_F(RunnersTest, AfterADoublePlayTheRunnerOnThirdRunsAgainstThePivotMan) {
    // First and third, no outs, a grounder turned into a double play at second: the man who
    // turned it holds the ball, so the runner on third tries against his arm, and a ball
    // fielded by the pitcher or a corner man does not stop or halve the try. The shortstop's
    // arm of 12 makes the try 525 and the out above 625 (775 and 875 against an arm of 7).
    struct Case {
        const char* name;
        int fielder;
        std::initializer_list<int> draws; // force or not, who covers, the turn, go, throw
        int runs, outs, third_after;
    };
    const Case cases[] = {
        {"1-6-3, he goes and is out", P, {0, 0, 0, 524, 626}, 0, 3, NONE},
        {"1-6-3, he goes and scores", P, {0, 0, 0, 524, 625}, 1, 2, NONE},
        {"1-6-3, the strong arm holds him", P, {0, 0, 0, 525}, 0, 2, R3},
        {"5-4-3, the try is not halved", B3, {0, 500, 0, 774, 875}, 1, 2, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for_blocks(*fielding_team, slot_at(SS), [](PlayerRecord& p) { set_player_arm(p, 12); });
        bases(R1, NONE, R3);
        ball(c.fielder, true);
        draws.queue(1000, c.draws);
        apply_other_out(RIGHT, RIGHT);
        EXPECT_EQ(play_code, PLAY_GROUNDED_INTO_DOUBLE_PLAY);
        EXPECT_EQ(draws.count(1000), static_cast<int>(c.draws.size()));
        EXPECT_EQ(game->runs[VISITORS], c.runs);
        EXPECT_EQ(game->outs, c.outs);
        EXPECT_EQ(on(3), c.third_after);
        TearDown();
    }
}

TEST_F(RunnersTest, DoublePlayCredits) {
    // Bases loaded, a grounder to short: 6-2-3.
    bases(R1, R2, R3);
    ball(SS, true);
    draws.queue(1000, {0});
    apply_other_out(RIGHT, RIGHT);
    EXPECT_EQ(field_box().assists[slot_at(SS)][0], 1);
    EXPECT_EQ(field_box().putouts[slot_at(C)][0], 1);
    EXPECT_EQ(field_box().assists[slot_at(C)][0], 1);
    EXPECT_EQ(field_box().putouts[slot_at(B1)][0], 1);
    for (int position : {SS, C, B1}) EXPECT_EQ(field_box().double_plays[slot_at(position)][0], 1);

    // Runner on first, a grounder to second: the shortstop covers without a draw, 4-6-3.
    SetUp();
    bases(R1, NONE, NONE);
    ball(B2, true);
    draws.queue(1000, {0, 0});
    apply_other_out(RIGHT, RIGHT);
    EXPECT_EQ(draws.count(1000), 2);
    EXPECT_EQ(field_box().assists[slot_at(B2)][0], 1);
    EXPECT_EQ(field_box().putouts[slot_at(SS)][0], 1);
    EXPECT_EQ(field_box().assists[slot_at(SS)][0], 1);
    EXPECT_EQ(field_box().putouts[slot_at(B1)][0], 1);

    // A grounder to third: who covers second is drawn (499 the shortstop, 500 second base).
    for (int cover : {499, 500}) {
        SetUp();
        bases(R1, NONE, NONE);
        ball(B3, true);
        draws.queue(1000, {0, cover, 999});
        apply_other_out(RIGHT, RIGHT);
        EXPECT_EQ(field_box().putouts[slot_at(cover == 499 ? SS : B2)][0], 1);
        TearDown();
    }
}

TEST_F(RunnersTest, RunnerOnThirdOnOtherOuts) {
    struct Case {
        const char* name;
        int fielder;
        bool on_ground;
        int depth;
        int second; // a runner on second as well
        std::initializer_list<int> draws;
        int runs;
        int outs_after;
        int third_after;
        int code;
    };
    const Case cases[] = {
        {"grounder to short, he scores", SS, true, 0, NONE, {774, 875}, 1, 1, NONE, 42},
        {"grounder to short, out at home", SS, true, 0, NONE, {0, 876}, 0, 2, NONE, 42},
        {"grounder to short, he holds", SS, true, 0, NONE, {775}, 0, 1, R3, 42},
        {"grounder to third: half the try", B3, true, 0, NONE, {387}, 0, 1, R3, 41},
        {"grounder to third: out above 583", B3, true, 0, NONE, {386, 584}, 0, 2, NONE, 41},
        {"grounder to the pitcher: no try", P, true, 0, NONE, {}, 0, 1, R3, 37},
        {"pop-up: no try", SS, false, 0, NONE, {}, 0, 1, R3, 46 + SS},
        {"line drive: no try", LF, false, 1, NONE, {}, 0, 1, R3, 55 + LF},
        {"deep fly: he tags and scores", LF, false, 2, NONE, {999, 999}, 1, 1, NONE, 64 + LF},
        {"second and third, grounder", B2, true, 0, R2, {999}, 0, 1, R3, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        bases(NONE, c.second, R3);
        ball(c.fielder, c.on_ground, c.depth);
        draws.queue(1000, c.draws);
        apply_other_out(RIGHT, RIGHT);
        EXPECT_EQ(game->runs[VISITORS], c.runs);
        EXPECT_EQ(bat_box().runs_batted_in[batter()], c.runs);
        EXPECT_EQ(game->outs, c.outs_after);
        EXPECT_EQ(on(3), c.third_after);
        EXPECT_EQ(on(2), c.second);
        EXPECT_EQ(on(1), NONE);
        EXPECT_EQ(play_code, c.code);
        EXPECT_EQ(draws.count(1000), static_cast<int>(c.draws.size()));
        TearDown();
    }
}

TEST_F(RunnersTest, RunnerOnSecondOnAGrounderWithFirstEmpty) {
    // He moves up on a grounder to the right side, holds on one to the left.
    for (int fielder : {B1, B2, SS, B3}) {
        SetUp();
        bases(NONE, R2, NONE);
        ball(fielder, true);
        apply_other_out(RIGHT, RIGHT);
        const bool moves = fielder == B1 || fielder == B2;
        EXPECT_EQ(on(3), moves ? R2 : NONE) << fielder;
        EXPECT_EQ(on(2), moves ? NONE : R2) << fielder;
        EXPECT_EQ(play_advance, moves ? pack_advance(0, 1, 0, 0) : 0u) << fielder;
        EXPECT_EQ(field_box().putouts[slot_at(B1)][0], 1) << fielder;
        TearDown();
    }
}

TEST_F(RunnersTest, GroundOutWithTwoOutsEndsTheInning) {
    game->outs = 2;
    bases(R1, R2, R3);
    ball(SS, true);
    apply_other_out(RIGHT, RIGHT);
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(game->runs[VISITORS], 0);
    EXPECT_EQ(field_box().putouts[slot_at(B1)][0], 1);
    EXPECT_EQ(field_box().assists[slot_at(SS)][0], 1);
    EXPECT_TRUE(draws.asked.empty());
    expect_bases(R1, R2, R3);
}

TEST_F(RunnersTest, RandomPlaysKeepEveryManAccountedFor) {
    // Any outcome on any bases: every man who was on base or at bat ends on a base, scored or is
    // out; every out has its putout; every run is scored by a runner and charged to a pitcher;
    // nobody stands on two bases; the side never has more than three outs.
    set_random_hook(nullptr, nullptr);
    set_random_seed(2024);
    const int runners[] = {R1, R2, R3};
    for (int i = 0; i < 5000; ++i) {
        std::memset(static_cast<void*>(game->box), 0, sizeof(game->box));
        game->runs[VISITORS] = game->runs[HOME] = 0;
        game->outs = static_cast<std::uint8_t>(random_below(3));
        const int occupied = random_below(8);
        for (int base = 1; base <= 3; ++base) {
            if (occupied & (1 << (base - 1)))
                runner(base, runners[base - 1]);
            else
                clear_base(base);
        }
        const int before = __builtin_popcount(static_cast<unsigned>(occupied));
        const int outs_before = game->outs;
        play_error = 0;
        play_receiver = PLAY_NONE;
        play_advance = 0;
        const int drawn = random_below(8);
        place_batted_ball(drawn);
        const int outcome = defensive_adjustment(drawn);
        hit_through_infield(outcome);
        switch (outcome) {
        case OUTCOME_SINGLE: apply_single(RIGHT, RIGHT, 0); break;
        case OUTCOME_DOUBLE: apply_double(RIGHT, RIGHT, 0); break;
        case OUTCOME_TRIPLE: apply_triple(RIGHT, RIGHT, 0); break;
        case OUTCOME_HOME_RUN: apply_home_run(RIGHT, RIGHT, 0); break;
        case OUTCOME_WALK: apply_walk(RIGHT, RIGHT); break;
        case OUTCOME_STRIKEOUT: apply_strikeout(RIGHT, RIGHT); break;
        case OUTCOME_FLY_OUT: apply_fly_out(RIGHT, RIGHT); break;
        default: apply_other_out(RIGHT, RIGHT); break;
        }
        SCOPED_TRACE(testing::Message() << "play " << i << " outcome " << outcome << " bases "
                                        << occupied << " outs " << outs_before);
        int after = 0;
        for (int base = 1; base <= 3; ++base) {
            if (on(base) == NONE) continue;
            ++after;
            for (int other = base + 1; other <= 3; ++other) EXPECT_NE(on(base), on(other));
        }
        const int runs = game->runs[VISITORS];
        const int outs = game->outs - outs_before;
        int putouts = 0, scored = 0, allowed = 0;
        for (int slot = 0; slot < GAME_SLOTS; ++slot) {
            putouts += field_box().putouts[slot][0] + field_box().putouts[slot][1];
            scored += bat_box().runs[slot];
            allowed += field_box().runs_allowed[slot];
        }
        ASSERT_LE(game->outs, 3);
        ASSERT_EQ(before + 1, after + runs + outs);
        ASSERT_EQ(putouts, outs);
        ASSERT_EQ(scored, runs);
        ASSERT_EQ(allowed, runs);
        ASSERT_EQ(runs_on_this_play, runs);
        EXPECT_EQ(game->runners[0].slot, NONE); // the batter-runner entry is left empty
    }
}

TEST_F(RunnersTest, CountersStopAt255) {
    game->runs[VISITORS] = 254;
    bat_box().runs_batted_in[batter()] = 254;
    bases(R1, R2, R3);
    ball(LF, false);
    apply_home_run(RIGHT, RIGHT, 0);
    EXPECT_EQ(game->runs[VISITORS], 255);
    EXPECT_EQ(bat_box().runs_batted_in[batter()], 255);
    EXPECT_EQ(runs_on_this_play, 4);

    // A pitcher's innings stop at 25.2: one more out does not fit the byte, and 255 would read
    // as 25 innings and 5 thirds.
    bases(NONE, NONE, NONE);
    field_box().innings_pitched[pitcher()] = 251;
    apply_strikeout(LEFT, RIGHT);
    EXPECT_EQ(field_box().innings_pitched[pitcher()], 252);
    apply_strikeout(LEFT, RIGHT);
    EXPECT_EQ(field_box().innings_pitched[pitcher()], 252);
}

} // namespace
