// The plate-appearance outcome model and the league norms, over a hand-built game, universe
// and players.
#include "engine/outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/universe.h"

namespace vellamore {
namespace {

// The league norm per 10000 used by most tests: singles, doubles, triples, home runs, walks,
// strikeouts, (home runs), 10000.
constexpr int NORM[8] = {1500, 450, 50, 300, 900, 1700, 300, 10000};
// The per-1000 rates of a player exactly at that norm.
constexpr int AT_NORM[7] = {150, 45, 5, 30, 90, 170, 30};

constexpr int RIGHT = 1;
constexpr int LEFT = 0;

// Counts of one split: 10000 plate appearances at the norm.
void set_norm_batting(PlayerRecord& p) {
    for (int k = 0; k < 2; ++k) {
        p.at_bats[k] = 9100;
        p.hits[k] = 2300;
        p.doubles[k] = 450;
        p.triples[k] = 50;
        p.home_runs[k] = 300;
        p.walks[k] = 900;
        p.strikeouts[k] = 1700;
    }
}

PlayerRecord norm_batter(int bats = RIGHT) {
    PlayerRecord p{};
    set_field_text(p.last_name, "BATTER");
    p.position = 8;
    set_player_bats(p, static_cast<std::uint8_t>(bats));
    set_player_throws(p, RIGHT);
    set_norm_batting(p);
    p.late_close = 7;
    p.scoring_position = 7;
    p.streak_day_night = 0x77;
    p.home_away_turf_grass = 0x77;
    return p;
}

PlayerRecord norm_pitcher(int throws = RIGHT) {
    PlayerRecord p{};
    set_field_text(p.last_name, "PITCHER");
    p.position = 0;
    set_player_throws(p, static_cast<std::uint8_t>(throws));
    set_player_bats(p, RIGHT);
    for (int k = 0; k < 2; ++k) {
        p.faced[k] = 10000;
        p.hits_allowed[k] = 2300;
        p.doubles_allowed[k] = 450;
        p.triples_allowed[k] = 50;
        p.home_runs_allowed[k] = 300;
        p.walks_allowed[k] = 900;
        p.strikeouts_pitched[k] = 1700;
    }
    p.pit_late_close_scoring_position = 0x77;
    p.pit_streak_day_night = 0x77;
    p.pit_home_away_turf_grass = 0x77;
    return p;
}

// A pitcher who has faced nobody: his rate block is 2.0 in every outcome, so the thresholds
// are twice the batter's own rates.
PlayerRecord unknown_pitcher() {
    PlayerRecord p = norm_pitcher();
    std::memset(p.faced, 0, sizeof p.faced);
    return p;
}

std::array<int, 7> rates_of(const OutcomeThresholds& cum) {
    std::array<int, 7> r{};
    for (int i = 0; i < 7; ++i) r[i] = cum[i] - (i == 0 ? 0 : cum[i - 1]);
    return r;
}

class OutcomeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_field_text(universe->directory, "ALPHA");
        set_current_universe(universe.get());
        for (auto& league : universe->leagues)
            for (int ph = 0; ph < 2; ++ph)
                for (int bh = 0; bh < 2; ++bh)
                    for (int i = 0; i < 8; ++i) league.norms[ph][bh][i] = NORM[i];
        game->inning = 1;
        game->side_at_bat = 0; // visitors bat, the home pitcher is in the field
        game->day = 70;        // June
        game->night_game = 1;
        game_record = game.get();
        set_game_leagues();
    }
    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        game_record = nullptr;
        home_league = nullptr;
        visiting_league = nullptr;
        set_current_universe(nullptr);
    }

    // The thresholds the model makes for this batter and pitcher in the current game state.
    OutcomeThresholds thresholds(const PlayerRecord& batter, const PlayerRecord& pitcher) {
        const int f = 1 - game->side_at_bat;
        const int s = batting_side_against(batter, player_throws(pitcher));
        pitcher_outcome_rates(pitcher, f, s);
        apply_pitcher_fatigue();
        OutcomeThresholds cum{};
        batter_outcome_rates(batter, pitcher, cum);
        return cum;
    }

    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
};

// ---- at the norm ----

TEST_F(OutcomeTest, PitcherAtTheNormLeavesTheBatterHisRatesButForTheHomeField) {
    struct Case {
        const char* what;
        int side_at_bat;
        double hits_and_walks; // the home-field factor on everything but strikeouts
        double strikeouts;
    };
    const Case cases[] = {
        {"home pitcher", 0, 0.98, 1.02},
        {"visiting pitcher", 1, 1.02, 0.98},
    };
    for (const Case& c : cases) {
        game->side_at_bat = static_cast<std::uint8_t>(c.side_at_bat);
        const auto r = rates_of(thresholds(norm_batter(), norm_pitcher()));
        for (int i = 0; i < 7; ++i) {
            const double factor = i == OUTCOME_STRIKEOUT ? c.strikeouts : c.hits_and_walks;
            EXPECT_NEAR(r[i], AT_NORM[i] * factor, 1.0) << c.what << ", outcome " << i;
        }
        // The deep fly out is measured with the home runs.
        EXPECT_EQ(r[OUTCOME_FLY_OUT], r[OUTCOME_HOME_RUN]) << c.what;
    }
}

TEST_F(OutcomeTest, DrawOfZeroGivesASingleAndOf999AnOutUnlessAThresholdReachesIt) {
    struct Draw {
        int answer;
    } draw{};
    set_random_hook([](std::uint32_t, void* c) { return static_cast<Draw*>(c)->answer; }, &draw);

    draw.answer = 0;
    EXPECT_EQ(plate_appearance_outcome(norm_batter(), norm_pitcher()), OUTCOME_SINGLE);
    draw.answer = 999;
    EXPECT_EQ(plate_appearance_outcome(norm_batter(), norm_pitcher()), OUTCOME_OTHER_OUT);

    // A batter who walks every time against a pitcher who faced nobody: the walk threshold
    // passes 1000, so even 999 is a walk.
    PlayerRecord walker = norm_batter();
    for (int k = 0; k < 2; ++k) {
        walker.at_bats[k] = 0;
        walker.hits[k] = walker.doubles[k] = walker.triples[k] = walker.home_runs[k] = 0;
        walker.strikeouts[k] = 0;
        walker.walks[k] = 500;
    }
    EXPECT_EQ(plate_appearance_outcome(walker, unknown_pitcher()), OUTCOME_WALK);
}

// ---- draws ----

struct DrawLog {
    std::vector<std::uint32_t> asked;
    bool rates_untouched_at_first_draw = false;
    static int hook(std::uint32_t n, void* context) {
        auto& log = *static_cast<DrawLog*>(context);
        if (log.asked.empty())
            log.rates_untouched_at_first_draw = game_record->pitcher_rates[1][1][0] == 12345;
        log.asked.push_back(n);
        return static_cast<int>(n / 2);
    }
};

TEST_F(OutcomeTest, APlateAppearanceMakesOneDrawOfAThousandBeforeAnyRate) {
    game->pitcher_rates[1][1][0] = 12345;
    universe->head_to_head = 1;
    universe->stats_option = 1;
    PlayerRecord batter = norm_batter();
    PlayerRecord pitcher = norm_pitcher();
    batter.rating_mode = 1;
    pitcher.rating_mode = 1;
    game->pitches_thrown[1] = 120;
    game->allowance[1] = 90;

    DrawLog log;
    set_random_hook(&DrawLog::hook, &log);
    plate_appearance_outcome(batter, pitcher);
    EXPECT_EQ(log.asked, std::vector<std::uint32_t>{1000});
    EXPECT_TRUE(log.rates_untouched_at_first_draw);
    EXPECT_NE(game->pitcher_rates[1][1][0], 12345);
}

// The frequencies of many plate appearances between identical players of a league whose
// norms were built from them match the thresholds the model computes for them.
TEST_F(OutcomeTest, OutcomeFrequenciesMatchTheThresholds) {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < 20; ++slot)
        team->players[PLAYER_BLOCK_PLAYING][slot] = slot < 10 ? norm_pitcher() : norm_batter();
    clear_league_totals();
    add_team_to_league_totals(*team);
    store_league_norms(universe->leagues[0]);

    const PlayerRecord batter = norm_batter();
    const PlayerRecord pitcher = norm_pitcher();
    const OutcomeThresholds cum = thresholds(batter, pitcher);

    set_random_seed(4321);
    constexpr int N = 200000;
    std::array<int, OUTCOMES> seen{};
    for (int n = 0; n < N; ++n) ++seen[plate_appearance_outcome(batter, pitcher)];

    // Draws 0..999: outcome i takes the draws from the previous threshold (exclusive) up to
    // its own (inclusive); the other out takes the rest.
    int previous = -1;
    for (int i = 0; i < OUTCOMES; ++i) {
        const int upto = i < 7 ? std::clamp(cum[i], -1, 999) : 999;
        const double p = (upto - previous) / 1000.0;
        previous = std::max(previous, upto);
        const double sigma = std::sqrt(N * p * (1 - p));
        EXPECT_NEAR(seen[i], N * p, 4 * sigma + 1) << "outcome " << i;
    }
}

// ---- fatigue ----

TEST_F(OutcomeTest, FatigueStartsAtThreePitchesOverTheAllowance) {
    struct Case {
        int over;
        int single, dbl, triple, strikeout;
    };
    const Case cases[] = {
        {-10, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 1, 0, 0, -1}, {12, 4, 2, 1, -4},
    };
    for (const Case& c : cases) {
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 7; ++i) game->pitcher_rates[1][s][i] = 1000;
        game->allowance[1] = 50;
        game->pitches_thrown[1] = static_cast<std::uint8_t>(50 + c.over);
        apply_pitcher_fatigue();
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(game->pitcher_rates[1][s][0], 1000 + c.single) << c.over;
            EXPECT_EQ(game->pitcher_rates[1][s][4], 1000 + c.single) << c.over;
            EXPECT_EQ(game->pitcher_rates[1][s][1], 1000 + c.dbl) << c.over;
            EXPECT_EQ(game->pitcher_rates[1][s][3], 1000 + c.dbl) << c.over;
            EXPECT_EQ(game->pitcher_rates[1][s][6], 1000 + c.dbl) << c.over;
            EXPECT_EQ(game->pitcher_rates[1][s][2], 1000 + c.triple) << c.over;
            EXPECT_EQ(game->pitcher_rates[1][s][5], 1000 + c.strikeout) << c.over;
        }
    }
    // Strikeouts never fall below 1; the block of the batting side's pitcher is left alone.
    game->pitcher_rates[1][0][5] = 20;
    game->pitcher_rates[0][0][0] = 777;
    game->pitches_thrown[1] = 200;
    apply_pitcher_fatigue();
    EXPECT_EQ(game->pitcher_rates[1][0][5], 1);
    EXPECT_EQ(game->pitcher_rates[0][0][0], 777);
}

// ---- the pitcher's rate block ----

TEST_F(OutcomeTest, PitcherRateBlockLimits) {
    // Nobody faced on that side: 2.0 everywhere.
    pitcher_outcome_rates(unknown_pitcher(), 1, RIGHT);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(game->pitcher_rates[1][RIGHT][i], 2000) << i;

    // No triples allowed: the floor of 50. A triple rate far above a tiny norm: the ceiling.
    PlayerRecord pitcher = norm_pitcher();
    pitcher.triples_allowed[RIGHT] = 0;
    pitcher_outcome_rates(pitcher, 1, RIGHT);
    EXPECT_EQ(game->pitcher_rates[1][RIGHT][OUTCOME_TRIPLE], 50);

    pitcher.triples_allowed[RIGHT] = 2000;
    universe->leagues[0].norms[RIGHT][RIGHT][OUTCOME_TRIPLE] = 1;
    pitcher_outcome_rates(pitcher, 1, RIGHT);
    EXPECT_EQ(game->pitcher_rates[1][RIGHT][OUTCOME_TRIPLE], 65535);
}

TEST_F(OutcomeTest, PitcherIsMeasuredAgainstTheNormsOfTheLeagueInTheField) {
    // The home team is of the second league; the visitors bat, so the home pitcher's norms
    // come from the second league, and a doubled norm halves his relative rate.
    game->home_code = make_team_code(1, 3);
    game->visiting_code = make_team_code(0, 2);
    set_game_leagues();
    universe->leagues[1].norms[RIGHT][RIGHT][OUTCOME_SINGLE] = 3000;
    pitcher_outcome_rates(norm_pitcher(), 1, RIGHT);
    EXPECT_NEAR(game->pitcher_rates[1][RIGHT][OUTCOME_SINGLE], 490, 1);
    game->side_at_bat = 1;
    pitcher_outcome_rates(norm_pitcher(), 0, RIGHT);
    EXPECT_NEAR(game->pitcher_rates[0][RIGHT][OUTCOME_SINGLE], 1020, 1);
}

// ---- the batter ----

TEST_F(OutcomeTest, HeadToHeadPullsTheBatterTowardHisRecordWithinHalfAndOneAndAHalf) {
    universe->head_to_head = 1;
    game->batting_place[0] = 4;
    struct Case {
        const char* what;
        int plate_appearances;
        int singles;
        double factor; // on the single rate
    };
    const Case cases[] = {
        {"four plate appearances count for nothing", 4, 4, 1.0},
        {"far above his rate: at most one and a half", 2000, 800, 1.5},
        {"far below: at least a half", 2000, 0, 0.5},
    };
    for (const Case& c : cases) {
        HeadToHeadLineEntry line{};
        line.hits = static_cast<std::uint16_t>(c.singles + 10);
        line.doubles = 10;
        line.plate_appearances = static_cast<std::uint16_t>(c.plate_appearances);
        game->head_to_head[0][4] = line;
        const auto r = rates_of(thresholds(norm_batter(), unknown_pitcher()));
        EXPECT_NEAR(r[OUTCOME_SINGLE], 2 * AT_NORM[0] * c.factor, 1) << c.what;
        // The deep fly out is never blended.
        EXPECT_EQ(r[OUTCOME_FLY_OUT], 2 * AT_NORM[6]) << c.what;
    }
    // Another batting place's line is not his.
    game->batting_place[0] = 3;
    EXPECT_EQ(rates_of(thresholds(norm_batter(), unknown_pitcher()))[0], 2 * AT_NORM[0]);
}

TEST_F(OutcomeTest, BatterWithoutPlateAppearancesGetsTheFloorRates) {
    PlayerRecord nobody = norm_batter();
    // Every batting pair, at-bats through strikeouts.
    std::memset(reinterpret_cast<char*>(&nobody) + offsetof(PlayerRecord, at_bats), 0,
                offsetof(PlayerRecord, speed_power) - offsetof(PlayerRecord, at_bats));
    const auto r = rates_of(thresholds(nobody, unknown_pitcher()));
    EXPECT_EQ(r, (std::array<int, 7>{2, 2, 2, 2, 2, 20, 2}));
}

TEST_F(OutcomeTest, PitcherWithoutStrikeoutsBatsFromALineMadeFromHisAverage) {
    PlayerRecord pitcher_batting = norm_pitcher();
    for (int k = 0; k < 2; ++k) {
        pitcher_batting.at_bats[k] = 100;
        pitcher_batting.hits[k] = 10;
    }
    // From his .100: 55 strikeouts, 5 walks, 1 double, 0 triples, which also count as 61 more
    // plate appearances; his singles stay his 10 hits.
    const auto r = rates_of(thresholds(pitcher_batting, unknown_pitcher()));
    EXPECT_EQ(r[OUTCOME_STRIKEOUT], 2 * ((55000 + 80) / 161));
    EXPECT_EQ(r[OUTCOME_WALK], 2 * ((5000 + 80) / 161));
    EXPECT_EQ(r[OUTCOME_DOUBLE], 2 * ((1000 + 80) / 161));
    EXPECT_EQ(r[OUTCOME_SINGLE], 2 * ((10000 + 80) / 161));
    // With a strikeout of his own he bats from his line.
    pitcher_batting.strikeouts[RIGHT] = 1;
    EXPECT_EQ(rates_of(thresholds(pitcher_batting, unknown_pitcher()))[OUTCOME_SINGLE],
              2 * ((10000 + 50) / 100));
}

TEST_F(OutcomeTest, SituationalRatingsApplyOnlyToPlayersWithOwnCountsUnderARatingOption) {
    PlayerRecord batter = norm_batter();
    batter.late_close = 12; // 1399 under late pressure
    batter.rating_mode = 1;
    game->inning = 8;       // tied in the eighth
    game->night_game = 1;

    struct Case {
        const char* what;
        int option;
        int mode;
        bool shaped;
    };
    const Case cases[] = {
        {"rating option 0", 0, 1, false},
        {"option 1, simulated counts", 1, 1, true},
        {"option 1, own counts of a new player", 1, 2, true},
        {"option 2, simulated counts", 2, 1, true},
        {"player without own counts", 1, 0, false},
    };
    for (const Case& c : cases) {
        universe->stats_option = static_cast<std::uint8_t>(c.option);
        batter.rating_mode = static_cast<std::uint8_t>(c.mode);
        const auto r = rates_of(thresholds(batter, unknown_pitcher()));
        EXPECT_EQ(r[OUTCOME_SINGLE] > 2 * AT_NORM[0] * 1.3, c.shaped) << c.what;
    }

    // Ratings outside 1..12 are taken as the nearest end.
    universe->stats_option = 1;
    batter.rating_mode = 1;
    const auto top = rates_of(thresholds(batter, unknown_pitcher()));
    batter.late_close = 200;
    EXPECT_EQ(rates_of(thresholds(batter, unknown_pitcher())), top);
    batter.late_close = 1;
    const auto bottom = rates_of(thresholds(batter, unknown_pitcher()));
    batter.late_close = 0;
    EXPECT_EQ(rates_of(thresholds(batter, unknown_pitcher())), bottom);
    batter.home_away_turf_grass = 0xff;
    const auto wild = rates_of(thresholds(batter, unknown_pitcher()));
    batter.home_away_turf_grass = 0xcc;
    EXPECT_EQ(rates_of(thresholds(batter, unknown_pitcher())), wild);
}

TEST_F(OutcomeTest, APitchersLateAndScoringPositionRatingsCountAtEveryPlateAppearance) {
    universe->stats_option = 1;
    PlayerRecord pitcher = norm_pitcher();
    pitcher.rating_mode = 1;
    // A pitcher's rating n reads entry 12 - n, so 6 is his neutral rating; late and close 12
    // reads 0.8.
    pitcher.pit_late_close_scoring_position = 0x6c;
    pitcher.pit_streak_day_night = 0x66;
    pitcher.pit_home_away_turf_grass = 0x66;
    game->inning = 1; // no pressure of any kind
    pitcher_outcome_rates(pitcher, 1, RIGHT);
    EXPECT_NEAR(game->pitcher_rates[1][RIGHT][OUTCOME_SINGLE], 800, 2);
    EXPECT_NEAR(game->pitcher_rates[1][RIGHT][OUTCOME_STRIKEOUT], 1200, 2);
}

// A batter shaped by his own situational counts: 1000 plate appearances, 300 singles, 100
// walks and 100 strikeouts.
PlayerRecord counted_singles_hitter() {
    PlayerRecord batter = norm_batter();
    batter.rating_mode = 2;
    for (int k = 0; k < 2; ++k) {
        batter.at_bats[k] = 450;
        batter.hits[k] = 150;
        batter.doubles[k] = batter.triples[k] = batter.home_runs[k] = 0;
        batter.walks[k] = 50;
        batter.strikeouts[k] = 50;
    }
    return batter;
}

TEST_F(OutcomeTest, SituationalCountsOfHomeAndAwayMoveTheBatterWithinTheirLimits) {
    universe->stats_option = 2;
    PlayerRecord batter = counted_singles_hitter();
    // Of his 1000 plate appearances, 500 at home with 250 of his 300 singles.
    batter.sit_at_bats[PLAYER_SITUATION_HOME] = 450;
    batter.sit_walks[PLAYER_SITUATION_HOME] = 50;
    batter.sit_hits[PLAYER_SITUATION_HOME] = 250;
    batter.sit_strikeouts[PLAYER_SITUATION_HOME] = 50;
    batter.sit_walks[PLAYER_SITUATION_SURFACE] = 0;
    game->night_game = 0;
    game->park_surface = 0;

    game->side_at_bat = 1; // at home: .500 against his .300, held to 1.27
    EXPECT_NEAR(rates_of(thresholds(batter, unknown_pitcher()))[0], 2 * 300 * 1.27, 2);
    game->side_at_bat = 0; // away: .100 against .300, held to 0.73
    EXPECT_NEAR(rates_of(thresholds(batter, unknown_pitcher()))[0], 2 * 300 * 0.73, 2);
}

TEST_F(OutcomeTest, OctoberGamesUseTheSeptemberCountsAndNeverTheLateAndCloseOnes) {
    universe->stats_option = 2;
    PlayerRecord batter = counted_singles_hitter();
    game->inning = 1; // no late pressure
    game->day = 190;  // October
    const int plain = rates_of(thresholds(batter, unknown_pitcher()))[0];

    // 100 plate appearances late and close with 50 singles: .500 against his .300.
    batter.sit_at_bats[PLAYER_SITUATION_LATE_CLOSE] = 100;
    batter.sit_hits[PLAYER_SITUATION_LATE_CLOSE] = 50;
    EXPECT_EQ(rates_of(thresholds(batter, unknown_pitcher()))[0], plain);

    // The same in September: a tenth of his plate appearances at 5/3 of his rate.
    batter.sit_at_bats[PLAYER_SITUATION_SEPTEMBER] = 100;
    batter.sit_hits[PLAYER_SITUATION_SEPTEMBER] = 50;
    EXPECT_NEAR(rates_of(thresholds(batter, unknown_pitcher()))[0], plain * 1.067, 2);
}

// ---- game state ----

TEST(OutcomeGameState, SeasonMonths) {
    const std::pair<unsigned, int> cases[] = {{0, 0},   {29, 0},  {30, 1},  {60, 1},  {61, 2},
                                              {90, 2},  {91, 3},  {121, 3}, {122, 4}, {152, 4},
                                              {153, 5}, {182, 5}, {183, 6}, {400, 6}};
    for (auto [day, month] : cases) EXPECT_EQ(season_month_index(day), month) << day;
}

TEST(OutcomeGameState, LatePressureAndScoringPosition) {
    struct Case {
        int inning;
        int batting_runs, fielding_runs;
        int bases;
        bool late, scoring;
    };
    const Case cases[] = {
        {6, 0, 0, 0, false, false}, {7, 0, 0, 0, true, false},  {9, 2, 1, 0, false, false},
        {7, 0, 3, 0, true, false},  {7, 0, 4, 1, true, false},  {7, 0, 4, 2, true, false},
        {7, 0, 4, 4, false, true},  {7, 0, 4, 5, true, false},  {7, 0, 5, 7, false, true},
        {3, 5, 0, 2, false, true},  {3, 5, 0, 1, false, false}, {8, 0, 2, 6, true, false},
    };
    GameRecord game{};
    for (const Case& c : cases) {
        game.inning = static_cast<std::uint8_t>(c.inning);
        game.side_at_bat = 1;
        game.runs[1] = static_cast<std::uint8_t>(c.batting_runs);
        game.runs[0] = static_cast<std::uint8_t>(c.fielding_runs);
        game.bases = static_cast<std::uint8_t>(c.bases);
        EXPECT_EQ(late_pressure(game), c.late) << c.inning << " " << c.batting_runs << "-"
                                               << c.fielding_runs << " bases " << c.bases;
        EXPECT_EQ(scoring_position_pressure(game), c.scoring)
            << c.inning << " " << c.batting_runs << "-" << c.fielding_runs << " bases " << c.bases;
    }
}

// ---- league norms ----

class LeagueNormTest : public OutcomeTest {
  protected:
    std::unique_ptr<TeamRecord> team = std::make_unique<TeamRecord>();
};

TEST_F(LeagueNormTest, TotalsTakeBatterSidesPitcherHandsAndSkipEmptySlots) {
    PlayerRecord& lefty = team->players[PLAYER_BLOCK_PLAYING][0];
    lefty = norm_pitcher(LEFT);
    set_norm_batting(lefty); // bats right
    PlayerRecord& switcher = team->players[PLAYER_BLOCK_PLAYING][1];
    switcher = norm_batter(2);
    PlayerRecord& placeholder = team->players[PLAYER_BLOCK_PLAYING][2];
    placeholder = norm_batter();
    set_field_text(placeholder.last_name, "Empty");
    // Block 0 is not read.
    team->players[PLAYER_BLOCK_HISTORICAL][3] = norm_batter();

    clear_league_totals();
    add_team_to_league_totals(*team);
    const LeagueTotals& t = league_totals();
    // The switch hitter bats right against the left-hander, left against the right-hander;
    // the pitcher bats right-handed (his own line counts too) and allows against both sides.
    EXPECT_EQ(t[LEFT][RIGHT][0], 1500 + 1500 + 1500);
    EXPECT_EQ(t[RIGHT][LEFT][0], 1500);
    EXPECT_EQ(t[RIGHT][RIGHT][0], 1500);
    EXPECT_EQ(t[LEFT][LEFT][6], 10000);
    EXPECT_EQ(t[LEFT][RIGHT][6], 10000 + 10000 + 10000);
    EXPECT_EQ(t[RIGHT][LEFT][5], 1700);
}

TEST_F(LeagueNormTest, ExtraBaseHitsAboveTheHitsAreDropped) {
    PlayerRecord& p = team->players[PLAYER_BLOCK_PLAYING][0];
    p = norm_batter();
    p.hits[LEFT] = 100; // 450 + 50 + 300 extra-base hits
    clear_league_totals();
    add_team_to_league_totals(*team);
    EXPECT_EQ(p.doubles[LEFT], 0);
    EXPECT_EQ(p.home_runs[LEFT], 0);
    EXPECT_EQ(p.doubles[RIGHT], 450);
    EXPECT_EQ(league_totals()[LEFT][RIGHT][0], 100);
    EXPECT_EQ(league_totals()[LEFT][RIGHT][1], 0);

    // A pitcher's allowed line is read as it stands and left so.
    PlayerRecord& pitcher = team->players[PLAYER_BLOCK_PLAYING][1];
    pitcher = norm_pitcher(RIGHT);
    pitcher.hits_allowed[LEFT] = 100;
    clear_league_totals();
    add_team_to_league_totals(*team);
    EXPECT_EQ(pitcher.hits_allowed[LEFT], 100);
    EXPECT_EQ(pitcher.doubles_allowed[LEFT], 450);
    EXPECT_EQ(pitcher.triples_allowed[LEFT], 50);
    EXPECT_EQ(pitcher.home_runs_allowed[LEFT], 300);
    EXPECT_EQ(league_totals()[RIGHT][LEFT][0], 0);
    EXPECT_EQ(league_totals()[RIGHT][LEFT][1], 450);
    EXPECT_EQ(league_totals()[RIGHT][LEFT][3], 300);
}

TEST_F(LeagueNormTest, NormsScaleByTheFactorsOfTheUniverseKind) {
    team->players[PLAYER_BLOCK_PLAYING][0] = norm_pitcher(RIGHT);
    team->players[PLAYER_BLOCK_PLAYING][1] = norm_batter(LEFT); // 10000 vs each hand
    struct Case {
        const char* directory;
        int option;
        int table;
    };
    const Case cases[] = {
        {"ALPHA", 0, NORM_FACTORS_PLAIN},
        {"ALPHA", 2, NORM_FACTORS_PLAIN_OPTION_2},
        {"GM_ALPHA", 1, NORM_FACTORS_GM},
        {"gm_beta", 2, NORM_FACTORS_GM_OPTION_2},
    };
    for (const Case& c : cases) {
        set_field_text(universe->directory, c.directory);
        universe->stats_option = static_cast<std::uint8_t>(c.option);
        clear_league_totals();
        add_team_to_league_totals(*team);
        LeagueRecord& league = universe->leagues[1];
        store_league_norms(league);
        // Against the left-handed batter, the right-hander's 10000 and the batter's 10000
        // against right-handers: singles 3000 of 20000 plate appearances.
        const int factor = league_norm_factors[c.table][RIGHT][LEFT][0];
        const int q = (factor * 10000 + 10000) / 20000;
        EXPECT_EQ(league.norms[RIGHT][LEFT][0], (3000 * q + 500) / 1000) << c.directory;
        EXPECT_EQ(league.norms[RIGHT][LEFT][6], league.norms[RIGHT][LEFT][3]) << c.directory;
        EXPECT_EQ(league.norms[RIGHT][LEFT][7], 10000) << c.directory;
        // No left-hander pitched to a right-handed batter: no plate appearances, no norm.
        EXPECT_EQ(league.norms[LEFT][RIGHT][0], 0) << c.directory;
        EXPECT_EQ(league.norms[LEFT][RIGHT][7], 10000) << c.directory;
    }
}

} // namespace
} // namespace vellamore
