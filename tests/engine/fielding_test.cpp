// Batted balls, fielders and errors over a hand-built game: where the ball goes and who
// handles it, what range and arm make of it, the error test and the fielding credits.
#include "engine/fielding.h"

#include <gtest/gtest.h>

#include "engine/outcome.h"
#include "play_fixture.h"

namespace {

using namespace play_fixture;

constexpr int P = 0, C = 1, B1 = 2, B2 = 3, B3 = 4, SS = 5, LF = 6, CF = 7, RF = 8;

// The visitors bat in the top of the first; the home side fields with its catcher .. right
// fielder in slots 10..17 and its pitcher in slot 0.
class FieldingTest : public PlayFixture {
  public:
    void SetUp() override {
        PlayFixture::SetUp();
        at_plate(0);
    }

    static int slot_at(int position) { return position == P ? STARTER : FIRST_BATTER + position - 1; }

    // Changes the home fielder at a position in every block.
    void edit_fielder(int position, const std::function<void(PlayerRecord&)>& f) {
        for_blocks(*home, slot_at(position), f);
    }
    void set_arm_range(int position, int arm, int range) {
        edit_fielder(position, [&](PlayerRecord& p) {
            set_player_arm(p, static_cast<std::uint8_t>(arm));
            set_player_range(p, static_cast<std::uint8_t>(range));
        });
    }
    BoxCounters& fielding_box() { return game->box[HOME]; }
    BoxCounters& batting_box() { return game->box[VISITORS]; }

    // Draws made by the real generator from a fixed seed.
    void use_real_generator(std::uint32_t seed) {
        set_random_hook(nullptr, nullptr);
        set_random_seed(seed);
    }
};

// ---- where the ball goes ----

TEST_F(FieldingTest, WalkAndStrikeoutLeaveTheBallWithThePitcherWithoutDraws) {
    for (int outcome : {OUTCOME_WALK, OUTCOME_STRIKEOUT}) {
        play_fielder = PLAY_NONE;
        EXPECT_EQ(place_batted_ball(outcome), 1);
        EXPECT_EQ(play_fielder, P);
    }
    EXPECT_TRUE(draws.asked.empty());
    EXPECT_EQ(batting_box().ground_balls[play_batter], 0);
    EXPECT_EQ(batting_box().fly_balls_pulled[play_batter], 0);
    EXPECT_EQ(batting_box().fly_balls_opposite[play_batter], 0);
}

TEST_F(FieldingTest, HomeRunsAndFlyOutsAreDeepFliesToAnOutfielder) {
    // The air draw is made even though these outcomes always go in the air, and so is the depth
    // draw that they override. A right-handed batter pulls to the right side.
    struct Case {
        int outcome;
        int direction_draw;
        int direction;
    };
    const Case cases[] = {
        {OUTCOME_HOME_RUN, 0, 2},   // pulled (share 400)
        {OUTCOME_HOME_RUN, 400, 0}, // opposite field (next 200)
        {OUTCOME_FLY_OUT, 600, 1},  // middle
        {OUTCOME_FLY_OUT, 399, 2},
    };
    for (const Case& c : cases) {
        draws.asked.clear();
        draws.queue(1000, {0, c.direction_draw, 0, 0});
        EXPECT_EQ(place_batted_ball(c.outcome), c.direction);
        EXPECT_EQ(batted_ball_on_ground, 0);
        EXPECT_EQ(batted_ball_depth, 2);
        EXPECT_EQ(batted_ball_direction, c.direction);
        EXPECT_EQ(play_fielder, LF + c.direction);
        EXPECT_EQ(draws.count(1000), 4);
    }
    // Two pulled flies, one to the opposite field, the middle counts neither.
    EXPECT_EQ(batting_box().fly_balls_pulled[play_batter], 2);
    EXPECT_EQ(batting_box().fly_balls_opposite[play_batter], 1);
    EXPECT_EQ(fielding_box().fly_balls_induced_pulled[play_pitcher], 2);
    EXPECT_EQ(fielding_box().fly_balls_induced_opposite[play_pitcher], 1);
}

TEST_F(FieldingTest, LeftHandedBatterPullsToTheLeftSide) {
    for_blocks(*visitors, play_batter, [](PlayerRecord& p) { set_player_bats(p, LEFT); });
    // On the ground (air draw below the 560 share), pulled, then the fielder draw.
    const int fielder_draws[] = {0, 39, 40, 49, 50, 529, 530, 999};
    const int expected[] = {P, P, C, C, B3, B3, SS, SS};
    for (int i = 0; i < 8; ++i) {
        draws.queue(1000, {0, 0, fielder_draws[i]});
        EXPECT_EQ(place_batted_ball(OUTCOME_OTHER_OUT), 0);
        EXPECT_EQ(batted_ball_on_ground, 1);
        EXPECT_EQ(play_fielder, expected[i]) << "draw " << fielder_draws[i];
    }
    EXPECT_EQ(batting_box().ground_balls[play_batter], 8);
    EXPECT_EQ(batting_box().ground_balls_pulled[play_batter], 8);
    EXPECT_EQ(fielding_box().ground_balls_induced[play_pitcher], 8);
    EXPECT_EQ(fielding_box().ground_balls_induced_pulled[play_pitcher], 8);
}

TEST_F(FieldingTest, FielderTablesOfGroundersAndBallsInTheAir) {
    struct Case {
        int air_draw; // >= 560 in the air
        int direction_draw;
        int depth_draw;
        int fielder_draw;
        int fielder;
    };
    // Right-handed batter: direction draws 0 pull (right side), 400 opposite (left), 999 middle.
    const Case cases[] = {
        // ground balls up the middle: pitcher, catcher, second base, shortstop
        {0, 999, 99, 0, P},       {0, 999, 100, 0, C},     {0, 999, 124, 0, C},
        {0, 999, 125, 0, B2},     {0, 999, 550, 0, SS},
        // pulled grounders to the right side
        {0, 0, 529, 0, B1},       {0, 0, 530, 0, B2},
        // pop-ups (depth draw below 200)
        {560, 400, 0, 399, B3},   {560, 400, 0, 400, SS},  {560, 400, 0, 800, C},
        {560, 999, 199, 399, B2}, {560, 0, 0, 399, B1},    {560, 0, 0, 799, B2},
        // line drives and shallow flies
        {560, 400, 200, 299, B3}, {560, 400, 499, 749, SS}, {560, 400, 200, 750, LF},
        {560, 999, 200, 49, P},   {560, 999, 200, 99, SS}, {560, 999, 200, 100, B2},
        {560, 999, 200, 150, CF}, {560, 0, 200, 199, B1},  {560, 0, 200, 599, B2},
        {560, 0, 200, 600, RF},
        // deep
        {560, 400, 500, 0, LF},   {999, 999, 999, 0, CF},  {560, 0, 500, 0, RF},
    };
    for (const Case& c : cases) {
        const bool air = c.air_draw >= 560;
        if (air)
            draws.queue(1000, {c.air_draw, c.direction_draw, c.depth_draw, c.fielder_draw});
        else
            draws.queue(1000, {c.air_draw, c.direction_draw, c.depth_draw});
        place_batted_ball(OUTCOME_OTHER_OUT);
        EXPECT_EQ(play_fielder, c.fielder)
            << c.air_draw << " " << c.direction_draw << " " << c.depth_draw << " " << c.fielder_draw;
        EXPECT_EQ(batted_ball_on_ground, air ? 0 : 1);
    }
}

TEST_F(FieldingTest, OnlyAGroundSingleDrawsForTheInfieldHit) {
    draws.queue(1000, {0, 999, 600, 99});
    place_batted_ball(OUTCOME_SINGLE);
    EXPECT_EQ(play_infield_hit, 1);
    EXPECT_EQ(draws.count(1000), 4);

    draws.queue(1000, {0, 999, 600, 100});
    place_batted_ball(OUTCOME_SINGLE);
    EXPECT_EQ(play_infield_hit, 0);

    // A grounder for a double, or a single in the air, makes no such draw.
    draws.asked.clear();
    draws.queue(1000, {0, 999, 600});
    place_batted_ball(OUTCOME_DOUBLE);
    EXPECT_EQ(draws.count(1000), 3);
    draws.asked.clear();
    draws.queue(1000, {999, 999, 600, 600});
    place_batted_ball(OUTCOME_SINGLE);
    EXPECT_EQ(draws.count(1000), 4);
    EXPECT_EQ(play_infield_hit, 0);
}

TEST_F(FieldingTest, PlayersWithOwnCountsShareTheGroundBallRate) {
    universe->stats_option = 1;
    for_blocks(*visitors, play_batter, [](PlayerRecord& p) {
        p.rating_mode = 1;
        p.ground_balls = 200; // of 500 balls in play: 400
    });
    for_blocks(*home, STARTER, [](PlayerRecord& p) {
        p.rating_mode = 1;
        p.ground_balls_induced = 480; // of 800 batters faced: 600
    });
    // (400 + 600) / 2 + 65 = 565: a draw of 564 is a grounder, 565 goes in the air.
    draws.queue(1000, {564, 999, 999});
    place_batted_ball(OUTCOME_OTHER_OUT);
    EXPECT_EQ(batted_ball_on_ground, 1);
    draws.queue(1000, {565, 999, 999, 999});
    place_batted_ball(OUTCOME_OTHER_OUT);
    EXPECT_EQ(batted_ball_on_ground, 0);
}

// ---- range and arm ----

TEST_F(FieldingTest, AverageRangeAndArmNeverChangeTheOutcome) {
    // Range 7 and arm 7 at his own position: f = h = 0, so the bell draw is never made.
    for (int position : {P, C, B1, B2, B3, SS, LF, CF, RF}) {
        play_fielder = static_cast<std::uint8_t>(position);
        for (int outcome = OUTCOME_SINGLE; outcome <= OUTCOME_OTHER_OUT; ++outcome)
            EXPECT_EQ(defensive_adjustment(outcome), outcome);
    }
    EXPECT_EQ(draws.count(32768), 0);
    // One draw for each hit and each fly out or other out, none for the others.
    EXPECT_EQ(draws.count(1000), 9 * 5);
}

TEST_F(FieldingTest, AnOutBecomesAHitByPositionAndDraw) {
    struct Case {
        int position;
        int m;
        int hit;
    };
    const Case cases[] = {
        {LF, 749, OUTCOME_SINGLE}, {CF, 750, OUTCOME_DOUBLE}, {RF, 949, OUTCOME_DOUBLE},
        {RF, 950, OUTCOME_TRIPLE}, {B3, 199, OUTCOME_DOUBLE}, {B3, 200, OUTCOME_SINGLE},
        {B1, 0, OUTCOME_DOUBLE},   {P, 0, OUTCOME_SINGLE},    {C, 0, OUTCOME_SINGLE},
        {B2, 0, OUTCOME_SINGLE},   {SS, 0, OUTCOME_SINGLE},
    };
    for (const Case& c : cases) {
        set_arm_range(c.position, 7, 1); // poor range: h > 0, the bell gives a positive value
        play_fielder = static_cast<std::uint8_t>(c.position);
        draws.queue(1000, {0, c.m});
        EXPECT_EQ(defensive_adjustment(OUTCOME_OTHER_OUT), c.hit) << c.position << " " << c.m;
        draws.queue(1000, {999});
        EXPECT_EQ(defensive_adjustment(OUTCOME_FLY_OUT), OUTCOME_FLY_OUT);
    }
}

TEST_F(FieldingTest, RangeRatesOverManyBalls) {
    use_real_generator(4242);
    const auto count_changes = [](int from) {
        int changed = 0;
        for (int i = 0; i < 20000; ++i) changed += defensive_adjustment(from) != from;
        return changed;
    };
    // A range-9 outfielder (f = 12 before the bell draw) takes a few hits away, and never turns
    // an out into a hit.
    set_arm_range(CF, 7, 9);
    play_fielder = CF;
    const int taken = count_changes(OUTCOME_SINGLE);
    EXPECT_GT(taken, 100);
    EXPECT_LT(taken, 3000);
    EXPECT_EQ(count_changes(OUTCOME_FLY_OUT), 0);

    // A catcher in centre field (6 penalty units against range 7: r = 1) never takes a hit
    // away, and lets some outs drop in.
    edit_fielder(CF, [](PlayerRecord& p) {
        p.position = C;
        p.second_position = C;
        set_player_range(p, 7);
    });
    EXPECT_EQ(count_changes(OUTCOME_SINGLE), 0);
    const int dropped = count_changes(OUTCOME_FLY_OUT);
    EXPECT_GT(dropped, 100);
    EXPECT_LT(dropped, 3000);
}

TEST_F(FieldingTest, InfieldHitsGoThroughToTheOutfielderBehind) {
    struct Case {
        int fielder;
        int direction;
        int outcome;
        int handler;
    };
    const Case cases[] = {
        {B3, 0, OUTCOME_SINGLE, LF}, {SS, 1, OUTCOME_DOUBLE, CF}, {B2, 2, OUTCOME_TRIPLE, RF},
        {B1, 2, OUTCOME_SINGLE, RF}, {P, 1, OUTCOME_SINGLE, P},   {C, 0, OUTCOME_SINGLE, C},
        {SS, 0, OUTCOME_OTHER_OUT, SS},
    };
    for (const Case& c : cases) {
        play_fielder = static_cast<std::uint8_t>(c.fielder);
        batted_ball_direction = static_cast<std::uint8_t>(c.direction);
        play_infield_hit = 1; // the mark only chooses the play code
        EXPECT_EQ(hit_through_infield(c.outcome), c.outcome);
        EXPECT_EQ(play_fielder, c.handler);
    }
}

// ---- penalties ----

TEST_F(FieldingTest, PositionPenalties) {
    struct Case {
        int primary;
        int second;
        int position;
        int penalty;
    };
    const Case cases[] = {
        {SS, SS, SS, 0}, // his own position
        {SS, B2, B2, 0}, // his second position
        {SS, SS, CF, 5},
        {C, B1, RF, 4},  // the better of the catcher's 5 and the first baseman's 4
        {B2, 10, SS, 3}, // OF takes the left fielder's row (5 at short)
        {LF, 11, C, 5},  // IF takes the shortstop's row (5 behind the plate; LF's own 7)
        {B1, 12, C, 4},  // OF/IF the second baseman's row (6); the first baseman's own 4
        {9, 13, B2, 5},  // C/OF: the better of the catcher's 6 and the left fielder's 5
        {9, 14, LF, 4},  // C/IF: the better of the catcher's 5 and the shortstop's 4
        {9, 15, SS, 3},  // C/FB: the better of the catcher's 5 and the first baseman's 3
        {P, P, SS, 6},   // a pitcher takes the designated hitter's row
        {9, 9, C, 8},
    };
    for (const Case& c : cases) {
        PlayerRecord p{};
        p.position = static_cast<std::uint8_t>(c.primary);
        p.second_position = static_cast<std::uint8_t>(c.second);
        EXPECT_EQ(position_penalty(p, c.position), c.penalty)
            << c.primary << "/" << c.second << " at " << c.position;
    }
    EXPECT_EQ(penalty_row(10), 6);
    EXPECT_EQ(penalty_row(11), 5);
    EXPECT_EQ(penalty_row(12), 3);
    EXPECT_EQ(penalty_row(13), 0);
    EXPECT_EQ(penalty_table_value(SS, P), 0); // the mound has no column
}

TEST_F(FieldingTest, ArmOfAFielderOutOfPosition) {
    EXPECT_EQ(fielder_arm(RF), 7);
    edit_fielder(RF, [](PlayerRecord& p) {
        p.position = SS;
        p.second_position = SS;
        set_player_arm(p, 6);
    });
    EXPECT_EQ(fielder_arm(RF), 2);
    EXPECT_EQ(fielder_at_position(P), STARTER);
    // Nobody at a position: no arm, no slot.
    game->batting_positions[HOME][7] = 9;
    EXPECT_EQ(fielder_at_position(RF), NONE);
    EXPECT_EQ(fielder_arm(RF), 0);
}

// ---- errors ----

TEST_F(FieldingTest, ErrorThresholds) {
    struct Case {
        int position;
        int putouts;
        int assists;
        int errors;
        int last_safe_draw; // the highest draw without an error
    };
    const Case cases[] = {
        {SS, 600, 400, 0, 999},  // 1000 with enough chances never errs
        {SS, 20, 10, 0, 950},    // too few chances: held to 950
        {SS, 20, 5, 10, 880},    // and to at least 880
        {B2, 500, 400, 100, 900},
        {B2, 300, 300, 200, 880}, // never judged below 880
        {LF, 20, 0, 10, 940},     // an outfielder at 880 is raised to 940
        {CF, 90, 0, 10, 950},     // 900 raised halfway to 1000
    };
    for (const Case& c : cases) {
        edit_fielder(c.position, [&](PlayerRecord& p) {
            p.putouts[0] = static_cast<std::uint16_t>(c.putouts);
            p.assists[0] = static_cast<std::uint16_t>(c.assists);
            p.errors[0] = static_cast<std::uint16_t>(c.errors);
        });
        play_fielder = static_cast<std::uint8_t>(c.position);
        play_error = 0;
        draws.queue(1000, {c.last_safe_draw});
        EXPECT_EQ(fielding_error(), 0) << c.position << " " << c.last_safe_draw;
        if (c.last_safe_draw < 999) {
            draws.queue(1000, {c.last_safe_draw + 1});
            EXPECT_EQ(fielding_error(), 1) << c.position << " " << c.last_safe_draw;
            EXPECT_EQ(play_error, 1);
        }
    }
}

TEST_F(FieldingTest, AnErrorIsBookedToTheFielderTheSideAndTheHalfInning) {
    play_fielder = SS;
    draws.queue(1000, {999});
    ASSERT_EQ(fielding_error(), 1);
    EXPECT_EQ(fielding_box().errors[slot_at(SS)][0], 1);
    EXPECT_EQ(game->errors[HOME], 1);
    EXPECT_EQ(game->half_errors, 1);
    EXPECT_EQ(game->errors[VISITORS], 0);

    // At his second position the error goes to the second column.
    edit_fielder(B2, [](PlayerRecord& p) {
        p.position = SS;
        p.second_position = B2;
        p.putouts[1] = 100;
        p.errors[1] = 10; // 909 at second base
    });
    play_fielder = B2;
    draws.queue(1000, {999});
    ASSERT_EQ(fielding_error(), 1);
    EXPECT_EQ(fielding_box().errors[slot_at(B2)][1], 1);
    EXPECT_EQ(game->errors[HOME], 2);

    // No handler: no draw, no error.
    draws.asked.clear();
    play_fielder = PLAY_NONE;
    EXPECT_EQ(fielding_error(), 0);
    EXPECT_TRUE(draws.asked.empty());
}

TEST_F(FieldingTest, OutOfPositionFieldingPercentage) {
    // A shortstop (968 at short) in centre field: 968 - 5 x 50 = 718 from his primary row.
    edit_fielder(CF, [](PlayerRecord& p) {
        p.position = SS;
        p.second_position = B2;
        p.putouts[1] = 90;
        p.errors[1] = 10; // 900 at second base, whose row gives 5 units as well: 650
    });
    EXPECT_EQ(out_of_position_fielding_pct(CF), 718);
    // Far out of position the percentage stops at 0.
    PlayerRecord p{};
    p.position = 9;
    p.second_position = 9;
    p.putouts[0] = 1;
    p.errors[0] = 3; // 250, less 8 x 50 at catcher
    EXPECT_EQ(out_of_position_fielding_pct(p, C), 0);
}

TEST_F(FieldingTest, ErrorRateOverManyChances) {
    use_real_generator(777);
    play_fielder = SS; // 968 with 300 chances: errs on draws 969..999, 31 in 1000
    int errors = 0;
    for (int i = 0; i < 20000; ++i) {
        errors += fielding_error();
        game->errors[HOME] = game->half_errors = 0;
        fielding_box().errors[slot_at(SS)][0] = 0;
    }
    EXPECT_GT(errors, 450);
    EXPECT_LT(errors, 800);
}

// ---- credits ----

TEST_F(FieldingTest, PutoutsAndAssists) {
    play_fielder = SS;
    play_receiver = B1;
    credit_putout_assist();
    EXPECT_EQ(fielding_box().putouts[slot_at(B1)][0], 1);
    EXPECT_EQ(fielding_box().assists[slot_at(SS)][0], 1);

    // The pitcher covering; the same man handling and receiving gets only the putout.
    play_fielder = P;
    play_receiver = P;
    credit_putout_assist();
    EXPECT_EQ(fielding_box().putouts[STARTER][0], 1);
    EXPECT_EQ(fielding_box().assists[STARTER][0], 0);

    // A receiver at his second position is credited in the second column.
    edit_fielder(B1, [](PlayerRecord& p) {
        p.position = LF;
        p.second_position = B1;
    });
    play_fielder = B3;
    play_receiver = B1;
    credit_putout_assist();
    EXPECT_EQ(fielding_box().putouts[slot_at(B1)][1], 1);
    EXPECT_EQ(fielding_box().assists[slot_at(B3)][0], 1);

    // Nobody to receive: only the assist.
    play_receiver = PLAY_NONE;
    credit_putout_assist();
    EXPECT_EQ(fielding_box().assists[slot_at(B3)][0], 2);
}

TEST_F(FieldingTest, DoublePlayCreditsEveryManInvolved) {
    credit_double_play(B1, SS, B1); // 3-6-3: the first baseman twice
    EXPECT_EQ(fielding_box().double_plays[slot_at(B1)][0], 2);
    EXPECT_EQ(fielding_box().double_plays[slot_at(SS)][0], 1);
    EXPECT_EQ(game->double_plays[HOME], 1);
    EXPECT_EQ(game->double_plays[VISITORS], 0);
}

TEST_F(FieldingTest, CountersStopAt255) {
    fielding_box().putouts[slot_at(B1)][0] = 255;
    game->errors[HOME] = 255;
    play_fielder = B1;
    play_receiver = B1;
    credit_putout_assist();
    draws.queue(1000, {999});
    fielding_error();
    EXPECT_EQ(fielding_box().putouts[slot_at(B1)][0], 255);
    EXPECT_EQ(game->errors[HOME], 255);
}

} // namespace
