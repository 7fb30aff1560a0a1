// The next batter, pinch hitters (and the pitcher who bats after all) and late defensive
// changes over a hand-built game.
#include "engine/subs.h"

#include <string>

#include "play_fixture.h"

namespace {

using namespace play_fixture;

constexpr int PINCH = FIRST_BENCH;     // a strong hitter on the visitors' bench
constexpr int GLOVE = FIRST_BENCH + 1; // a weaker hitter who can play first base
constexpr int FIRST_BASE = 2;          // the visitors' first baseman bats second
constexpr int FIRST_BASE_PLACE = 1;
constexpr int PITCHER_PLACE = 8;

class SubsTest : public PlayFixture {
  public:
    void SetUp() override {
        PlayFixture::SetUp();
        // The visitors' first baseman (slot 11) is a weak hitter; on their bench a slugger who
        // plays first base.
        set_line(playing(VISITORS, 11), 250, 40, 0, 10);
        set_line(bench_player(VISITORS, 0, PINCH, FIRST_BASE), 250, 90, 30, 60);
    }

    // The visitors bat in this inning with the score and a runner on first or nobody on, and
    // their place before the first baseman's was the last to bat.
    void situation(int inning, int visitors_runs, int home_runs, bool runner_on) {
        game->inning = static_cast<std::uint8_t>(inning);
        game->runs[VISITORS] = static_cast<std::uint8_t>(visitors_runs);
        game->runs[HOME] = static_cast<std::uint8_t>(home_runs);
        game->hits[HOME] = 5;
        for (int base = 1; base <= 3; ++base)
            clear_base(base);
        if (runner_on) runner(1, 13);
        game->batting_place[VISITORS] = FIRST_BASE_PLACE - 1;
    }
};

TEST_F(SubsTest, TheBattingOrderGoesRound) {
    const int cases[][2] = {{255, 0}, {0, 1}, {7, 8}, {8, 0}};
    for (const auto& c : cases) {
        game->batting_place[VISITORS] = static_cast<std::uint8_t>(c[0]);
        pinch_hitter_up = 1;
        pinch_hitter_slot = 30;
        next_batter();
        EXPECT_EQ(game->batting_place[VISITORS], c[1]) << c[0];
        EXPECT_EQ(current_batter, &playing(VISITORS, game->batting_order[VISITORS][c[1]]));
        EXPECT_EQ(pinch_hitter_up, 0);
        EXPECT_EQ(pinch_hitter_slot, NONE);
    }
}

TEST_F(SubsTest, PinchHittersComeLate) {
    struct Case {
        std::string what;
        int inning, visitors_runs, home_runs;
        bool runner_on, pinch;
    };
    const Case cases[] = {
        {"never before the sixth", 5, 0, 3, true, false},
        {"sixth, behind with a runner on: not yet", 6, 0, 3, true, false},
        {"seventh, behind with a runner on", 7, 0, 3, true, true},
        {"seventh, behind, bases empty", 7, 0, 3, false, false},
        {"eighth, ahead with a runner on", 8, 3, 0, true, false},
        {"ninth, tied, bases empty", 9, 3, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        situation(c.inning, c.visitors_runs, c.home_runs, c.runner_on);
        next_batter();
        EXPECT_EQ(game->batting_place[VISITORS], FIRST_BASE_PLACE);
        EXPECT_EQ(pinch_hitter_up, c.pinch ? 1 : 0);
        if (!c.pinch) {
            EXPECT_EQ(current_batter, &playing(VISITORS, 11));
            EXPECT_EQ(game->batting_order[VISITORS][FIRST_BASE_PLACE], 11);
            continue;
        }
        // He can play first base: he bats and stays in the field.
        EXPECT_EQ(pinch_hitter_slot, PINCH);
        EXPECT_EQ(current_batter, &playing(VISITORS, PINCH));
        EXPECT_EQ(game->batting_order[VISITORS][FIRST_BASE_PLACE], PINCH);
        EXPECT_EQ(game->appeared[VISITORS][PINCH], 1);
        EXPECT_EQ(game->entered_position[VISITORS][PINCH], GAME_POSITION_PINCH);
        EXPECT_EQ(entry_place(game->entry[VISITORS][PINCH]), FIRST_BASE_PLACE);
        EXPECT_EQ(entry_sequence(game->entry[VISITORS][PINCH]), 2);
    }
}

TEST_F(SubsTest, APinchHitterWhoCannotFieldIsFollowedByTheBestBenchFielder) {
    PlayerRecord& slugger = playing(VISITORS, PINCH);
    slugger.position = slugger.second_position = 7; // a centre fielder
    set_line(bench_player(VISITORS, 1, GLOVE, FIRST_BASE), 250, 55, 2, 20);
    // An injured first baseman and one who has played are passed over.
    set_line(bench_player(VISITORS, 2, GLOVE + 1, FIRST_BASE), 250, 80, 20, 40);
    playing(VISITORS, GLOVE + 1).injury = 4;
    set_line(bench_player(VISITORS, 3, GLOVE + 2, FIRST_BASE), 250, 80, 20, 40);
    game->appeared[VISITORS][GLOVE + 2] = 1;

    situation(9, 1, 2, true);
    next_batter();
    EXPECT_EQ(pinch_hitter_slot, PINCH);
    EXPECT_EQ(current_batter, &playing(VISITORS, PINCH));
    EXPECT_EQ(game->batting_order[VISITORS][FIRST_BASE_PLACE], GLOVE);
    EXPECT_EQ(game->appeared[VISITORS][GLOVE], 1);
    EXPECT_EQ(game->entered_position[VISITORS][GLOVE], FIRST_BASE);
    EXPECT_EQ(entry_sequence(game->entry[VISITORS][PINCH]), 2);
    EXPECT_EQ(entry_sequence(game->entry[VISITORS][GLOVE]), 3);
}

TEST_F(SubsTest, BestBenchFielder) {
    // Nobody with a bat at all still counts; the first of equals wins.
    for (int i = 0; i < 3; ++i) {
        PlayerRecord& p = bench_player(HOME, i, FIRST_BENCH + i, FIRST_BASE);
        set_line(p, 0, 0, 0, 0);
    }
    playing(HOME, FIRST_BENCH + 2).position = 6; // cannot play first
    playing(HOME, FIRST_BENCH + 2).second_position = 6;
    EXPECT_EQ(best_bench_fielder(*home, FIRST_BASE, HOME), FIRST_BENCH);
    game->appeared[HOME][FIRST_BENCH] = 1;
    EXPECT_EQ(best_bench_fielder(*home, FIRST_BASE, HOME), FIRST_BENCH + 1);
    playing(HOME, FIRST_BENCH + 1).injury = 2;
    EXPECT_EQ(best_bench_fielder(*home, FIRST_BASE, HOME), NONE);
    // For the pitcher: whether a reliever is left.
    EXPECT_EQ(best_bench_fielder(*home, 0, HOME), NONE);
    reliever(HOME, 0, RELIEVER);
    EXPECT_EQ(best_bench_fielder(*home, 0, HOME), 1);
}

// ---- the pitcher's place ----

class PitcherPlaceTest : public SubsTest {
  public:
    void SetUp() override {
        SubsTest::SetUp();
        reliever(VISITORS, 0, RELIEVER);
        reliever(VISITORS, 1, SECOND_RELIEVER);
        // The visitors' starter (no pitches yet: not tiring) bats in the seventh, two runs down
        // with a runner on.
        game->inning = 7;
        game->runs[VISITORS] = 3;
        game->runs[HOME] = 5;
        game->hits[HOME] = 6;
        runner(1, 13);
        game->batting_place[VISITORS] = PITCHER_PLACE - 1;
    }
};

TEST_F(PitcherPlaceTest, APinchHitterForThePitcherBringsInTheNextPitcherAtOnce) {
    draws.queue(1000, {999}); // the starter does not stay in on the manager's whim
    next_batter();
    EXPECT_EQ(pinch_hitter_up, 1);
    EXPECT_EQ(pinch_hitter_slot, PINCH);
    EXPECT_EQ(current_batter, &playing(VISITORS, PINCH));
    const int reliever_in = game->current_pitcher[VISITORS];
    EXPECT_TRUE(reliever_in == RELIEVER || reliever_in == SECOND_RELIEVER) << reliever_in;
    EXPECT_EQ(game->batting_order[VISITORS][PITCHER_PLACE], reliever_in);
    EXPECT_EQ(game->entered_position[VISITORS][PINCH], GAME_POSITION_PINCH);
    // The pinch hitter never takes the mound.
    EXPECT_NE(game->batting_order[VISITORS][PITCHER_PLACE], PINCH);
}

TEST_F(PitcherPlaceTest, TheStarterSometimesBatsForHimself) {
    // A change of pitcher draws the outgoing pitcher's rest: one more draw.
    struct Case {
        std::string what;
        int inning, home_hits, home_runs, visitors_runs, draw;
        bool pitcher_bats;
        int draws_made;
    };
    const Case cases[] = {
        {"the manager's chance: 150 per 1000 behind in the seventh", 7, 6, 5, 3, 149, true, 1},
        {"beyond it", 7, 6, 5, 3, 150, false, 2},
        {"a no-hitter keeps the starter batting", 7, 0, 5, 3, 999, true, 1},
        {"a shutout of a starter not tiring", 9, 6, 0, 0, 999, true, 1},
        {"a two-run lead he need not be saved from: no draw", 9, 6, 1, 3, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        game->inning = static_cast<std::uint8_t>(c.inning);
        game->hits[HOME] = static_cast<std::uint8_t>(c.home_hits);
        game->runs[HOME] = static_cast<std::uint8_t>(c.home_runs);
        game->runs[VISITORS] = static_cast<std::uint8_t>(c.visitors_runs);
        draws.queue(1000, {c.draw});
        next_batter();
        EXPECT_EQ(pinch_hitter_up, c.pitcher_bats ? 0 : 1);
        EXPECT_EQ(game->current_pitcher[VISITORS] == STARTER, c.pitcher_bats);
        EXPECT_EQ(draws.count(1000), c.draws_made);
    }
}

// ---- late defensive changes ----

class DefenceTest : public PlayFixture {
  public:
    static constexpr int LEFT_FIELD = 6;
    static constexpr int LEFT_FIELD_PLACE = 5;
    static constexpr int LEFT_FIELDER = 15;

    void SetUp() override {
        PlayFixture::SetUp();
        // The home left fielder fields .833; two better gloves of equal value on the bench.
        PlayerRecord& lf = playing(HOME, LEFT_FIELDER);
        lf.putouts[0] = 100;
        lf.assists[0] = 0;
        lf.errors[0] = 20;
        bench_player(HOME, 0, FIRST_BENCH, LEFT_FIELD);
        bench_player(HOME, 1, FIRST_BENCH + 1, LEFT_FIELD);
        // A sure-handed pitcher and designated hitter on the bench are never used.
        PlayerRecord& p = bench_player(HOME, 2, FIRST_BENCH + 2, 0);
        p.errors[0] = 0;
        // The home side plays with a designated hitter (slot 18, a poor glove) in place 8.
        add_player(*home, 18, 9);
        playing(HOME, 18).errors[0] = 200;
        game->batting_order[HOME][8] = 18;
        game->batting_positions[HOME][8] = 9;
        PlayerRecord& dh = bench_player(HOME, 3, FIRST_BENCH + 3, 9);
        dh.errors[0] = 0;
    }
};

TEST_F(DefenceTest, BetterGlovesProtectALateLead) {
    struct Case {
        std::string what;
        int inning, home_runs, visitors_runs;
        bool weak_bats; // the bench fielders hit far worse
        bool change;
    };
    const Case cases[] = {
        {"eighth inning, one-run lead", 8, 3, 2, false, true},
        {"seventh inning", 7, 3, 2, false, false},
        {"tied", 8, 2, 2, false, false},
        {"a safe lead", 8, 6, 2, false, false},
        {"the glove would cost too much at the plate", 8, 3, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        game->inning = static_cast<std::uint8_t>(c.inning);
        game->runs[HOME] = static_cast<std::uint8_t>(c.home_runs);
        game->runs[VISITORS] = static_cast<std::uint8_t>(c.visitors_runs);
        if (c.weak_bats)
            for (int slot : {FIRST_BENCH, FIRST_BENCH + 1})
                set_line(playing(HOME, slot), 250, 20, 0, 5);
        late_defensive_changes();

        const int expected = c.change ? FIRST_BENCH : LEFT_FIELDER;
        EXPECT_EQ(game->batting_order[HOME][LEFT_FIELD_PLACE], expected);
        EXPECT_EQ(game->appeared[HOME][FIRST_BENCH], c.change ? 1 : 0);
        if (c.change) {
            EXPECT_EQ(game->entered_position[HOME][FIRST_BENCH], LEFT_FIELD);
            EXPECT_EQ(entry_place(game->entry[HOME][FIRST_BENCH]), LEFT_FIELD_PLACE);
        }
        EXPECT_EQ(game->appeared[HOME][FIRST_BENCH + 1], 0) << "the later equal glove stays";
        // Never the pitcher or the designated hitter.
        EXPECT_EQ(game->batting_order[HOME][8], 18);
        EXPECT_EQ(game->appeared[HOME][FIRST_BENCH + 2], 0);
        EXPECT_EQ(game->appeared[HOME][FIRST_BENCH + 3], 0);
    }
}

TEST(DefensiveValue, ByPositionFit) {
    PlayerRecord p{};
    p.position = 4;        // third base
    p.second_position = 3; // second base
    p.putouts[0] = 90;
    p.errors[0] = 10;
    p.putouts[1] = 80;
    p.errors[1] = 20;
    EXPECT_EQ(defensive_value(p, 4), 900);
    EXPECT_EQ(defensive_value(p, 3), 400);
    EXPECT_EQ(defensive_value(p, 8), 0);
}

} // namespace
