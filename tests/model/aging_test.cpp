// Rating records and aging: the conversion of a line into norm-scaled rates, the aging curves at
// and beyond their ends, the fold of aged nibbles, the season sample of an aged line, the ratings
// held within 2, and the plausibility limits, including the lines that could loop for ever.
#include "model/aging.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "generic/random.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/ratings.h"

namespace vellamore {
namespace {

constexpr std::uint8_t SHORTSTOP = 5;

PlayerRecord blank(std::uint8_t position) {
    PlayerRecord p{};
    p.position = position;
    p.record_year = 1990;
    return p;
}

bool same_record(const PlayerRecord& a, const PlayerRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A batter whose vs-left line is exactly the league norm over 1000 plate appearances and whose
// vs-right line doubles the hits over 500.
PlayerRecord norm_batter() {
    PlayerRecord p = blank(SHORTSTOP);
    set_field_text(p.last_name, "NORMAN");
    p.at_bats[0] = 910;
    p.walks[0] = 90;
    p.hits[0] = 243;
    p.doubles[0] = 43;
    p.triples[0] = 5;
    p.home_runs[0] = 23;
    p.strikeouts[0] = 154;
    p.at_bats[1] = 455;
    p.walks[1] = 45;
    p.hits[1] = 243;
    p.games = 162;
    p.month_availability = 7;
    return p;
}

// ---- the conversion ----

TEST(StatsToRatings, RatesArePercentagesOfTheLeagueNorm) {
    set_random_seed(11);
    PlayerRecord source = norm_batter();
    PlayerRecord out{};
    stats_to_ratings(source, out);
    EXPECT_EQ(field_text(out.last_name), "NORMAN");
    EXPECT_EQ(source.month_availability, 255);
    EXPECT_EQ(out.month_availability, 63);
    // Triples too: the rate is a percentage, the limit of ten belongs to aged counts.
    for (int kind : {1, 2, 3, 4, 5, 6})
        EXPECT_EQ(rating_kind_statistic(kind, out), 100) << kind;
    EXPECT_EQ(rating_kind_statistic(RATING_KIND_HITS_RIGHT, out), 200);
    // He never pitched: fixed rates against him, strikeouts low.
    for (int kind = 13; kind <= 24; ++kind) {
        const bool strikeouts = kind == 18 || kind == 24;
        EXPECT_EQ(rating_kind_statistic(kind, out), strikeouts ? 30 : 300) << kind;
    }
    // 162 games: durability 162 x 100 / 145; 145 games or fewer are 100.
    EXPECT_EQ(out.games, 111);
    source.games = 145;
    stats_to_ratings(source, out);
    EXPECT_EQ(out.games, 100);
}

TEST(StatsToRatings, SmallSamplesGetFixedRates) {
    struct Case {
        std::uint8_t position;
        int batting, batting_strikeouts, pitching, pitching_strikeouts;
    };
    const Case cases[] = {{SHORTSTOP, 90, 90, 300, 30}, {0, 50, 200, 110, 110}};
    for (const Case& c : cases) {
        set_random_seed(5);
        PlayerRecord source = blank(c.position);
        source.at_bats[0] = 60;
        source.walks[1] = 39; // 99 plate appearances
        source.hits[0] = 40;
        source.faced[0] = 99;
        source.hits_allowed[0] = 50;
        PlayerRecord out{};
        stats_to_ratings(source, out);
        for (int kind = 1; kind <= 24; ++kind) {
            const bool strikeouts = kind % 6 == 0;
            const bool batting = kind <= 12;
            const int expected = batting ? (strikeouts ? c.batting_strikeouts : c.batting)
                                         : (strikeouts ? c.pitching_strikeouts : c.pitching);
            EXPECT_EQ(rating_kind_statistic(kind, out), expected)
                << int(c.position) << " kind " << kind;
        }
    }
}

// Errors become a rate per 1000 chances (putouts, assists and errors) at each position; a
// position with fewer than 50 chances takes the generator's rate there (1000 less its
// fielding per 1000).
TEST(StatsToRatings, ErrorsArePerThousandChances) {
    constexpr std::uint8_t CATCHER = 1, INFIELD = 11, RIGHT_FIELD = 8;
    struct Case {
        std::uint8_t position, second;
        std::uint16_t putouts, assists, errors; // at the primary position
        std::uint16_t second_chances;           // putouts at the second, no errors
        int primary_rate, second_rate;
    };
    const Case cases[] = {
        {SHORTSTOP, INFIELD, 300, 88, 12, 200, 30, 0},  // 12 in 400; none in 200
        {CATCHER, CATCHER, 6, 3, 1, 0, 25, 25},         // 10 chances: the catcher's 975
        {SHORTSTOP, RIGHT_FIELD, 30, 19, 0, 49, 35, 25}, // 49 chances on both sides
        {0, 0, 0, 0, 0, 0, 50, 50},                     // a pitcher without a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << int(c.position));
        PlayerRecord source = norm_batter();
        source.position = c.position;
        source.second_position = c.second;
        source.putouts[0] = c.putouts;
        source.assists[0] = c.assists;
        source.errors[0] = c.errors;
        source.putouts[1] = c.second_chances;
        PlayerRecord out{};
        stats_to_ratings(source, out);
        EXPECT_EQ(rating_kind_statistic(RATING_KIND_ERRORS_PRIMARY, out), c.primary_rate);
        EXPECT_EQ(rating_kind_statistic(RATING_KIND_ERRORS_SECOND, out), c.second_rate);
        EXPECT_EQ(out.putouts[0], 900);
        EXPECT_EQ(out.assists[1], 100);
    }

}

TEST(StatsToRatings, BattedBallSharesAndStealsNeedASample) {
    set_random_seed(3);
    PlayerRecord source = norm_batter();
    source.ground_balls = 400;
    source.ground_balls_pulled = 150;
    source.ground_balls_opposite = 100;
    source.fly_balls_pulled = 200;
    source.fly_balls_opposite = 150;
    PlayerRecord out{};
    stats_to_ratings(source, out);
    // Balls in play: at-bats less strikeouts, 1365 - 154 = 1211.
    EXPECT_EQ(out.ground_balls, 400 * 100 / 1211);
    EXPECT_EQ(out.fly_balls_opposite, 150 * 100 / 1211);

    // No ground balls: the default shares.
    source.ground_balls = 0;
    stats_to_ratings(source, out);
    EXPECT_EQ(out.ground_balls, 40);
    EXPECT_EQ(out.ground_balls_pulled, 15);
    EXPECT_EQ(out.ground_balls_opposite, 10);
    EXPECT_EQ(out.fly_balls_pulled, 20);
    EXPECT_EQ(out.fly_balls_opposite, 18);

    // Nobody on first base: no steal value whatever the steals, and none caught.
    PlayerRecord empty = blank(SHORTSTOP);
    empty.stolen_bases = 40;
    empty.caught_stealing = 9;
    stats_to_ratings(empty, out);
    EXPECT_EQ(out.stolen_bases, 0);
    EXPECT_EQ(out.caught_stealing, 0);
}

TEST(RatingKinds, StoreAndReadEveryKind) {
    PlayerRecord p{};
    for (int kind = 0; kind < RATING_KINDS; ++kind) {
        const int value = kind >= 25 && kind <= 27 ? kind - 20 : 100 + kind;
        store_rating_kind(kind, p, value);
        EXPECT_EQ(rating_kind_statistic(kind, p), value) << kind;
    }
    EXPECT_EQ(p.hits[0], 101);
    EXPECT_EQ(p.strikeouts[1], 112);
    EXPECT_EQ(p.hits_allowed[1], 119);
    EXPECT_EQ(p.home_runs_allowed[0], 116);
    EXPECT_EQ(p.walks_allowed[0], 117);
    EXPECT_EQ(player_range(p), 5);
    EXPECT_EQ(player_arm(p), 6);
    EXPECT_EQ(player_speed(p), 7);
    // Errors bring the chances they are read against.
    EXPECT_EQ(p.errors[1], 129);
    EXPECT_EQ(p.putouts[0], 900);
    EXPECT_EQ(p.assists[1], 100);
    // Out-of-range values are held at the width of the field, not wrapped.
    store_rating_kind(1, p, 70000);
    EXPECT_EQ(p.hits[0], 65535);
    store_rating_kind(RATING_KIND_ARM, p, 20);
    EXPECT_EQ(player_arm(p), 15);
    EXPECT_EQ(player_range(p), 5);
}

// ---- aging ----

TEST(Aging, CurvesStopAtTheirEnds) {
    EXPECT_EQ(aging_curve(0, 19), 78);
    EXPECT_EQ(aging_curve(0, 20), 78);
    EXPECT_EQ(aging_curve(0, 50), 0);
    EXPECT_EQ(aging_curve(6, 50), 170);
    EXPECT_EQ(aging_curve(12, 49), 170);
    EXPECT_EQ(aging_curve(18, 22), 100);
    EXPECT_EQ(aging_curve(17, 20), 106);
    EXPECT_EQ(aging_curve(27, 26), 115);
    EXPECT_EQ(aging_curve(26, 49), 50);
    EXPECT_EQ(aging_curve(29, 20), 140);
    EXPECT_EQ(aging_curve(30, 49), 40);
    EXPECT_EQ(aging_curve(31, 30), 0);
}

PlayerRecord rating_record_of(const PlayerRecord& line) {
    PlayerRecord source = line;
    PlayerRecord rating{};
    stats_to_ratings(source, rating);
    return rating;
}

PlayerRecord aged(PlayerRecord rating, PlayerRecord target, int age, uint32_t seed) {
    set_random_seed(seed);
    age_player(rating, target, age);
    return target;
}

TEST(Aging, AgesOutsideTheCurvesUseTheEndColumns) {
    set_random_seed(8);
    const PlayerRecord rating = rating_record_of(norm_batter());
    const PlayerRecord target = norm_batter();
    EXPECT_TRUE(same_record(aged(rating, target, 19, 99), aged(rating, target, 20, 99)));
    EXPECT_TRUE(same_record(aged(rating, target, 10, 99), aged(rating, target, 20, 99)));
    EXPECT_TRUE(same_record(aged(rating, target, 50, 99), aged(rating, target, 49, 99)));
    EXPECT_TRUE(same_record(aged(rating, target, 255, 99), aged(rating, target, 49, 99)));
    EXPECT_FALSE(same_record(aged(rating, target, 21, 99), aged(rating, target, 20, 99)));
    EXPECT_FALSE(same_record(aged(rating, target, 48, 99), aged(rating, target, 49, 99)));
}

TEST(Aging, AgedNibblesFoldBackBelow12) {
    struct Case {
        int value, folded;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {12, 12}, {13, 11}, {14, 10}, {20, 4}, {24, 1}, {30, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(fold_aged_rating(c.value), c.folded) << c.value;

    // A range of 12 at his best age: raw values up to 16 all come back into 1..12, some of
    // them below the 11 that the spread alone could give.
    set_random_seed(2024);
    bool folded_low = false;
    for (int i = 0; i < 400; ++i) {
        const int v = age_rating_value(RATING_KIND_RANGE, 12, 26);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 12);
        if (v < 11) folded_low = true;
    }
    EXPECT_TRUE(folded_low);
}

TEST(Aging, TheAgedLineIsAFullSeasonSample) {
    set_random_seed(31);
    PlayerRecord rating = rating_record_of(norm_batter());
    PlayerRecord target = norm_batter();
    age_player(rating, target, 27);
    for (int s : {SPLIT_VS_LEFT, SPLIT_VS_RIGHT}) {
        EXPECT_EQ(target.at_bats[s] + target.walks[s], AGED_PLATE_APPEARANCES) << s;
        EXPECT_EQ(target.faced[s], AGED_BATTERS_FACED) << s;
        // The plausibility limits hold for the aged line.
        EXPECT_GE(bat_average(target, s), 220) << s;
        EXPECT_LE(bat_average(target, s), 370) << s;
    }
    EXPECT_GE(target.games, 45);
    EXPECT_LE(target.games, 162);
    EXPECT_EQ(target.putouts[0], 900);
    EXPECT_EQ(target.assists[0], 100);
    // Ground balls follow the rating record's share of the aged balls in play.
    EXPECT_EQ(target.ground_balls, bat_balls_in_play(target) * rating.ground_balls / 100);
}

// The aged line makes errors at the rating record's rate against its 1000 chances, by the
// curve of his age (100 at 26) and the spread of 81..119 percent; and triples at the rate
// too: the limit of ten cuts only the counts of a great triples hitter.
TEST(Aging, ErrorsAndTriplesFollowTheRatingRecord) {
    PlayerRecord line = norm_batter();
    line.putouts[0] = 300;
    line.assists[0] = 88;
    line.errors[0] = 12;
    PlayerRecord slugger = line;
    slugger.triples[0] = 100; // 20 times the norm against left-handers
    const PlayerRecord rating = rating_record_of(line);
    const PlayerRecord fast = rating_record_of(slugger);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const PlayerRecord target = aged(rating, line, 26, seed);
        EXPECT_GE(target.errors[0], 30 * 81 / 100);
        EXPECT_LE(target.errors[0], 30 * 120 / 100);
        // The norm hitter's 5 triples in 1000 are 1.67 in the 333 of the aged sample.
        EXPECT_GE(target.triples[0], 1);
        EXPECT_LE(target.triples[0], 3);
        const PlayerRecord great = aged(fast, slugger, 26, seed);
        EXPECT_GE(great.triples[0], 8);
        EXPECT_LE(great.triples[0], 10);
    }
}

TEST(Aging, APitcherWhoFacedNobodyStartsFromADefaultLine) {
    PlayerRecord line = blank(0);
    line.endurance = 8;
    PlayerRecord rating = rating_record_of(line);
    for (uint32_t seed : {1u, 2u, 3u}) {
        PlayerRecord target = blank(0);
        set_random_seed(seed);
        age_player(rating, target, 30);
        EXPECT_EQ(target.walks_allowed[0], 20);
        EXPECT_EQ(target.walks_allowed[1], 50);
        EXPECT_EQ(target.strikeouts_pitched[0], 30);
        EXPECT_EQ(target.strikeouts_pitched[1], 75);
        EXPECT_EQ(target.faced[0], 500);
        EXPECT_GE(target.games, 10);
        EXPECT_LE(target.games, 55);
        // The default line is raised to a .220 opponents' average like any other.
        EXPECT_GE(pit_opp_average(target, SPLIT_VS_LEFT), 220);
    }
}

TEST(Aging, EnduranceArmRangeControlAndVelocityMoveAtMostTwo) {
    PlayerRecord line = blank(0);
    PlayerRecord rating = rating_record_of(line);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        PlayerRecord target = blank(0);
        target.endurance = 9;          // an empty line computes endurance 1
        set_player_control(target, 3); // and control 12
        set_player_velocity(target, 11);
        set_random_seed(seed);
        age_player(rating, target, 33);
        EXPECT_EQ(target.endurance, 7) << seed;
        EXPECT_LE(player_control(target), 5) << seed;
        EXPECT_GE(player_velocity(target), 9) << seed;
        EXPECT_LE(player_velocity(target), 12) << seed;
    }
}

// A reliever of 60 innings who walks one batter in twelve: his control reads 8 from his line,
// and it reads so from the aged line of 1000 batters too, year after year, instead of sinking
// by the most the hold allows each year.
TEST(Aging, AReliefPitchersControlStaysWithHisWalkRate) {
    PlayerRecord line = blank(0);
    line.innings_pitched = 600;
    line.games = 40;
    line.endurance = 3;
    for (int s : {SPLIT_VS_LEFT, SPLIT_VS_RIGHT}) {
        line.faced[s] = 125;
        line.walks_allowed[s] = 10;
        line.hits_allowed[s] = 28;
        line.doubles_allowed[s] = 6;
        line.home_runs_allowed[s] = 3;
        line.strikeouts_pitched[s] = 24;
    }
    set_random_seed(3);
    compute_player_ratings(line);
    ASSERT_EQ(player_control(line), 8);
    const PlayerRecord rating = rating_record_of(line);
    PlayerRecord target = line;
    for (uint32_t year = 1; year <= 5; ++year) {
        target = aged(rating, target, 28, year);
        EXPECT_GE(player_control(target), 6) << year;
        EXPECT_LE(player_control(target), 10) << year;
        // His own innings stay on the line.
        EXPECT_EQ(target.innings_pitched, 600) << year;
    }
}

// Speed follows the rating record's speed by the curve of his age, at most 2 a year from the
// speed he had: it is no longer recomputed from the aged steal line, which reads every runner
// faster than the rating he was given.
TEST(Aging, SpeedMovesAtMostTwoAYear) {
    struct Case {
        int rating_speed, start_speed, lowest, highest;
    };
    // At 26 the speed curve is 112: a rating of 6 ages to 5..8 and holds there; a rating of 12
    // climbs from 3 by 2 a year; a rating of 1 sinks from 12 by 2 a year.
    const Case cases[] = {{6, 6, 5, 8}, {12, 3, 3, 12}, {1, 12, 1, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rating " << c.rating_speed);
        PlayerRecord line = norm_batter();
        line.stolen_bases = 40;
        line.caught_stealing = 5;
        PlayerRecord rating = rating_record_of(line);
        set_player_speed(rating, static_cast<std::uint8_t>(c.rating_speed));
        PlayerRecord target = line;
        set_player_speed(target, static_cast<std::uint8_t>(c.start_speed));
        for (uint32_t year = 1; year <= 8; ++year) {
            const int before = player_speed(target);
            target = aged(rating, target, 26, year);
            const int after = player_speed(target);
            EXPECT_LE(std::abs(after - before), 2) << year;
            EXPECT_GE(after, c.lowest) << year;
            EXPECT_LE(after, c.highest) << year;
        }
        if (c.rating_speed != 6) {
            EXPECT_EQ(player_speed(target) > 6, c.rating_speed > 6);
        }
    }
}

// A catcher's arm follows his rating record's arm by the curve of his age (108 at 32), within 2
// of the arm he had; the aged line's fielding counts, the same at every position, do not read
// it down year after year.
TEST(Aging, ACatchersArmFollowsHisRatingRecord) {
    PlayerRecord line = norm_batter();
    line.position = 1;
    set_player_arm(line, 9);
    const PlayerRecord rating = rating_record_of(line);
    ASSERT_EQ(player_arm(rating), 9);
    PlayerRecord target = line;
    int total = 0;
    for (uint32_t year = 1; year <= 10; ++year) {
        const int before = player_arm(target);
        target = aged(rating, target, 32, year);
        EXPECT_LE(std::abs(player_arm(target) - before), 2) << year;
        total += player_arm(target);
    }
    // 9 x 108 / 100 with a spread of 81..119 per cent: about 9.7 on average.
    EXPECT_GE(total, 85);
    EXPECT_LE(total, 110);
}

// A runner is aged from his own steals per time on first, not from the value of his speed
// rating, which for a speed of 9 is 260 per 1000: a runner who steals 109 per 1000 at 32 (curve
// 100) keeps about that rate, within the spread of the year. A line too short to say anything
// reads as the value of his speed, as a thin line's other rates read as fixed ones.
TEST(Aging, StealsFollowTheRunnersOwnRate) {
    struct Case {
        const char* name;
        int at_bats_scale; // 1 = the norm batter's line, 0 = a line of 50 plate appearances
        int value;         // stolen bases per 1000 times on first
    };
    const Case cases[] = {{"full line", 1, 60 * 1000 / 550}, {"thin line", 0, 260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecord line = norm_batter();
        if (c.at_bats_scale == 0) {
            line = blank(SHORTSTOP);
            line.at_bats[1] = 45;
            line.walks[1] = 5;
            line.hits[1] = 12;
        }
        line.stolen_bases = 60;
        line.caught_stealing = 15;
        set_player_speed(line, 9);
        const PlayerRecord rating = rating_record_of(line);
        EXPECT_EQ(rating.stolen_bases, c.value);
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const PlayerRecord target = aged(rating, line, 32, seed);
            const long on_first =
                long{bat_singles(target, SPLIT_TOTAL)} + bat_walks(target, SPLIT_TOTAL);
            ASSERT_GT(on_first, 0);
            const long per_1000 = target.stolen_bases * 1000L / on_first;
            EXPECT_GE(per_1000, c.value * 75 / 100) << seed;
            EXPECT_LE(per_1000, c.value * 125 / 100) << seed;
            EXPECT_LE(target.caught_stealing, target.stolen_bases) << seed;
        }
    }
}

TEST(Aging, AnExtremeWalkerWithoutAtBatsIsAgedToTheEnd) {
    // Walks far above the norm leave no at-bats in the aged sample (333 - walks < 0).
    PlayerRecord rating = blank(SHORTSTOP);
    for (int kind : {5, 11})
        store_rating_kind(kind, rating, 3000);
    PlayerRecord target = blank(SHORTSTOP);
    set_random_seed(6);
    age_player(rating, target, 28);
    EXPECT_EQ(target.at_bats[0], 0);
    EXPECT_EQ(target.at_bats[1], 0);
    EXPECT_EQ(target.hits[0], 0);
    EXPECT_EQ(target.hits[1], 0);
    // His walks are cut to one in 8 of the plate appearances he had, but not to nothing.
    EXPECT_GT(target.walks[0], 0);
    EXPECT_LT(target.walks[0], AGED_PLATE_APPEARANCES);
}

// ---- plausibility limits ----

PlayerRecord batter_line(std::uint16_t at_bats_l, std::uint16_t hits_l, std::uint16_t at_bats_r,
                         std::uint16_t hits_r) {
    PlayerRecord p = blank(SHORTSTOP);
    p.at_bats[0] = at_bats_l;
    p.hits[0] = hits_l;
    p.at_bats[1] = at_bats_r;
    p.hits[1] = hits_r;
    return p;
}

TEST(ClampStatistics, LowAveragesAreRaisedToExactly220) {
    set_random_seed(12);
    PlayerRecord p = batter_line(500, 100, 400, 80);
    p.walks[0] = 50;
    clamp_statistics(p);
    EXPECT_EQ(p.hits[0], 110);
    EXPECT_EQ(p.hits[1], 88);
    EXPECT_EQ(p.walks[0], 50); // 550 plate appearances a walk rate of 1 in 11 is fine
    // The added hits are partly extra-base hits.
    EXPECT_GT(p.doubles[0] + p.triples[0] + p.home_runs[0], 0);
    EXPECT_LE(p.doubles[0] + p.triples[0] + p.home_runs[0], 10);

    // A pitcher's batting is not raised.
    PlayerRecord weak_pitcher = batter_line(60, 6, 0, 0);
    weak_pitcher.position = 0;
    clamp_statistics(weak_pitcher);
    EXPECT_EQ(weak_pitcher.hits[0], 6);
}

TEST(ClampStatistics, HighAveragesAreCutAndExtraBaseHitsStayBelowHits) {
    set_random_seed(13);
    PlayerRecord p = batter_line(100, 50, 500, 125);
    p.doubles[0] = 20;
    p.triples[0] = 5;
    p.home_runs[0] = 6;
    clamp_statistics(p);
    EXPECT_EQ(p.hits[0], 37);
    EXPECT_EQ(p.hits[1], 125);
    // The removed hits came partly from the 31 extra-base hits.
    EXPECT_LT(p.doubles[0] + p.triples[0] + p.home_runs[0], 31);

    // After the first cut a split goes on only while more than four hits remain.
    PlayerRecord few = batter_line(5, 4, 400, 100);
    clamp_statistics(few);
    EXPECT_EQ(few.hits[0], 3);
}

TEST(ClampStatistics, TheWholeLineIsCutNearItsCap) {
    set_random_seed(14);
    PlayerRecord p = batter_line(300, 111, 300, 111); // .370 on both sides
    clamp_statistics(p);
    const int total = bat_average(p, SPLIT_TOTAL);
    EXPECT_LE(total, 360);
    EXPECT_GE(total, 330);
}

TEST(ClampStatistics, LinesThatCouldNeverSettleStillFinish) {
    // No at-bats against left-handers: the split's average cannot be raised.
    PlayerRecord walker = batter_line(0, 0, 300, 80);
    walker.walks[0] = 100;
    set_random_seed(15);
    clamp_statistics(walker);
    EXPECT_EQ(walker.hits[0], 0);
    EXPECT_EQ(walker.walks[0], 12); // 100 plate appearances: 100 / 12 = 8
    EXPECT_GE(bat_average(walker, SPLIT_VS_RIGHT), 220);

    // One hit left on each side in two at-bats: neither side can lose another by the draw,
    // although the line's average stays above the cap.
    PlayerRecord stuck = batter_line(2, 2, 2, 2);
    clamp_statistics(stuck);
    EXPECT_EQ(stuck.hits[0], 1);
    EXPECT_EQ(stuck.hits[1], 1);

    // A pitcher who faced nobody gets 0..3 walks (and the batters they were) and no at-bats
    // against him to raise.
    PlayerRecord idle = blank(0);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        PlayerRecord p = idle;
        set_random_seed(seed);
        clamp_statistics(p);
        EXPECT_LE(p.walks_allowed[0], 3);
        EXPECT_EQ(p.faced[0], p.walks_allowed[0]);
        EXPECT_EQ(p.home_runs_allowed[0], 1);
        EXPECT_EQ(p.home_runs_allowed[1], 2);
    }
}

TEST(ClampStatistics, HomeRunsAreCutToOneInMoreThanTenAtBats) {
    set_random_seed(16);
    PlayerRecord p = batter_line(500, 150, 500, 150);
    p.home_runs[0] = 60;
    p.home_runs[1] = 60;
    clamp_statistics(p);
    const int home_runs = bat_home_runs(p, SPLIT_TOTAL);
    EXPECT_LE(home_runs, 90); // 1000 / 90 = 11
    EXPECT_GE(home_runs, 89);
    EXPECT_EQ(bat_hits(p, SPLIT_TOTAL), 300 - (120 - home_runs));
}

TEST(ClampStatistics, PitchersGetWalksStartsAndOpponentsAveragesInLimits) {
    struct Case {
        std::uint8_t endurance;
        int fewest_starts, most_starts;
    };
    const Case cases[] = {{4, 0, 0}, {5, 5, 25}, {6, 5, 25}, {7, 10, 30}, {10, 10, 30}};
    for (const Case& c : cases) {
        PlayerRecord p = blank(0);
        p.endurance = c.endurance;
        p.faced[0] = 400;
        p.walks_allowed[0] = 100; // 1 in 4: cut to 50
        p.hits_allowed[0] = 40;   // .114 against 350 at-bats: raised
        p.faced[1] = 400;
        p.walks_allowed[1] = 20;
        p.hits_allowed[1] = 200; // .526: cut
        p.home_runs_allowed[1] = 5;
        set_random_seed(c.endurance);
        clamp_statistics(p);
        EXPECT_EQ(p.walks_allowed[0], 50);
        EXPECT_EQ(p.walks_allowed[1], 20);
        EXPECT_GE(pit_opp_average(p, SPLIT_VS_LEFT), 220);
        EXPECT_LE(pit_opp_average(p, SPLIT_VS_RIGHT), 370);
        EXPECT_LE(pit_opp_average(p, SPLIT_TOTAL), 350);
        EXPECT_GE(p.games_started, c.fewest_starts) << int(c.endurance);
        EXPECT_LE(p.games_started, c.most_starts) << int(c.endurance);
    }
}

} // namespace
} // namespace vellamore
