// Statistics accessors and rates, and the player value formulas built on them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/initgame.h"
#include "model/averages.h"
#include "model/team.h"
#include "model/universe.h"
#include "model/values.h"

namespace vellamore {
namespace {

// Installs a zeroed universe (and optionally a game) for the duration of a test and puts the
// previous globals back afterwards.
class UniverseFixture : public ::testing::Test {
  protected:
    // The globals are saved before the zeroed universe replaces them. No game is installed here: a
    // test that needs one sets game_record itself and relies on TearDown to put the old pointer
    // back.
    void SetUp() override {
        saved_universe_ = current_universe;
        saved_game_ = game_record;
        saved_view_ = stats_view_mode;
        universe_ = std::make_unique<UniverseRecord>();
        set_current_universe(universe_.get());
    }
    // Runs while universe_ is still alive, so the global pointer is moved off the record before
    // the fixture frees it.
    void TearDown() override {
        set_current_universe(saved_universe_);
        game_record = saved_game_;
        stats_view_mode = saved_view_;
    }

    // Every norm entry of both leagues for one statistic, in entries per 10000.
    void set_norm(int stat, std::uint16_t value) {
        // With the same value for both leagues and every pairing of hands, a norm comes out the
        // same whichever entries are averaged. The value is per 10000 while league_norm answers
        // per 1000, so 1540 reads as 154.
        for (LeagueRecord& league : universe_->leagues)
            for (int pitcher = 0; pitcher < 2; ++pitcher)
                for (int batter = 0; batter < 2; ++batter)
                    league.norms[pitcher][batter][stat] = value;
    }

    std::unique_ptr<UniverseRecord> universe_;
    UniverseRecord* saved_universe_ = nullptr;
    GameRecord* saved_game_ = nullptr;
    std::uint8_t saved_view_ = 0;
};

// A zero denominator gives 0 even with a count above it (5 / 0), and the result is not capped at
// 1000: 3 / 1 is 3000. Rounding shows in 2 / 3 = 667 and 1 / 6 = 167.
TEST(Rate, RoundsToNearestPerThousand) {
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {1, 3, 333}, {2, 3, 667}, {0, 0, 0},    {5, 0, 0},    {30, 100, 300},
        {1, 2, 500}, {1, 6, 167}, {7, 7, 1000}, {3, 1, 3000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rate(c.x, c.y), c.expected) << c.x << " / " << c.y;
}

// A batter whose two splits differ, so that reading the wrong element shows.
PlayerRecord split_batter() {
    PlayerRecord p{};
    p.at_bats[0] = 40;
    p.at_bats[1] = 60;
    p.hits[0] = 10;
    p.hits[1] = 20;
    p.doubles[0] = 2;
    p.doubles[1] = 4;
    p.triples[1] = 1;
    p.home_runs[0] = 1;
    p.home_runs[1] = 3;
    p.walks[0] = 5;
    p.walks[1] = 7;
    p.strikeouts[0] = 8;
    p.strikeouts[1] = 12;
    return p;
}

// Totals are worked out from the summed counts, not by averaging the splits: 30 hits in 100
// at-bats are 300, while the mean of 250 and 333 would be 291. Total bases on the left are 7
// singles + 2 x 2 + 4 x 1 = 15, which over 40 at-bats slugs 375; less the average of 250, that
// leaves an isolated power of 125.
TEST(BattingAccessors, SplitsAndTotals) {
    const PlayerRecord p = split_batter();
    struct Case {
        const char* name;
        // The accessors share one signature, record and split, so a single table can run them all
        // for left, right and total.
        int (*accessor)(const PlayerRecord&, int);
        int left, right, total;
    };
    const Case cases[] = {
        {"at-bats", bat_at_bats, 40, 60, 100},
        {"hits", bat_hits, 10, 20, 30},
        {"singles", bat_singles, 7, 12, 19},
        {"total bases", bat_total_bases, 15, 35, 50},
        {"average", bat_average, 250, 333, 300},
        {"slugging", bat_slugging, 375, 583, 500},
        {"isolated power", bat_isolated_power, 125, 250, 200},
        {"strikeout average", bat_strikeout_average, 200, 200, 200},
        {"bases and walks", bat_bases_and_walks, 20, 42, 62},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.accessor(p, SPLIT_VS_LEFT), c.left) << c.name;
        EXPECT_EQ(c.accessor(p, SPLIT_VS_RIGHT), c.right) << c.name;
        EXPECT_EQ(c.accessor(p, SPLIT_TOTAL), c.total) << c.name;
    }
}

// The extra-base hits exceed the hits here, 5 - 3 - 2 - 4 = -4, and the count is held at 0. The
// empty right split checks that isolated power without at-bats is 0 too.
TEST(BattingAccessors, SinglesNeverNegative) {
    PlayerRecord p{};
    p.hits[0] = 5;
    p.doubles[0] = 3;
    p.triples[0] = 2;
    p.home_runs[0] = 4;
    EXPECT_EQ(bat_singles(p, SPLIT_VS_LEFT), 0);
    EXPECT_EQ(bat_isolated_power(p, SPLIT_VS_RIGHT), 0);
}

// Hit-by-pitch is one unsplit counter, so split_share estimates the part against left-handers, (10
// x 85 + 128) / 256 = 3, and the right split takes the remaining 7. The split denominators are
// at-bats plus walks, 22 and 33, whereas the total also adds the 10 hit batsmen for 65.
TEST(BattingAccessors, OnBaseDividesHitByPitchBetweenSplits) {
    PlayerRecord p{};
    set_player_bats(p, 1); // right-handed: 85 of 256 against left-handers
    p.at_bats[0] = 20;
    p.at_bats[1] = 30;
    p.hits[0] = 5;
    p.hits[1] = 9;
    p.walks[0] = 2;
    p.walks[1] = 3;
    p.hit_by_pitch = 10;
    EXPECT_EQ(split_share(0, 10, p), 3);
    EXPECT_EQ(bat_on_base(p, SPLIT_VS_LEFT), rate(5 + 2 + 3, 22));
    EXPECT_EQ(bat_on_base(p, SPLIT_VS_RIGHT), rate(9 + 3 + 7, 33));
    EXPECT_EQ(bat_on_base(p, SPLIT_TOTAL), rate(14 + 5 + 10, 50 + 5 + 10));
    EXPECT_EQ(bat_production(p, SPLIT_TOTAL),
              bat_on_base(p, SPLIT_TOTAL) + bat_slugging(p, SPLIT_TOTAL));
}

// The share is count x weight / 256, and adding 128 first rounds it to the nearest whole. A count
// of 600 is taken as two full 256s plus 88, giving 170 + 29 = 199. An unknown kind yields 0.
TEST(BattingAccessors, SplitShareByHand) {
    PlayerRecord p{};
    struct Case {
        int bats, kind, count, expected;
    };
    const Case cases[] = {
        {0, 0, 10, (10 * 57 + 128) / 256}, // left
        {1, 0, 10, 3},                     // right
        {2, 0, 10, 3},                     // switch
        {3, 0, 10, 3},                     // unused code: as switch
        {1, 0, 600, 2 * 85 + (88 * 85 + 128) / 256},
        {1, 4, 256, 100},
        {1, 6, 100, 0}, // no such kind
    };
    for (const Case& c : cases) {
        set_player_bats(p, static_cast<std::uint8_t>(c.bats));
        EXPECT_EQ(split_share(c.kind, c.count, p), c.expected) << c.bats << " " << c.kind;
    }
}

// The 9 sacrifices and hit-by-pitch have no split and are added whole to whichever view is asked
// for. The two splits therefore do not sum to the total: 54 + 76 = 130 against 121.
TEST(BattingAccessors, PlateAppearancesAddUnsplitCountersToEachSplit) {
    PlayerRecord p = split_batter();
    p.sacrifice_flies = 2;
    p.sacrifice_bunts = 3;
    p.hit_by_pitch = 4;
    p.runs = 20;
    p.runs_batted_in = 25;
    EXPECT_EQ(bat_plate_appearances(p, SPLIT_VS_LEFT), 45 + 9);
    EXPECT_EQ(bat_plate_appearances(p, SPLIT_TOTAL), 112 + 9);
    // Runs and runs batted in are unsplit, so only the home runs taken off depend on the split: 20
    // + 25 - 3 = 42.
    EXPECT_EQ(bat_runs_produced(p, SPLIT_VS_RIGHT), 20 + 25 - 3);
    // (singles + 2B + 3B + HR + BB) x total bases / (AB + BB)
    EXPECT_EQ(bat_runs_created(p, SPLIT_TOTAL), (19 + 6 + 1 + 4 + 12) * 50 / 112);
    EXPECT_EQ(bat_runs_created(PlayerRecord{}, SPLIT_TOTAL), 0);
}

// The two situational ratings multiply the sum of slugging and on-base: (500 + 375) x 8 x 11 =
// 77000. A rating of 0 would therefore wipe out the whole score.
TEST(BattingAccessors, ClutchScoreWeightsRatesByTheSituationalRatings) {
    PlayerRecord p = split_batter();
    p.late_close = 8;
    p.scoring_position = 11;
    EXPECT_EQ(bat_clutch_score(p, SPLIT_TOTAL),
              (bat_slugging(p, SPLIT_TOTAL) + bat_on_base(p, SPLIT_TOTAL)) * 8 * 11);
}

// Balls in play are at-bats less strikeouts plus both kinds of sacrifice, 100 - 20 + 5 = 85. Fly
// balls are not stored but are what remains after the ground balls, 85 - 34 = 51. Shares are per
// 1000.
TEST(BattingAccessors, BattedBallShares) {
    PlayerRecord p{};
    p.at_bats[0] = 50;
    p.at_bats[1] = 50;
    p.strikeouts[0] = 10;
    p.strikeouts[1] = 10;
    p.sacrifice_flies = 2;
    p.sacrifice_bunts = 3;
    p.ground_balls = 34;
    p.ground_balls_pulled = 17;
    p.fly_balls_pulled = 20;
    p.fly_balls_opposite = 60; // more than the fly balls: capped
    EXPECT_EQ(bat_balls_in_play(p), 85);
    EXPECT_EQ(bat_fly_balls(p), 51);
    EXPECT_EQ(bat_ground_ball_pct(p), 400);
    EXPECT_EQ(bat_fly_ball_pct(p), 600);
    EXPECT_EQ(bat_ground_ball_pull_pct(p), 500);
    EXPECT_EQ(bat_fly_ball_pull_pct(p), 392); // 20000 / 51, truncated
    EXPECT_EQ(bat_fly_ball_opposite_pct(p), 1000);
}

// An empty line reads as 0 for ground balls but 1000 for fly balls, so the two shares still add up
// to 1000. Ground balls without balls in play are held at 1000.
TEST(BattingAccessors, SharesWithoutDenominator) {
    PlayerRecord p{};
    p.ground_balls = 12; // ground balls but no balls in play
    EXPECT_EQ(bat_ground_ball_pct(p), 1000);
    EXPECT_EQ(bat_ground_ball_pct(PlayerRecord{}), 0);
    EXPECT_EQ(bat_fly_ball_pct(PlayerRecord{}), 1000);
    EXPECT_EQ(bat_steal_pct(PlayerRecord{}), 0);
    EXPECT_EQ(bat_pinch_average(PlayerRecord{}), 0);

    p.stolen_bases = 2;
    p.caught_stealing = 1;
    p.pinch_at_bats = 3;
    p.pinch_hits = 2;
    // These percentages truncate, so 2 of 3 is 666, unlike rate(), which rounds the same fraction
    // to 667.
    EXPECT_EQ(bat_steal_pct(p), 666);
    EXPECT_EQ(bat_pinch_average(p), 666);
}

TEST(PitchingAccessors, SplitsAndDerivedRates) {
    PlayerRecord p{};
    p.faced[0] = 100;
    p.faced[1] = 200;
    p.walks_allowed[0] = 10;
    p.walks_allowed[1] = 20;
    p.hits_allowed[0] = 24;
    p.hits_allowed[1] = 45;
    p.doubles_allowed[0] = 5;
    p.triples_allowed[1] = 2;
    p.home_runs_allowed[0] = 3;
    p.home_runs_allowed[1] = 6;
    p.strikeouts_pitched[0] = 18;
    p.strikeouts_pitched[1] = 44;
    p.hit_batters = 3;
    // At-bats against a pitcher are batters faced less walks, 100 - 10; the hit batters are not
    // taken off here, though they are added to plate appearances below.
    EXPECT_EQ(pit_at_bats(p, SPLIT_VS_LEFT), 90);
    EXPECT_EQ(pit_at_bats(p, SPLIT_TOTAL), 270);
    EXPECT_EQ(pit_singles(p, SPLIT_VS_LEFT), 16);
    EXPECT_EQ(pit_total_bases(p, SPLIT_VS_RIGHT), 45 + 4 + 18);
    EXPECT_EQ(pit_opp_average(p, SPLIT_VS_RIGHT), rate(45, 180));
    EXPECT_EQ(pit_opp_on_base(p, SPLIT_VS_LEFT), rate(34, 100));
    // As for batters, hit batters enter on-base only in the total, on both sides of the fraction:
    // 102 / 303. The left split leaves them out and stays at 34 / 100.
    EXPECT_EQ(pit_opp_on_base(p, SPLIT_TOTAL), rate(69 + 30 + 3, 270 + 30 + 3));
    EXPECT_EQ(pit_walk_rate(p, SPLIT_TOTAL), 100);
    EXPECT_EQ(pit_strikeout_rate(p, SPLIT_VS_LEFT), rate(18, 110));
    EXPECT_EQ(pit_plate_appearances(p, SPLIT_VS_LEFT), 90 + 10 + 3);
    EXPECT_EQ(pit_balls_in_play(p), 270 - 62);
    // With endurance 0 the two rank keys agree; at 7 they differ by 2100, which is 300 a point.
    EXPECT_EQ(pitcher_rank_key(p, SPLIT_TOTAL) - pitcher_rank_key_no_endurance(p, SPLIT_TOTAL), 0);
    p.endurance = 7;
    EXPECT_EQ(pitcher_rank_key(p, SPLIT_TOTAL) - pitcher_rank_key_no_endurance(p, SPLIT_TOTAL),
              2100);
    // A better pitcher gets a larger key: strikeouts add, on-base takes away, and the earned run
    // average takes away double. The large constant keeps the key positive. No innings or earned
    // runs are set, so pit_era is 0 in this check.
    EXPECT_EQ(pitcher_rank_key_no_endurance(p, SPLIT_TOTAL),
              16767215 + pit_strikeout_rate(p, SPLIT_TOTAL) - 2 * pit_era(p) -
                  pit_opp_on_base(p, SPLIT_TOTAL));
}

// More walks than batters faced would make at-bats -2. They are held at 0, and the balls in play
// and ground-ball share built on them come out as 0 as well.
TEST(PitchingAccessors, AtBatsNeverNegative) {
    PlayerRecord p{};
    p.faced[0] = 3;
    p.walks_allowed[0] = 5;
    EXPECT_EQ(pit_at_bats(p, SPLIT_VS_LEFT), 0);
    EXPECT_EQ(pit_at_bats(p, SPLIT_TOTAL), 0);
    EXPECT_EQ(pit_balls_in_play(p), 0);
    EXPECT_EQ(pit_ground_ball_pct(p), 0);
}

// The last digit of the innings counts outs, so 301 means 30 1/3 innings. The result is in
// hundredths: 10 earned runs in 9 innings are 1000, or 10.00. The cap of 9999 also stands for runs
// allowed without an out, while no runs and no outs give 0.
TEST(PitchingAccessors, EarnedRunAverage) {
    struct Case {
        std::uint16_t innings, earned, expected;
    };
    const Case cases[] = {
        {301, 10, 297},     // 30.1 innings: 30333 thousandths
        {302, 10, 293},     // 30.2 innings: 30667 thousandths
        {90, 10, 1000},     // 10 in 9 innings
        {0, 1, 9999},       // runs without an out
        {0, 0, 0},          // nothing at all
        {1, 65535, 9999},   // capped
        {50000, 5000, 900}, // a career: ER x 900000 passes 32 bits
    };
    for (const Case& c : cases) {
        PlayerRecord p{};
        p.innings_pitched = c.innings;
        p.earned_runs = c.earned;
        EXPECT_EQ(pit_era(p), c.expected) << c.innings << " / " << c.earned;
    }
}

// Hits and walks per nine innings, in hundredths: 9 in 9 innings are 900. Unlike the earned run
// average, the outs digit is read as a plain decimal here, so the two rates divide by slightly
// different innings. Hits and walks sit in opposite splits to show that both are summed.
TEST(PitchingAccessors, BaseRunnerRatio) {
    struct Case {
        std::uint16_t innings, hits, walks;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {0, 1, 0, 9999},
        {90, 6, 3, 900},
        {301, 30, 10, 1188},         // 30.1 innings count as 30.3
        {50000, 25000, 25000, 9000}, // (H + BB) x 90000 passes 32 bits
    };
    for (const Case& c : cases) {
        PlayerRecord p{};
        p.innings_pitched = c.innings;
        p.hits_allowed[0] = c.hits;
        p.walks_allowed[1] = c.walks;
        EXPECT_EQ(pit_ratio(p), c.expected) << c.innings;
    }
}

// Going back from the rounded average needs rounding as well. For 200.2 innings, 77 runs give 345,
// and 345 x 200.667 / 900 is 76.9, which truncation would turn into 76.
TEST(PitchingAccessors, EarnedRunsFromEraGiveTheRunsBack) {
    PlayerRecord p{};
    p.innings_pitched = 301;
    p.earned_runs = 10;
    EXPECT_EQ(pit_earned_runs_from_era(p), 10);
    p.innings_pitched = 2002;
    p.earned_runs = 77;
    EXPECT_EQ(pit_earned_runs_from_era(p), 77);
}

// Fielding is plays made over chances, per 1000, and both slots together are summed before
// dividing: 104 / 106 is 981. Caught stealing is a whole percentage instead, 7 of 20 being 35.
TEST(FieldingAccessors, FieldingPercentageBySlot) {
    PlayerRecord p{};
    p.putouts[0] = 90;
    p.putouts[1] = 5;
    p.assists[0] = 8;
    p.assists[1] = 1;
    p.errors[0] = 2;
    EXPECT_EQ(fld_fielding_pct(p, FIELDING_PRIMARY), 980);
    EXPECT_EQ(fld_fielding_pct(p, FIELDING_SECOND), 1000);
    EXPECT_EQ(fld_fielding_pct(p, FIELDING_BOTH), 981);
    EXPECT_EQ(fld_fielding_pct(PlayerRecord{}, FIELDING_PRIMARY), 0);

    p.runners_caught = 7;
    p.steal_attempts_against = 20;
    EXPECT_EQ(fld_caught_stealing_pct(p), 35);
    EXPECT_EQ(fld_caught_stealing_pct(PlayerRecord{}), 0);
}

// Several kinds share one weighted count of plays and differ in its scale: 0 and 4 both start from
// 410, 1 and 2 from 190, 6 and 7 from 630. Kind 9 has no formula and scores 0.
TEST(FieldingAccessors, RangeScoreByKind) {
    PlayerRecord p{};
    p.games = 100;
    p.putouts[0] = 200;
    p.assists[0] = 100;
    p.errors[0] = 10;
    p.double_plays[0] = 20;
    struct Case {
        int kind, expected;
    };
    const Case cases[] = {
        {0, 410}, // rate(410, 100) / 10
        {1, 380}, // rate(190, 100) / 5
        {2, 133}, // 1900 x 7 / 100
        {4, 205}, // 4100 / 20
        {6, 189}, // rate(630, 100) x 3 / 100
        {7, 315}, // 6300 / 20
        {9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fielding_range_score(p, c.kind, 0), c.expected) << c.kind;
}

TEST(FieldingAccessors, RangeScoreOfMoreErrorsThanPlaysIsZero) {
    PlayerRecord p{};
    // Games are set so that the zeros come from the errors outweighing the plays, not from a
    // missing divisor. Errors are placed in slot 1, the slot passed below.
    p.games = 10;
    p.errors[1] = 5;
    for (int kind = 0; kind <= 8; ++kind)
        EXPECT_EQ(fielding_range_score(p, kind, 1), 0) << kind;
}

TEST_F(UniverseFixture, DrawFromRatings) {
    auto game = std::make_unique<GameRecord>();
    game_record = game.get();
    struct Case {
        std::uint8_t own_counts, option, kind;
        int expected;
    };
    // A player with rating_mode 0 is drawn from ratings whatever the option or kind of game. In
    // the cases with a non-zero mode, that happens only with option 0 in a regular or all-star
    // game; an exhibition, a postseason game or another option gives 0.
    const Case cases[] = {
        {0, 0, GAME_KIND_REGULAR, 1},    {0, 1, GAME_KIND_EXHIBITION, 1},
        {1, 0, GAME_KIND_REGULAR, 1},    {1, 0, GAME_KIND_ALL_STAR, 1},
        {1, 0, GAME_KIND_EXHIBITION, 0}, {2, 1, GAME_KIND_REGULAR, 0},
        {1, 2, GAME_KIND_POSTSEASON, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord p{};
        p.rating_mode = c.own_counts;
        universe_->stats_option = c.option;
        game->kind = c.kind;
        EXPECT_EQ(draw_from_ratings(p), c.expected)
            << int(c.own_counts) << " " << int(c.option) << " " << int(c.kind);
    }
}

// Without gm_mode the view toggles between 0 and 1; with it, the cycle runs 0, 1, 2 and back to 0.
// The view is reset before the second run so that both start from the same place.
TEST_F(UniverseFixture, CycleStatsViewOffersCareerOnlyInGeneralManagerMode) {
    stats_view_mode = 0;
    const int plain[] = {1, 0, 1};
    for (int expected : plain) {
        cycle_stats_view();
        EXPECT_EQ(stats_view_mode, expected);
    }
    universe_->gm_mode = 1;
    stats_view_mode = 0;
    const int gm[] = {1, 2, 0};
    for (int expected : gm) {
        cycle_stats_view();
        EXPECT_EQ(stats_view_mode, expected);
    }
}

// ---- value formulas ----

// A rating-form position player at the league norm everywhere.
PlayerRecord norm_rating_batter() {
    // In rating form 100 is the league norm and not a count. Speed 7, arm 5, range 5 and 30 errors
    // are the neutral points from which the value formulas measure, so tests change one field and
    // see just its term.
    PlayerRecord p{};
    p.position = 5;
    p.second_position = 5;
    p.age = 27;
    for (int s = 0; s < 2; ++s) {
        p.hits[s] = 100;
        p.doubles[s] = 100;
        p.triples[s] = 100;
        p.home_runs[s] = 100;
        p.walks[s] = 100;
        p.strikeouts[s] = 100;
    }
    set_player_speed(p, 7);
    set_player_arm(p, 5);
    set_player_range(p, 5);
    p.errors[0] = 30;
    return p;
}

PlayerRecord norm_rating_pitcher() {
    PlayerRecord p{};
    // Position stays 0, which makes this a pitcher. Endurance 5 is neutral, and triples_allowed
    // can stay 0 because the value still comes to exactly 100.
    p.age = 27;
    for (int s = 0; s < 2; ++s) {
        p.hits_allowed[s] = 100;
        p.doubles_allowed[s] = 100;
        p.home_runs_allowed[s] = 100;
        p.walks_allowed[s] = 100;
        p.strikeouts_pitched[s] = 100;
    }
    p.endurance = 5;
    return p;
}

// A profile entry of 50 is neutral and weights scale with it: 100 doubles the terms it governs and
// 0 removes them. Entry 0 of speed or power also shifts weight to home runs.
std::unique_ptr<TeamRecord> team_with_profile(int speed_or_power, int defence, int endurance) {
    auto team = std::make_unique<TeamRecord>();
    team->manager_profile[PROFILE_SPEED_OR_POWER] = static_cast<std::uint8_t>(speed_or_power);
    team->manager_profile[PROFILE_DEFENCE_OR_HITTERS] = static_cast<std::uint8_t>(defence);
    team->manager_profile[PROFILE_ENDURANCE_OR_ERA] = static_cast<std::uint8_t>(endurance);
    return team;
}

// A norm batter is worth 90 rather than 100 because the formula carries a -10 term. Age scales the
// result: at 40 a batter keeps (50 - 40) / 20, or 45, and a pitcher (45 - 40) / 15, or 33. Past
// the end age the value is 0 and does not go negative.
TEST(RatingValue, NormPlayersAndAge) {
    PlayerRecord batter = norm_rating_batter();
    EXPECT_EQ(rating_value(batter), 90);
    batter.age = 40;
    EXPECT_EQ(rating_value(batter), 45);
    batter.age = 50;
    EXPECT_EQ(rating_value(batter), 0);

    PlayerRecord pitcher = norm_rating_pitcher();
    EXPECT_EQ(rating_value(pitcher), 100);
    pitcher.age = 40;
    EXPECT_EQ(rating_value(pitcher), 33);
    pitcher.age = 46;
    EXPECT_EQ(rating_value(pitcher), 0);
}

// A shortstop above the norm, with a third-base second position and terms that truncate
// toward zero.
PlayerRecord good_rating_shortstop() {
    PlayerRecord p = norm_rating_batter();
    // Split 1 weighs double: 30 above the norm here and 15 above it there both add 20.
    p.hits[0] = 130;        // +20
    p.hits[1] = 115;        // +20
    p.strikeouts[0] = 130;  // -30 / 20 = -1
    p.home_runs[0] = 90;    // -10 / 20 = 0
    set_player_speed(p, 9); // (81 - 49) / 4 = 8
    set_player_range(p, 8); // 3 x 30 / 7 = 12
    set_player_arm(p, 7);   // 2 x 10 / 7 = 2
    p.errors[0] = 10;       // 20 x 10 / 100 = 2
    p.second_position = 4;  // arm + range - 9 = 6
    return p;
}

TEST(RatingValue, WorkedBatter) {
    const PlayerRecord p = good_rating_shortstop();
    // The plain sum is 100 + 40 - 1 + 0 + 8 - 10 + 2 + 12 + 2 + 6 = 159, in the order hits,
    // strikeouts, home runs, speed, the fixed -10, errors, range, arm and second position.
    EXPECT_EQ(batter_rating_value(p), 159);
    // A neutral profile changes nothing; a defensive one doubles the fielding terms and a
    // power one drops the speed term and weights the home runs double.
    EXPECT_EQ(team_rating_value(*team_with_profile(50, 50, 50), p), 159);
    // The home-run weight is applied before the division: -10 / 20 truncates to 0, but -20 / 20
    // costs a full point. The whole sum is 172.
    EXPECT_EQ(team_rating_value(*team_with_profile(0, 100, 50), p),
              100 + 40 - 1 - 1 + 0 - 10 + 4 + 24 + 4 + 12);
}

// Weak ratings cost at the primary position, 90 - 1 - 4 = 85, but the second position adds 0
// instead of a further loss.
TEST(RatingValue, WeakArmAndRangeEarnNothingForASecondPosition) {
    PlayerRecord p = norm_rating_batter();
    p.second_position = 7;
    set_player_arm(p, 4);   // (4 - 5) x 10 / 7 = -1
    set_player_range(p, 4); // (4 - 5) x 30 / 7 = -4
    EXPECT_EQ(batter_rating_value(p), 85);
    EXPECT_EQ(team_rating_value(*team_with_profile(50, 50, 50), p), 85);
}

TEST(RatingValue, WorkedPitcherAndTeamWeighting) {
    PlayerRecord p = norm_rating_pitcher();
    p.hits_allowed[0] = 90;        // +10
    p.hits_allowed[1] = 95;        // +10
    p.home_runs_allowed[1] = 112;  // -12 / 5 = -2
    p.strikeouts_pitched[0] = 125; // +2
    p.endurance = 9;               // (81 - 25) / 4 = 14
    EXPECT_EQ(pitcher_rating_value(p), 134);
    // Endurance profile 100 doubles the endurance term from 14 to 28 and leaves the others alone,
    // for 148.
    EXPECT_EQ(team_rating_value(*team_with_profile(50, 50, 100), p), 100 + 20 - 2 + 2 + 28);
    // The two valuations age a pitcher differently: at 40 the plain value falls to 44, while the
    // team value keeps half, 67.
    p.age = 40; // (45 - 40) / 15 plain, (50 - 40) / 20 for the team
    EXPECT_EQ(pitcher_rating_value(p), 134 * 5 / 15);
    EXPECT_EQ(team_rating_value(*team_with_profile(50, 50, 50), p), 134 / 2);
}

// A season shortstop; `half` gives the same rates over half the plate appearances.
PlayerRecord season_shortstop(bool half) {
    // Only the batting counts scale with k. Games, steals, fielding, runs and runs batted in stay
    // the same in both versions, so a difference in value comes from the plate appearances.
    const int k = half ? 1 : 2;
    PlayerRecord p{};
    p.position = 5;
    p.second_position = 5;
    p.games = 150;
    p.at_bats[0] = static_cast<std::uint16_t>(50 * k);
    p.at_bats[1] = static_cast<std::uint16_t>(200 * k);
    p.hits[0] = static_cast<std::uint16_t>(15 * k);
    p.hits[1] = static_cast<std::uint16_t>(60 * k);
    p.doubles[1] = static_cast<std::uint16_t>(15 * k);
    p.triples[1] = static_cast<std::uint16_t>(3 * k);
    p.home_runs[1] = static_cast<std::uint16_t>(10 * k);
    p.walks[0] = static_cast<std::uint16_t>(5 * k);
    p.walks[1] = static_cast<std::uint16_t>(20 * k);
    p.stolen_bases = 30;
    set_player_arm(p, 7);
    set_player_range(p, 8);
    p.putouts[0] = 200;
    p.assists[0] = 400;
    p.errors[0] = 10;
    p.runs_batted_in = 100;
    p.runs = 90;
    return p;
}

TEST(SeasonValue, WorkedBatterAndShortSeason) {
    // Steps: games 30, average 24, slugging 25, home runs 16, walks 10, steals 10, arm 6,
    // range 15, fielding 17: 153; runs batted in 20 and runs 9 afterwards.
    const PlayerRecord full = season_shortstop(false);
    ASSERT_EQ(bat_plate_appearances(full, SPLIT_TOTAL), 550);
    EXPECT_EQ(statistics_value(full), 153);
    EXPECT_EQ(season_value(full), 182);

    const PlayerRecord half = season_shortstop(true);
    ASSERT_EQ(bat_plate_appearances(half, SPLIT_TOTAL), 275);
    EXPECT_EQ(statistics_value(half), 153);
    // The short season scales only the statistics part, 153 x 275 / 550 = 76. The 29 for runs
    // batted in and runs is added afterwards in full, for 105.
    EXPECT_EQ(season_value(half), 153 * 275 / 550 + 29);
    EXPECT_EQ(pitcher_season_value(full), 0);
}

// The last term scores the earned run average against 500, so 359 adds 35 while 9999 takes 189
// away. Unlike statistics_value, the result is not held at 0: the bad line ends at -191.
TEST(SeasonValue, Pitcher) {
    PlayerRecord p{};
    p.pitcher_games = 30;
    p.innings_pitched = 2001; // 200.1
    p.earned_runs = 80;       // ERA 3.59
    p.wins = 15;
    p.losses = 10;
    ASSERT_EQ(pit_era(p), 359);
    EXPECT_EQ(season_value(p), 12 + 40 + 20 + 35);

    PlayerRecord bad{};
    bad.pitcher_games = 2;
    bad.earned_runs = 5; // no outs: ERA 99.99
    bad.losses = 2;
    EXPECT_EQ(pitcher_season_value(bad), 0 + 0 - 2 + (500 - 9999) * 2 * 10 / 1000);
}

TEST(StatisticsValue, PitcherByOpponentsRates) {
    PlayerRecord p{};
    p.faced[0] = 500;
    p.walks_allowed[0] = 50;
    p.hits_allowed[0] = 90;
    p.endurance = 6;
    // Opponents slug .200 and reach base at .280: (1000 - 200 - 280) x (6 + 15) / 60.
    EXPECT_EQ(statistics_value(p), 182);
    // Opponents now slug 889 and reach base at 900, together more than the 1000 they are taken
    // from, so the value stops at 0.
    p.hits_allowed[0] = 400; // worse than nothing
    EXPECT_EQ(statistics_value(p), 0);
}

TEST(CountingValue, BatterAndPitcher) {
    PlayerRecord batter{};
    batter.position = 3; // second base: weight 165
    batter.home_runs[0] = 100;
    batter.hits[1] = 1000;
    batter.walks[0] = 400;
    batter.stolen_bases = 100;
    batter.at_bats[1] = 3000;
    // The percentages apply one after the other, each truncating: 375 x 165 / 100 = 618, then 618
    // x 115 / 100 = 710. Multiplying both first would give 711.
    EXPECT_EQ(counting_stats_value(batter), 375 * 165 / 100 * 115 / 100);
    // Twice the at-bats with unchanged production brings the value down to 0.
    batter.at_bats[1] = 6000;
    EXPECT_EQ(counting_stats_value(batter), 0);

    PlayerRecord pitcher{};
    pitcher.innings_pitched = 20002; // 2000.2: whole innings count
    pitcher.wins = 150;
    pitcher.saves = 20;
    pitcher.earned_runs = 700;
    pitcher.losses = 100;
    EXPECT_EQ(counting_stats_value(pitcher), 820 * 80 / 100);
}

TEST_F(UniverseFixture, LeagueNormAveragesBothLeaguesAndHands) {
    // Singles entries: [pitcher][batter] 1000, 1101, 1202, 1303 in the first league and
    // 1000 more in the second.
    for (int league = 0; league < 2; ++league)
        for (int pitcher = 0; pitcher < 2; ++pitcher)
            for (int batter = 0; batter < 2; ++batter)
                universe_->leagues[league].norms[pitcher][batter][0] =
                    static_cast<std::uint16_t>(1000 * (league + 1) + 200 * pitcher + 101 * batter);
    // The arguments are batter, pitcher, statistic, the reverse of the array's first two indexes,
    // and a hand of 2 averages both. Distinct entries expose a swap: (1, 0) must read 1101 and
    // 2101, giving 160, not 1200 and 2200. The average is taken before the division by 10.
    EXPECT_EQ(league_norm(1, 0, 0), (1101 + 2101) / 2 / 10);
    EXPECT_EQ(league_norm(2, 1, 0), (1200 + 1301 + 2200 + 2301) / 4 / 10);
    EXPECT_EQ(league_norm(0, 2, 0), (1000 + 1200 + 2000 + 2200) / 4 / 10);
    EXPECT_EQ(league_norm(2, 2, 0),
              (1000 + 1101 + 1200 + 1301 + 2000 + 2101 + 2200 + 2301) / 8 / 10);
    EXPECT_EQ(league_norm(0, 0, 8), 0);
    // Without a universe the norm is 0, not a crash. TearDown replaces this null pointer with the
    // saved one.
    set_current_universe(nullptr);
    EXPECT_EQ(league_norm(0, 0, 0), 0);
}

class TeamStatsValue : public UniverseFixture {
  protected:
    void SetUp() override {
        // The base setup must come first because set_norm writes into the universe_ it creates.
        // The inherited TearDown still restores the globals.
        UniverseFixture::SetUp();
        set_norm(0, 1540); // singles 154
        set_norm(1, 450);  // doubles 45
        set_norm(2, 900);  // triples 90: counts only for batters
        set_norm(3, 360);  // home runs 36
        set_norm(4, 800);  // walks 80
        set_norm(5, 1760); // strikeouts 176
    }
};

// Per split 100 plate appearances: 15 singles, 5 doubles, 1 triple, 3 home runs, 8 walks and
// 17 strikeouts.
PlayerRecord split_line_batter() {
    PlayerRecord p{};
    p.position = 5;
    p.second_position = 5;
    p.age = 28;
    set_player_bats(p, 2);
    // For this formula 7 is the neutral rating for arm and range as well as speed, unlike the 5
    // used by the rating-form values above.
    set_player_speed(p, 7);
    set_player_arm(p, 7);
    set_player_range(p, 7);
    p.putouts[0] = 97;
    p.errors[0] = 3; // fielding .970: no credit
    for (int s = 0; s < 2; ++s) {
        p.at_bats[s] = 92;
        p.hits[s] = 24;
        p.doubles[s] = 5;
        p.triples[s] = 1;
        p.home_runs[s] = 3;
        p.walks[s] = 8;
        p.strikeouts[s] = 17;
    }
    return p;
}

TEST_F(TeamStatsValue, BatterAgainstTheNorms) {
    const auto team = team_with_profile(50, 50, 50);
    PlayerRecord p = split_line_batter();
    // Per split: singles -4 -> 0, doubles +5 -> +1, triples -80 -> -8, home runs -6 -> -1,
    // walks 0, strikeouts +6 -> +1.
    EXPECT_EQ(team_stats_value(*team, p), 100 + 2 * (0 + 1 - 8 - 1 + 0 + 1));

    // Arm and range 9 at short with an infield second position (weighed as second base):
    // range 2 x 30 / 7 = 8, arm 2 x 10 / 7 = 2, second position ((4 x 5 / 7) x 30 / 7) / 2 = 4.
    set_player_arm(p, 9);
    set_player_range(p, 9);
    p.second_position = 11;
    EXPECT_EQ(team_stats_value(*team, p), 86 + 8 + 2 + 4);
    // A defence profile of 0 removes the range, arm and second-position terms together, leaving
    // the 86 that batting alone is worth.
    EXPECT_EQ(team_stats_value(*team_with_profile(50, 0, 50), p), 86);
    p.age = 40;
    EXPECT_EQ(team_stats_value(*team, p), 100 / 2);

    // Weak ratings cost at the primary position but never through the second one.
    p.age = 28;
    set_player_arm(p, 5);   // -2 x 10 / 7 = -2
    set_player_range(p, 6); // -1 x 30 / 7 = -4
    // The infield second position is still set from the step above, yet it adds nothing here, so
    // only the two primary losses count and the value is 80.
    EXPECT_EQ(team_stats_value(*team, p), 86 - 2 - 4);
}

TEST_F(TeamStatsValue, PitcherAgainstTheNorms) {
    PlayerRecord p{};
    p.age = 29;
    p.endurance = 5;
    // Control, velocity, pickoff and the four pitch qualities are all put at the neutral 7, so the
    // first result of 98 comes from the batting line against him alone.
    set_player_control(p, 7);
    set_player_velocity(p, 7);
    set_player_pickoff(p, 7);
    for (int n = 1; n <= 4; ++n)
        set_player_pitch_quality(p, n, 7);
    for (int s = 0; s < 2; ++s) {
        p.faced[s] = 100;
        p.walks_allowed[s] = 8;
        p.hits_allowed[s] = 24;
        p.doubles_allowed[s] = 5;
        p.triples_allowed[s] = 1;
        p.home_runs_allowed[s] = 3;
        p.strikeouts_pitched[s] = 17;
    }
    // Per split: singles +4 -> 0, doubles -5 -> -1, home runs +6 -> +1, walks 0,
    // strikeouts -6 -> -1; triples do not count.
    EXPECT_EQ(team_stats_value(*team_with_profile(50, 50, 50), p), 98);
    p.endurance = 7; // (49 - 25) x 50 / 50 / 4
    EXPECT_EQ(team_stats_value(*team_with_profile(50, 50, 50), p), 98 + 6);
    // Endurance below 5 is divided by 2 where a surplus is divided by 4, so a lack of it costs
    // twice as much per point: 16 under takes off 8, while 24 over adds 6.
    p.endurance = 3; // (9 - 25) / 2
    EXPECT_EQ(team_stats_value(*team_with_profile(50, 50, 50), p), 98 - 8);
    // Endurance is still 3 from the step above, so the 6 gained for velocity 10 comes on top of
    // the -8, for 96.
    set_player_velocity(p, 10);
    EXPECT_EQ(team_stats_value(*team_with_profile(50, 50, 50), p), 98 - 8 + 6);
}

} // namespace
} // namespace vellamore
