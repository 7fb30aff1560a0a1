// The computer's pitching decisions over a hand-built game: allowances, rest codes, warm-ups,
// the choice of warmers, pitching changes and the late-inning reliever.
#include "engine/pitching.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/playstate.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"

namespace {

using namespace vellamore;

constexpr std::uint8_t NONE = GAME_NO_PLAYER;
constexpr int VISITORS = 0;
constexpr int HOME = 1;
constexpr int LEFT = 0;
constexpr int RIGHT = 1;

// ---- scripted draws ----

// Hands out the scripted results in order and records the n of every draw asked for.
struct ScriptedDraws {
    std::vector<int> results;
    std::vector<std::uint32_t> asked;

    static int hook(std::uint32_t n, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        const std::size_t i = self->asked.size();
        self->asked.push_back(n);
        return i < self->results.size() ? self->results[i] : 0;
    }
};

// ---- fixture ----

// A pitcher in blocks 0 and 4. Every pitcher has the same line but his strikeouts, so the
// strikeouts against left- and right-handed batters order the rank keys.
PlayerRecord& add_pitcher(TeamRecord& team, int slot, int endurance, int throws,
                          int strikeouts_vs_left = 100, int strikeouts_vs_right = 100) {
    for (int block : {PLAYER_BLOCK_HISTORICAL, PLAYER_BLOCK_PLAYING}) {
        PlayerRecord& p = team.players[block][slot];
        set_field_text(p.last_name, "PITCHER");
        p.position = 0;
        p.endurance = static_cast<std::uint8_t>(endurance);
        set_player_throws(p, static_cast<std::uint8_t>(throws));
        p.faced[0] = p.faced[1] = 1000;
        p.strikeouts_pitched[0] = static_cast<std::uint16_t>(strikeouts_vs_left);
        p.strikeouts_pitched[1] = static_cast<std::uint16_t>(strikeouts_vs_right);
    }
    return team.players[PLAYER_BLOCK_PLAYING][slot];
}

void add_batter(TeamRecord& team, int slot, int bats) {
    for (int block : {PLAYER_BLOCK_HISTORICAL, PLAYER_BLOCK_PLAYING}) {
        PlayerRecord& p = team.players[block][slot];
        set_field_text(p.last_name, "BATTER");
        p.position = 3;
        set_player_bats(p, static_cast<std::uint8_t>(bats));
    }
}

// Two teams and a game in the top of the first: the home side fields. Each side's starter is
// slot 0 (batting ninth, no designated hitter), its batters slots 10..17; the home bullpen is
// set up by each test. Both managers keep the default leash of 50.
class PitchingTest : public ::testing::Test {
  public:
    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();
    PitchingGame g{game.get(), {visitors.get(), home.get()}};
    ScriptedDraws draws;

    GameRecord* saved_game = game_record;
    TeamRecord* saved_home = home_team;
    TeamRecord* saved_visitors = visiting_team;
    PlayerRecord* saved_pitcher = current_pitcher;

    void SetUp() override { reset(); }

    // Also called by table tests to start each case afresh.
    void reset() {
        std::memset(static_cast<void*>(game.get()), 0, sizeof(GameRecord));
        std::memset(static_cast<void*>(visitors.get()), 0, sizeof(TeamRecord));
        std::memset(static_cast<void*>(home.get()), 0, sizeof(TeamRecord));
        // The engine's own forms and the entry bookkeeping work on the game being played.
        game_record = game.get();
        home_team = home.get();
        visiting_team = visitors.get();

        GameRecord& r = *game;
        std::memset(r.relief_a, NONE, sizeof(r.relief_a));
        std::memset(r.relief_b, NONE, sizeof(r.relief_b));
        std::memset(r.closer, NONE, sizeof(r.closer));
        std::memset(r.warming_pitchers, NONE, sizeof(r.warming_pitchers));
        std::memset(r.batting_place, NONE, sizeof(r.batting_place));
        for (int side : {VISITORS, HOME}) {
            TeamRecord& team = side == HOME ? *home : *visitors;
            std::memset(team.manager_profile, MANAGER_PROFILE_DEFAULT,
                        sizeof(team.manager_profile));
            add_pitcher(team, 0, 6, RIGHT);
            for (int place = 0; place < 8; ++place) {
                add_batter(team, 10 + place, RIGHT);
                r.batting_order[side][place] = static_cast<std::uint8_t>(10 + place);
                r.batting_positions[side][place] = static_cast<std::uint8_t>(place + 1);
            }
            r.batting_order[side][8] = 0;
            r.batting_positions[side][8] = 0;
            r.current_pitcher[side] = 0;
            r.starting_pitcher[side] = 0;
            r.appeared[side][0] = 1;
            r.allowance[side] = 100;
        }
        r.inning = 1;
        r.side_at_bat = VISITORS;
        r.half_innings = 1;
        for (auto& runner : r.runners)
            runner.slot = runner.pitcher = NONE;
    }

    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        game_record = saved_game;
        home_team = saved_home;
        visiting_team = saved_visitors;
        current_pitcher = saved_pitcher;
    }

    void script(std::vector<int> results) {
        draws.results = std::move(results);
        set_random_hook(&ScriptedDraws::hook, &draws);
    }

    PlayerRecord& home_pitcher(int slot, int endurance, int throws, int k_left = 100,
                               int k_right = 100) {
        return add_pitcher(*home, slot, endurance, throws, k_left, k_right);
    }

    // The home side is fielding; its current pitcher has thrown this many pitches.
    void home_pitching(int pitches, int visitors_runs, int visitors_hits) {
        game->pitches_thrown[HOME] = static_cast<std::uint8_t>(pitches);
        game->runs[VISITORS] = static_cast<std::uint8_t>(visitors_runs);
        game->hits[VISITORS] = static_cast<std::uint8_t>(visitors_hits);
    }

    // A reliever is pitching for the home side (slot 9, already in the game).
    void home_reliever_in(int pitches) {
        home_pitcher(9, 3, RIGHT);
        game->current_pitcher[HOME] = 9;
        game->appeared[HOME][9] = 1;
        game->pitches_thrown[HOME] = static_cast<std::uint8_t>(pitches);
    }

    void warm(int i, int slot) {
        game->warming_pitchers[HOME][i] = static_cast<std::uint8_t>(slot);
    }
};

// ---- allowance and rest ----

TEST(PitchAllowance, ByEnduranceStartingRoleAndRest) {
    struct Case {
        int endurance, injury, flag, allowance;
    };
    const Case cases[] = {
        {1, 0, 1, 25}, // a starter counts endurance at least 2
        {1, 0, 0, 15}, // a reliever does not
        {6, 0, 0, 50},     {10, 0, 1, 125},
        {5, 131, 1, 25},                     // three days of rest left: endurance 2
        {2, 131, 1, 15},                     // below endurance 1 the table starts
        {10, 250, 0, 15},                    // a long rest goes below 1 before it is clamped
        {10, 128, 0, 125},                   // 128 is not a rest code
        {0, 0, 0, 15},     {200, 0, 0, 125}, // ratings outside 1..10
    };
    for (const Case& c : cases) {
        PlayerRecord p{};
        p.endurance = static_cast<std::uint8_t>(c.endurance);
        p.injury = static_cast<std::uint8_t>(c.injury);
        EXPECT_EQ(pitch_allowance(p, c.flag), c.allowance)
            << "endurance " << c.endurance << " injury " << c.injury << " flag " << c.flag;
    }
}

TEST_F(PitchingTest, EntryChargesWarmUpAsPitchesAndSetsTheAllowance) {
    home_pitcher(3, 1, RIGHT);
    game->warmup_state[HOME][3] = 6;
    enter_pitcher_counts(g, 3, HOME, 1);
    EXPECT_EQ(game->pitches_thrown[HOME], 6);
    EXPECT_EQ(game->allowance[HOME], 25);
    enter_pitcher_counts(g, 3, HOME, 0);
    EXPECT_EQ(game->allowance[HOME], 15);

    // No pitcher at all: nothing is looked up.
    enter_pitcher_counts(g, NONE, HOME, 1);
    EXPECT_EQ(game->pitches_thrown[HOME], 0);
    EXPECT_EQ(game->allowance[HOME], 0);
}

TEST_F(PitchingTest, RestCodeByPitchesAndOneDraw) {
    struct Case {
        int pitches, draw, code;
    };
    const Case cases[] = {
        {0, 249, 130},  {19, 250, 0},   {20, 499, 0},   {39, 500, 130}, {40, 499, 130},
        {59, 500, 131}, {60, 499, 131}, {79, 500, 132}, {80, 499, 132}, {99, 500, 133},
    };
    for (const Case& c : cases) {
        draws = {};
        script({c.draw});
        game->pitches_thrown[HOME] = static_cast<std::uint8_t>(c.pitches);
        EXPECT_EQ(pitcher_rest_code(g, HOME), c.code) << c.pitches << " pitches, draw " << c.draw;
        EXPECT_EQ(draws.asked, std::vector<std::uint32_t>{1000});
    }
    // From 100 pitches on the code is fixed and nothing is drawn.
    draws = {};
    script({});
    game->pitches_thrown[HOME] = 100;
    EXPECT_EQ(pitcher_rest_code(g, HOME), 133);
    EXPECT_TRUE(draws.asked.empty());
}

// ---- fatigue ----

// Allowance 100 and leash 50: the warm-up threshold K is 100 x 200 / 225 = 88, and 96 with
// K / 10 added when the opponents have not scored.
TEST_F(PitchingTest, WarmUpThresholds) {
    struct Case {
        const char* what;
        std::function<void(PitchingTest&)> set;
        bool warm;
    };
    const Case cases[] = {
        {"no pitch yet", [](PitchingTest& t) { t.home_pitching(0, 5, 5); }, false},
        {"no-hit starter, any count", [](PitchingTest& t) { t.home_pitching(255, 3, 0); }, false},
        {"shutout: K + K/10 not passed", [](PitchingTest& t) { t.home_pitching(96, 0, 4); }, false},
        {"shutout: K + K/10 passed", [](PitchingTest& t) { t.home_pitching(97, 0, 4); }, true},
        {"fielding: within 10 of K", [](PitchingTest& t) { t.home_pitching(79, 1, 4); }, true},
        {"fielding: more than 10 below K", [](PitchingTest& t) { t.home_pitching(78, 1, 4); },
         false},
        {"traffic: hits and walks above T + (8 - inning) / 3",
         [](PitchingTest& t) {
             t.home_pitching(30, 1, 4);
             t.game->half_hits = 2;
             t.game->half_walks = 3; // 5 > 2 + 7 / 3
         },
         true},
        {"traffic at the limit",
         [](PitchingTest& t) {
             t.home_pitching(30, 1, 4);
             t.game->half_hits = 4; // 4 = 2 + 7 / 3
         },
         false},
        {"starter: runs above 2T + 1",
         [](PitchingTest& t) {
             t.home_pitching(30, 6, 6);
             t.game->box[HOME].runs_allowed[0] = 6;
         },
         true},
        {"starter: runs at 2T + 1",
         [](PitchingTest& t) {
             t.home_pitching(30, 5, 6);
             t.game->box[HOME].runs_allowed[0] = 5;
         },
         false},
        {"reliever: runs above T + 1",
         [](PitchingTest& t) {
             t.home_reliever_in(5);
             t.game->runs[VISITORS] = 4;
             t.game->box[HOME].runs_allowed[9] = 4;
         },
         true},
        {"ninth, lead of 3, reliever pitching",
         [](PitchingTest& t) {
             t.home_reliever_in(5);
             t.game->inning = 9;
             t.game->runs[VISITORS] = 1;
             t.game->runs[HOME] = 4;
         },
         true},
        {"ninth, lead of 4",
         [](PitchingTest& t) {
             t.home_reliever_in(5);
             t.game->inning = 9;
             t.game->runs[VISITORS] = 1;
             t.game->runs[HOME] = 5;
         },
         false},
        {"ninth, late reliever already called",
         [](PitchingTest& t) {
             t.home_reliever_in(5);
             t.game->inning = 9;
             t.game->runs[VISITORS] = 1;
             t.game->runs[HOME] = 2;
             t.game->late_reliever_used[HOME] = 1;
         },
         false},
    };
    for (const Case& c : cases) {
        reset();
        c.set(*this);
        EXPECT_EQ(should_warm_relievers(g, HOME), c.warm) << c.what;
    }
}

TEST_F(PitchingTest, AtBatAndAfterTheHalfOnlyCountAndRunsMatter) {
    // Within 10 of K and a busy half-inning count only for the side in the field.
    home_pitching(85, 1, 4);
    game->half_hits = 9;
    EXPECT_TRUE(should_warm_relievers(g, HOME));
    EXPECT_FALSE(keep_warming_after_half(g, HOME));
    game->side_at_bat = HOME;
    EXPECT_FALSE(should_warm_relievers(g, HOME));

    home_pitching(89, 1, 4);
    EXPECT_TRUE(keep_warming_after_half(g, HOME));
    home_pitching(96, 0, 4);
    EXPECT_FALSE(keep_warming_after_half(g, HOME));
}

TEST_F(PitchingTest, LeashMovesTheThresholds) {
    home_pitching(95, 1, 4);
    home->manager_profile[PROFILE_LEAVE_OR_YANK] = 100; // K = 100 x 250 / 225 = 111
    EXPECT_FALSE(should_warm_relievers(g, HOME));
    home->manager_profile[PROFILE_LEAVE_OR_YANK] = 0; // K = 66
    EXPECT_TRUE(should_warm_relievers(g, HOME));
    // The visitors' manager has no say over the home pitcher.
    home->manager_profile[PROFILE_LEAVE_OR_YANK] = 100;
    visitors->manager_profile[PROFILE_LEAVE_OR_YANK] = 0;
    EXPECT_FALSE(should_warm_relievers(g, HOME));
}

TEST_F(PitchingTest, StarterTiredLate) {
    // K' = 100 x 200 / 250 = 80.
    home_pitching(88, 0, 3);
    EXPECT_FALSE(starter_tired_late(g, HOME));
    home_pitching(89, 0, 3);
    EXPECT_TRUE(starter_tired_late(g, HOME));
    home_pitching(80, 2, 3);
    EXPECT_FALSE(starter_tired_late(g, HOME));
    home_pitching(81, 2, 3);
    EXPECT_TRUE(starter_tired_late(g, HOME));
    home_pitching(10, 6, 9);
    game->box[HOME].runs_allowed[0] = 6;
    EXPECT_TRUE(starter_tired_late(g, HOME));
}

TEST_F(PitchingTest, ScoreTests) {
    game->inning = 7;
    game->runs[HOME] = 3;
    game->runs[VISITORS] = 1;
    EXPECT_FALSE(lead_is_safe(g, HOME)); // 2 + 7 - 6 = 3
    game->inning = 8;
    EXPECT_TRUE(lead_is_safe(g, HOME));
    EXPECT_FALSE(lead_is_safe(g, VISITORS));
    EXPECT_TRUE(game_margin_safe(g));
    EXPECT_TRUE(side_trails(g, VISITORS));
    EXPECT_FALSE(side_trails(g, HOME));
}

// ---- warm-ups ----

TEST_F(PitchingTest, NoWarmUpAgainstANoHitStarter) {
    home_pitcher(1, 6, RIGHT);
    game->relief_a[HOME][0] = 1;
    home_pitching(200, 0, 0);
    for (int batter = 0; batter < 5; ++batter) {
        manage_pitching_during_half(g);
        advance_warmups(g);
    }
    EXPECT_EQ(game->warming_pitchers[HOME][0], NONE);
    EXPECT_EQ(game->warming_pitchers[HOME][1], NONE);
    EXPECT_EQ(game->current_pitcher[HOME], 0);

    // The first hit ends the protection.
    game->hits[VISITORS] = 1;
    manage_pitching_during_half(g);
    EXPECT_EQ(game->warming_pitchers[HOME][1], 1);
}

TEST_F(PitchingTest, WarmersByHandWhateverTheirOrder) {
    struct Case {
        const char* what;
        int first_throws, first_k, second_throws, second_k;
        std::uint8_t place0, place1;
    };
    const Case cases[] = {
        {"better left-hander first", LEFT, 300, LEFT, 100, 1, 2},
        {"better left-hander second", LEFT, 100, LEFT, 300, 2, 1},
        {"better right-hander second", RIGHT, 100, RIGHT, 300, 1, 2},
        {"one of each hand", RIGHT, 300, LEFT, 100, 2, 1},
    };
    for (const Case& c : cases) {
        reset();
        home_pitcher(1, 6, c.first_throws, c.first_k, c.first_k);
        home_pitcher(2, 6, c.second_throws, c.second_k, c.second_k);
        game->relief_a[HOME][0] = 1;
        game->relief_a[HOME][1] = 2;
        EXPECT_EQ(start_warming_relievers(g, HOME, 1), 1) << c.what;
        EXPECT_EQ(game->warming_pitchers[HOME][0], c.place0) << c.what;
        EXPECT_EQ(game->warming_pitchers[HOME][1], c.place1) << c.what;
    }
}

TEST_F(PitchingTest, WhichListWarmsUp) {
    // Long men (endurance counts) early, short men from the seventh; the closer stands in for
    // missing short men from the eighth, rested or not.
    home_pitcher(1, 9, RIGHT, 100, 100); // long man: endurance lifts his key
    home_pitcher(2, 2, RIGHT, 300, 300); // short man
    home_pitcher(3, 2, LEFT, 500, 500);  // closer
    game->relief_a[HOME][0] = 1;
    game->closer[HOME] = 3;

    game->inning = 6;
    game->relief_b[HOME][0] = 2;
    start_warming_relievers(g, HOME, 1);
    EXPECT_EQ(game->warming_pitchers[HOME][1], 1);
    sit_down_warmers(g, HOME);

    game->inning = 7;
    start_warming_relievers(g, HOME, 1);
    EXPECT_EQ(game->warming_pitchers[HOME][1], 2);
    EXPECT_EQ(game->warming_pitchers[HOME][0], NONE);
    sit_down_warmers(g, HOME);

    game->inning = 8;
    game->relief_b[HOME][0] = NONE;
    home->players[PLAYER_BLOCK_HISTORICAL][3].injury = 131; // the closer is resting
    start_warming_relievers(g, HOME, 1);
    EXPECT_EQ(game->warming_pitchers[HOME][0], 3);
    EXPECT_EQ(game->warming_pitchers[HOME][1], NONE);
}

TEST_F(PitchingTest, NobodyToWarmUp) {
    home_pitcher(1, 6, RIGHT);
    home_pitcher(2, 6, RIGHT);
    home_pitcher(3, 6, RIGHT);
    game->relief_a[HOME][0] = 1;
    game->relief_b[HOME][0] = 2;
    game->closer[HOME] = 3;
    game->appeared[HOME][1] = 1;                            // used already
    home->players[PLAYER_BLOCK_HISTORICAL][2].injury = 128; // resting
    home->players[PLAYER_BLOCK_HISTORICAL][3].injury = 133;
    EXPECT_EQ(start_warming_relievers(g, HOME, 0), NO_RELIEVER);
    EXPECT_EQ(start_warming_relievers(g, HOME, 1), NO_RELIEVER);
    EXPECT_EQ(game->warming_pitchers[HOME][0], NONE);
    EXPECT_EQ(game->warming_pitchers[HOME][1], NONE);
    EXPECT_EQ(count_available_relievers(g, HOME), 2); // resting arms still count

    // A tired pitcher stays in.
    home_pitching(250, 8, 12);
    manage_pitching_during_half(g);
    change_pitcher(g, HOME);
    EXPECT_EQ(game->current_pitcher[HOME], 0);
}

TEST_F(PitchingTest, WarmUpReadinessAndItsMemory) {
    home_pitcher(1, 4, RIGHT); // needs 4 batters
    warm(1, 1);
    for (int batter = 0; batter < 3; ++batter)
        advance_warmups(g);
    EXPECT_FALSE(warmer_ready(g, HOME, 1));
    advance_warmups(g);
    EXPECT_TRUE(warmer_ready(g, HOME, 1));
    EXPECT_FALSE(warmer_ready(g, HOME, 0));
    advance_warmups(g);
    advance_warmups(g);
    sit_down_warmers(g, HOME); // warmed up for 6 batters
    EXPECT_EQ(game->warmup_state[HOME][1], 6);
    EXPECT_EQ(game->warming_pitchers[HOME][1], NONE);
    EXPECT_EQ(game->warmup_counts[HOME][1], 0);

    // Warmed before, he is ready at once (4 - 6 / 2 = 1 batter) and over-warm sooner.
    warm(1, 1);
    advance_warmups(g);
    EXPECT_TRUE(warmer_ready(g, HOME, 1));
    for (int batter = 0; batter < 8; ++batter)
        advance_warmups(g);
    EXPECT_FALSE(warmer_overwarmed(g, HOME, 1)); // 9 = 1 + 8
    sit_down_overwarmed(g, HOME);
    EXPECT_EQ(game->warming_pitchers[HOME][1], 1);
    advance_warmups(g);
    EXPECT_TRUE(warmer_overwarmed(g, HOME, 1));
    sit_down_overwarmed(g, HOME);
    EXPECT_EQ(game->warming_pitchers[HOME][1], NONE);
    EXPECT_EQ(game->warmup_state[HOME][1], 16);

    // Entering later, he starts with his warm-up counted as pitches.
    enter_pitcher_counts(g, 1, HOME, 0);
    EXPECT_EQ(game->pitches_thrown[HOME], 16);
}

TEST(WarmUpNeed, ByEndurance) {
    const int need[] = {5, 2, 2, 3, 4, 4, 4, 5, 5, 5, 5};
    for (int endurance = 0; endurance <= 10; ++endurance)
        EXPECT_EQ(warmup_need(endurance), need[endurance]) << endurance;
}

TEST_F(PitchingTest, CountersStopAt255) {
    home_pitcher(1, 4, RIGHT);
    warm(0, 1);
    game->warmup_counts[HOME][0] = 255;
    advance_warmups(g);
    EXPECT_EQ(game->warmup_counts[HOME][0], 255);
    game->warmup_state[HOME][1] = 250;
    sit_down_warmers(g, HOME);
    EXPECT_EQ(game->warmup_state[HOME][1], 255);
    enter_pitcher_counts(g, 1, HOME, 0);
    EXPECT_EQ(game->pitches_thrown[HOME], 255);
}

// ---- pitching changes ----

TEST_F(PitchingTest, ChangeBringsTheRelieverIn) {
    home_pitcher(1, 4, RIGHT);
    home_pitcher(2, 4, RIGHT);
    game->relief_a[HOME][0] = 1;
    game->relief_a[HOME][1] = 2;
    game->warmup_state[HOME][1] = 4;
    warm(1, 1);
    game->warmup_counts[HOME][1] = 4;
    home_pitching(110, 3, 8);
    game->half_runs = 2;
    game->half_hits = 3;
    game->half_walks = 1;
    game->half_errors = 1;
    game->runs[HOME] = 5; // the home side leads by 2
    script({600});
    current_pitcher = &home->players[PLAYER_BLOCK_PLAYING][0];

    change_pitcher(g, HOME);

    EXPECT_EQ(draws.asked, std::vector<std::uint32_t>{}) << "110 pitches: rest code without a draw";
    EXPECT_EQ(home->players[PLAYER_BLOCK_PLAYING][0].injury, 133);
    EXPECT_EQ(game->current_pitcher[HOME], 1);
    EXPECT_EQ(game->batting_order[HOME][8], 1);
    EXPECT_EQ(game->appeared[HOME][1], 1);
    EXPECT_NE(game->entry[HOME][1], 0);
    // He pitches to the rest of this half-inning's batters.
    EXPECT_EQ(current_pitcher, &home->players[PLAYER_BLOCK_PLAYING][1]);
    EXPECT_EQ(game->pitches_thrown[HOME], 4); // his earlier warm-up
    EXPECT_EQ(game->allowance[HOME], 35);
    EXPECT_EQ(game->save_situation[HOME], 1);
    EXPECT_EQ(game->warming_pitchers[HOME][1], NONE);
    EXPECT_EQ(game->warmup_state[HOME][1], 8); // his warm-up today was kept as well
    EXPECT_EQ(game->half_runs, 0);
    EXPECT_EQ(game->half_hits, 0);
    EXPECT_EQ(game->half_walks, 0);
    EXPECT_EQ(game->half_errors, 1);
}

TEST_F(PitchingTest, RestCodeOfThePitcherTakenOut) {
    struct Case {
        int injury_before, pitches, draw, injury_after;
    };
    const Case cases[] = {
        {0, 10, 100, 130},   // healthy: the code itself
        {0, 10, 900, 0},     // a short outing may need no rest
        {131, 70, 700, 135}, // resting already: the days are added
        {4, 50, 100, 6},     // hurt: the days are added to the injury
        {250, 100, 0, 255},  // stops at 255
    };
    for (const Case& c : cases) {
        reset();
        draws = {};
        home_pitcher(1, 4, RIGHT);
        game->relief_a[HOME][0] = 1;
        warm(0, 1);
        home->players[PLAYER_BLOCK_PLAYING][0].injury = static_cast<std::uint8_t>(c.injury_before);
        game->pitches_thrown[HOME] = static_cast<std::uint8_t>(c.pitches);
        script({c.draw});
        change_pitcher(g, HOME);
        EXPECT_EQ(game->current_pitcher[HOME], 1);
        EXPECT_EQ(home->players[PLAYER_BLOCK_PLAYING][0].injury, c.injury_after)
            << "injury " << c.injury_before << ", " << c.pitches << " pitches";
    }
}

TEST_F(PitchingTest, LastRelieverWaitsInADecidedGame) {
    home_pitcher(1, 4, RIGHT);
    game->relief_b[HOME][0] = 1;
    warm(1, 1);
    game->inning = 8;
    game->runs[HOME] = 6; // lead of 6 in the eighth: safe
    script({0, 0});
    game->pitches_thrown[HOME] = 76; // 76 x 13 < 100 x 10
    change_pitcher(g, HOME);
    EXPECT_EQ(game->current_pitcher[HOME], 0);
    EXPECT_TRUE(draws.asked.empty());

    game->pitches_thrown[HOME] = 77;
    change_pitcher(g, HOME);
    EXPECT_EQ(game->current_pitcher[HOME], 1);

    // A tie late holds the last arm back too; a close game does not.
    reset();
    home_pitcher(1, 4, RIGHT);
    game->relief_b[HOME][0] = 1;
    warm(1, 1);
    game->pitches_thrown[HOME] = 40;
    game->inning = 8;
    change_pitcher(g, HOME);
    EXPECT_EQ(game->current_pitcher[HOME], 0);
    game->runs[HOME] = 1;
    change_pitcher(g, HOME);
    EXPECT_EQ(game->current_pitcher[HOME], 1);
}

TEST_F(PitchingTest, LateChangeFacesTheNextBattersHand) {
    home_pitcher(1, 4, LEFT, 400, 100);  // tough on left-handed batters
    home_pitcher(2, 4, RIGHT, 250, 300); // better overall
    game->relief_b[HOME][0] = 1;
    game->relief_b[HOME][1] = 2;
    struct Case {
        int inning, bats, incoming;
    };
    const Case cases[] = {
        {6, LEFT, 2}, // early: the better pitcher overall
        {7, LEFT, 1}, // late: against the batter's hand
        {7, RIGHT, 2},
        {7, 2, 2}, // a switch-hitter counts as right-handed
    };
    for (const Case& c : cases) {
        game->current_pitcher[HOME] = 0;
        game->appeared[HOME][1] = game->appeared[HOME][2] = 0;
        warm(0, 1);
        warm(1, 2);
        game->inning = static_cast<std::uint8_t>(c.inning);
        game->batting_place[VISITORS] = 4;
        set_player_bats(visitors->players[PLAYER_BLOCK_PLAYING][14],
                        static_cast<std::uint8_t>(c.bats));
        change_pitcher(g, HOME);
        EXPECT_EQ(game->current_pitcher[HOME], c.incoming)
            << "inning " << c.inning << ", bats " << c.bats;
    }

    // Equal keys: the pitcher in place 1 comes in.
    reset();
    home_pitcher(1, 4, LEFT);
    home_pitcher(2, 4, RIGHT);
    game->relief_b[HOME][0] = 1;
    game->relief_b[HOME][1] = 2;
    warm(0, 2);
    warm(1, 1);
    change_pitcher(g, HOME);
    EXPECT_EQ(game->current_pitcher[HOME], 1);
}

TEST_F(PitchingTest, SaveSituationOfTheIncomingReliever) {
    struct Case {
        int home_runs, visitors_runs, runners, fielding, before, after;
    };
    const Case cases[] = {
        {4, 1, 0, 1, 0, 1}, // lead of 3
        {6, 1, 0, 1, 1, 0}, // lead of 5, bases empty
        {6, 1, 3, 1, 0, 1}, // lead of 5, tying run on deck
        {6, 1, 0, 0, 1, 1}, // lead of 5 while batting: unchanged
        {1, 1, 0, 0, 1, 0}, // no lead
    };
    for (const Case& c : cases) {
        reset();
        home_pitcher(1, 4, RIGHT);
        game->relief_a[HOME][0] = 1;
        game->relief_a[HOME][1] = 1;
        warm(0, 1);
        game->runs[HOME] = static_cast<std::uint8_t>(c.home_runs);
        game->runs[VISITORS] = static_cast<std::uint8_t>(c.visitors_runs);
        for (int base = 1; base <= c.runners; ++base)
            game->runners[base].slot = 11;
        game->side_at_bat = c.fielding ? VISITORS : HOME;
        game->save_situation[HOME] = static_cast<std::uint8_t>(c.before);
        game->pitches_thrown[HOME] = 120;
        change_pitcher(g, HOME);
        EXPECT_EQ(game->save_situation[HOME], c.after)
            << c.home_runs << "-" << c.visitors_runs << ", " << c.runners << " on";
    }
}

TEST_F(PitchingTest, ChangeDuringTheHalf) {
    // With a warmer ready: a pitch count above M = 100 x 200 / 200, a busy inning with runs
    // before the ninth, or two base-runners or M pitches from the ninth.
    struct Case {
        const char* what;
        int inning, pitches, traffic, runs;
        bool change;
    };
    const Case cases[] = {
        {"past M", 5, 101, 0, 0, true},
        {"at M", 5, 100, 0, 0, false},
        {"traffic and runs above T", 5, 30, 3, 3, true},
        {"traffic without the runs", 5, 30, 3, 2, false},
        {"ninth: at M", 9, 100, 0, 0, true},
        {"ninth: two on", 9, 30, 2, 0, true},
        {"ninth: one on", 9, 30, 1, 0, false},
    };
    for (const Case& c : cases) {
        reset();
        home_pitcher(1, 4, RIGHT);
        home_pitcher(2, 4, RIGHT);
        game->relief_a[HOME][0] = 1;
        game->relief_a[HOME][1] = 2;
        warm(1, 1);
        game->warmup_counts[HOME][1] = 4;
        game->inning = static_cast<std::uint8_t>(c.inning);
        game->runs[HOME] = 9; // a lead of 9: no late-inning rules
        home_pitching(c.pitches, c.runs, 5);
        game->box[HOME].runs_allowed[0] = static_cast<std::uint8_t>(c.runs);
        game->half_hits = static_cast<std::uint8_t>(c.traffic);
        script({0});
        manage_pitching_during_half(g);
        EXPECT_EQ(game->current_pitcher[HOME] == 1, c.change) << c.what;
    }
}

// ---- the late-inning reliever ----

TEST_F(PitchingTest, CloserComesInForTheNinth) {
    home_pitcher(1, 6, RIGHT);
    home_pitcher(2, 2, RIGHT);
    home_pitcher(3, 1, LEFT); // the closer
    game->relief_a[HOME][0] = 1;
    game->relief_b[HOME][0] = 2;
    game->closer[HOME] = 3;
    home_reliever_in(20);
    warm(1, 2); // a short man was warming
    game->warmup_counts[HOME][1] = 1;
    game->inning = 9;
    game->runs[HOME] = 3;
    game->runs[VISITORS] = 1;
    script({100});

    manage_pitching_before_half(g);

    EXPECT_EQ(game->current_pitcher[HOME], 3);
    EXPECT_EQ(game->late_reliever_used[HOME], 1);
    EXPECT_EQ(game->save_situation[HOME], 1);
    EXPECT_EQ(game->allowance[HOME], 15);
    EXPECT_EQ(home->players[PLAYER_BLOCK_PLAYING][9].injury, 0); // 20 pitches, draw 100 of 1000
    EXPECT_EQ(game->warming_pitchers[HOME][0], NONE);
    EXPECT_EQ(game->warming_pitchers[HOME][1], NONE);
    EXPECT_EQ(game->warmup_state[HOME][2], 0); // the short man sat down before he was ready
    EXPECT_EQ(draws.asked, std::vector<std::uint32_t>{1000});

    // Once per game: in the tenth the closer stays however the game stands.
    game->inning = 10;
    game->pitches_thrown[HOME] = 30;
    manage_pitching_before_half(g);
    EXPECT_EQ(game->current_pitcher[HOME], 3);
}

TEST_F(PitchingTest, LateRelieverOnlyForATiredStarterOrAReliever) {
    home_pitcher(3, 1, LEFT);
    game->closer[HOME] = 3;
    game->inning = 9;
    game->runs[HOME] = 2;
    game->runs[VISITORS] = 1;
    home_pitching(60, 1, 3); // K' = 80: the starter is not tired
    manage_pitching_before_half(g);
    EXPECT_EQ(game->current_pitcher[HOME], 0);
    EXPECT_EQ(game->late_reliever_used[HOME], 0);

    script({0});
    home_pitching(81, 1, 3);
    manage_pitching_before_half(g);
    EXPECT_EQ(game->current_pitcher[HOME], 3);

    // A tie protects only the home side, and a lead of 4 needs no closer.
    reset();
    home_pitcher(2, 2, RIGHT);
    home_pitcher(3, 1, LEFT);
    game->relief_b[HOME][0] = 2;
    game->closer[HOME] = 3;
    game->inning = 9;
    home_reliever_in(10);
    game->runs[HOME] = 5;
    game->runs[VISITORS] = 1;
    manage_pitching_before_half(g);
    EXPECT_EQ(game->current_pitcher[HOME], 9);
    game->runs[HOME] = 1;
    script({0});
    manage_pitching_before_half(g);
    EXPECT_EQ(game->current_pitcher[HOME], 3);
}

} // namespace
