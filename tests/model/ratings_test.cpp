// Ratings from statistics: the four batting ladders at every step, the fielding weights of the
// early and the modern game, a pitcher's ratings, the draws of a position player's pitching
// ratings, the repair of bad rating values, a generated profile's defaults and the worth.
#include "model/ratings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "generic/random.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {
namespace {

constexpr std::uint8_t SHORTSTOP = 5;

PlayerRecord position_player(std::uint8_t position = SHORTSTOP) {
    PlayerRecord p{};
    p.position = position;
    p.record_year = 1990;
    return p;
}

PlayerRecord pitcher() {
    return position_player(0);
}

// ---- batting ladders ----

// A record whose ladder value for the rating is exactly `value`.
struct Ladder {
    std::string name;
    std::vector<int> thresholds;
    std::function<PlayerRecord(int)> record_with_value;
    std::function<int(const PlayerRecord&)> rate;
};

std::vector<Ladder> ladders() {
    return {
        // 1000 singles and `value` steals: net steals per 1000 times on first = value.
        {"speed",
         {1, 2, 4, 6, 9, 15, 20, 40, 110, 180, 260},
         [](int value) {
             PlayerRecord p = position_player();
             p.at_bats[0] = 1000;
             p.hits[0] = 1000;
             p.stolen_bases = static_cast<std::uint16_t>(value);
             return p;
         },
         rate_speed},
        // Slugging per 1000 in 1000 at-bats of singles.
        {"power",
         {250, 275, 300, 325, 350, 375, 425, 450, 500, 575, 700},
         [](int value) {
             PlayerRecord p = position_player();
             p.at_bats[0] = 600;
             p.at_bats[1] = 400;
             p.hits[1] = static_cast<std::uint16_t>(value);
             return p;
         },
         rate_power},
        // 20 x 10 x singles / 200 chances.
        {"bunt",
         {4, 8, 12, 16, 19, 21, 23, 27, 31, 35, 40},
         [](int value) {
             PlayerRecord p = position_player();
             p.at_bats[0] = 200;
             p.hits[0] = static_cast<std::uint16_t>(value);
             return p;
         },
         rate_bunt},
        // 10 x 4 x hits / 40 chances.
        {"contact",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13},
         [](int value) {
             PlayerRecord p = position_player();
             p.at_bats[0] = 40;
             p.hits[0] = static_cast<std::uint16_t>(value);
             return p;
         },
         rate_contact},
    };
}

TEST(BattingRatings, EachLadderStepsUpExactlyAtItsThreshold) {
    for (const Ladder& ladder : ladders()) {
        for (std::size_t i = 0; i < ladder.thresholds.size(); ++i) {
            const int t = ladder.thresholds[i];
            const int below = static_cast<int>(i) + 1;
            EXPECT_EQ(ladder.rate(ladder.record_with_value(t - 1)), below)
                << ladder.name << " at " << t - 1;
            EXPECT_EQ(ladder.rate(ladder.record_with_value(t)), below + 1)
                << ladder.name << " at " << t;
        }
    }
}

TEST(BattingRatings, StrikeoutsAndHomeRunsCostBuntAndContact) {
    // Bunt: 100 singles and 20 strikeouts in 200 chances: 20 x (1000 - 60) / 200 = 94 -> 12;
    // with 300 strikeouts the penalty eats the singles entirely.
    PlayerRecord p = position_player();
    p.at_bats[0] = 200;
    p.hits[0] = 100;
    p.strikeouts[0] = 20;
    EXPECT_EQ(rate_bunt(p), 12);
    p.strikeouts[0] = 340;
    EXPECT_EQ(rate_bunt(p), 1);
    EXPECT_EQ(rate_contact(p), 1);
    // No chances at all: the numerator stands and the ladder still holds it in range.
    PlayerRecord empty = position_player();
    EXPECT_EQ(rate_bunt(empty), 1);
    EXPECT_EQ(rate_speed(empty), 1);
    EXPECT_EQ(rate_power(empty), 1);
}

TEST(BattingRatings, SpeedCountsTriplesPerDoubleAndChargesCaughtStealingTwice) {
    PlayerRecord p = position_player();
    p.at_bats[0] = 500;
    p.hits[0] = 150;
    p.doubles[0] = 30;
    p.triples[0] = 6;
    p.walks[0] = 36; // singles and walks: 114 + 36 = 150
    p.stolen_bases = 30;
    p.caught_stealing = 10; // (30 - 20) x 1000 / 150 = 67
    // Triples per 1000 doubles: (6000 + 450) / 900 = 7; 67 + 7 = 74 -> 9.
    EXPECT_EQ(rate_speed(p), 9);
    p.caught_stealing = 16; // more than half the steals: no steal credit, 7 -> 5
    EXPECT_EQ(rate_speed(p), 5);
}

// ---- fielding ----

struct FieldingCase {
    std::uint8_t position;
    std::uint16_t year;
    std::uint16_t putouts, assists, double_plays, errors, games;
    int arm, range;
};

TEST(FieldingRatings, WeightsChangeAfter1892AndWeakArmsAreRaised) {
    const FieldingCase cases[] = {
        // Catcher: arm (A x 600 + 2500) / 5000 up to 1892, A x 500 after.
        {1, 1892, 500, 100, 0, 0, 100, 12, 12},
        {1, 1893, 500, 100, 0, 0, 100, 10, 9},
        // Outfield (centre): arm 7 + 1 up to 1892, 10 after; range 9 against 5.
        {7, 1892, 150, 12, 0, 0, 100, 8, 9},
        {7, 1893, 150, 12, 0, 0, 100, 10, 5},
        // The arm raise: below 4 by 3, 4..6 by 2, 7 by 1, 8 and up unchanged.
        {1, 1990, 0, 0, 0, 0, 100, 4, 1},
        {1, 1990, 0, 25, 0, 0, 100, 6, 1},
        {1, 1990, 0, 35, 0, 0, 100, 6, 1},
        {1, 1990, 0, 65, 0, 0, 100, 8, 1},
        {1, 1990, 0, 75, 0, 0, 100, 8, 2},
        // Errors can take the plays below nothing, but not below 0.
        {5, 1990, 100, 100, 0, 1000, 100, 4, 1},
        // No games: the weighted plays stand undivided and are capped.
        {4, 1990, 10, 10, 0, 0, 0, 12, 12},
    };
    for (const FieldingCase& c : cases) {
        PlayerRecord p = position_player(c.position);
        p.record_year = c.year;
        p.putouts[0] = c.putouts;
        p.assists[0] = c.assists;
        p.double_plays[0] = c.double_plays;
        p.errors[0] = c.errors;
        p.games = c.games;
        // Plays at the second position never count.
        p.putouts[1] = 5000;
        p.assists[1] = 5000;
        EXPECT_EQ(rate_arm(p), c.arm) << int(c.position) << " in " << c.year;
        EXPECT_EQ(rate_range(p), c.range) << int(c.position) << " in " << c.year;
    }
}

TEST(FieldingRatings, PositionsWithoutAClassGetArm8AndRange7) {
    for (std::uint8_t position : {0, 9, 10, 11, 12, 13, 14, 15}) {
        PlayerRecord p = position_player(position);
        p.putouts[0] = 400;
        p.assists[0] = 300;
        p.games = 100;
        EXPECT_EQ(rate_arm(p), 8) << int(position);
        EXPECT_EQ(rate_range(p), 7) << int(position);
    }
}

// ---- pitching ----

struct PitchingCase {
    std::uint16_t innings, walks, strikeouts, hits, complete_games, games;
    int control, velocity, endurance;
};

TEST(PitchingRatings, ControlVelocityAndEnduranceFromTheLine) {
    const PitchingCase cases[] = {
        // No innings: no walks give c = 2 and control 12; velocity from the raw terms.
        {0, 0, 0, 0, 0, 0, 12, 1, 1},
        {0, 1, 10, 0, 0, 0, 1, 12, 1},
        // 200.0 innings (600 outs), 60 walks: c = 65940 / 12000 = 5 -> 9. Velocity
        // (304200 + 81000 - 194400 + 12000) / 24000 = 8. Endurance: 2150 / 30 = 71 tenths ->
        // 7 innings -> 8.
        {2000, 60, 150, 180, 5, 30, 9, 8, 8},
        // 6.2 innings in one game: the thirds count as tenths (66 -> 7 innings -> 8).
        {62, 0, 0, 0, 0, 1, 12, 12, 8},
        // Long outings are capped at 10.
        {1200, 0, 0, 0, 0, 1, 12, 12, 10},
    };
    for (const PitchingCase& c : cases) {
        PlayerRecord p = pitcher();
        p.innings_pitched = c.innings;
        p.walks_allowed[1] = c.walks;
        p.strikeouts_pitched[0] = c.strikeouts;
        p.hits_allowed[1] = c.hits;
        p.complete_games = c.complete_games;
        p.games = c.games;
        EXPECT_EQ(rate_control(p), c.control) << c.innings << " " << c.walks;
        EXPECT_EQ(rate_velocity(p), c.velocity) << c.innings << " " << c.strikeouts;
        EXPECT_EQ(rate_endurance(p), c.endurance) << c.innings << " " << c.games;
    }
}

TEST(PitchingRatings, APositionPlayersPitchingRatingsAreDrawnEveryTime) {
    set_random_seed(4242);
    bool control_varied = false;
    PlayerRecord p = position_player();
    int first_control = -1;
    for (int i = 0; i < 60; ++i) {
        compute_player_ratings(p);
        EXPECT_GE(player_control(p), 1);
        EXPECT_LE(player_control(p), 3);
        EXPECT_GE(player_velocity(p), 1);
        EXPECT_LE(player_velocity(p), 3);
        EXPECT_GE(p.endurance, 1);
        EXPECT_LE(p.endurance, 2);
        if (first_control < 0) first_control = player_control(p);
        if (player_control(p) != first_control) control_varied = true;
    }
    EXPECT_TRUE(control_varied);

    // Three draws per recomputation: control, velocity, endurance, in that order.
    set_random_seed(77);
    const int control = random_below(3) + 1;
    const int velocity = random_below(3) + 1;
    const int endurance = random_below(2) + 1;
    const uint32_t after = random_state();
    set_random_seed(77);
    compute_player_ratings(p);
    EXPECT_EQ(player_control(p), control);
    EXPECT_EQ(player_velocity(p), velocity);
    EXPECT_EQ(p.endurance, endurance);
    EXPECT_EQ(random_state(), after);
}

TEST(PlayerRatings, ComputeWritesEveryRatingAndLeavesTheRest) {
    PlayerRecord p = pitcher();
    p.innings_pitched = 2000;
    p.walks_allowed[0] = 60;
    p.strikeouts_pitched[1] = 150;
    p.hits_allowed[0] = 180;
    p.complete_games = 5;
    p.games = 30;
    p.pickoff_release = 0x5b;
    p.late_close = 3;
    set_random_seed(1);
    compute_player_ratings(p);
    EXPECT_EQ(random_state(), 1u); // a pitcher's ratings draw nothing
    EXPECT_EQ(player_control(p), 9);
    EXPECT_EQ(player_velocity(p), 8);
    EXPECT_EQ(p.endurance, 8);
    EXPECT_EQ(player_arm(p), 8);
    EXPECT_EQ(player_range(p), 7);
    EXPECT_EQ(player_speed(p), 1);
    EXPECT_EQ(p.pickoff_release, 0x5b);
    EXPECT_EQ(p.late_close, 3);

    // The batting set leaves endurance alone; recompute_rating touches only its own nibble.
    p.endurance = 3;
    compute_batting_ratings(p);
    EXPECT_EQ(p.endurance, 3);
    p.speed_power = 0xa0;
    EXPECT_EQ(recompute_rating(RATING_SPEED, p), 1);
    EXPECT_EQ(p.speed_power, 0xa1);
    EXPECT_EQ(recompute_rating(9, p), 0);
    EXPECT_EQ(p.speed_power, 0xa1);
}

// ---- repair ----

struct SanitiseCase {
    std::string field;
    std::function<void(PlayerRecord&, std::uint8_t)> set;
    std::function<std::uint8_t(const PlayerRecord&)> get;
    std::uint8_t value, expected;
};

std::vector<SanitiseCase> sanitise_cases() {
    auto nibble_rating = [](std::string name, auto set, auto get) {
        std::vector<SanitiseCase> rows;
        for (auto [value, expected] :
             std::vector<std::pair<int, int>>{{0, 7}, {1, 1}, {12, 12}, {13, 7}, {15, 7}})
            rows.push_back({name, set, get, std::uint8_t(value), std::uint8_t(expected)});
        return rows;
    };
    std::vector<SanitiseCase> rows;
    auto add = [&rows](std::vector<SanitiseCase> more) {
        rows.insert(rows.end(), more.begin(), more.end());
    };
    add(nibble_rating("arm", set_player_arm, player_arm));
    add(nibble_rating("range", set_player_range, player_range));
    add(nibble_rating("bunt", set_player_bunt, player_bunt));
    add(nibble_rating("contact", set_player_contact, player_contact));
    add(nibble_rating("speed", set_player_speed, player_speed));
    add(nibble_rating("power", set_player_power, player_power));
    add(nibble_rating("control", set_player_control, player_control));
    add(nibble_rating("velocity", set_player_velocity, player_velocity));
    add(nibble_rating("pitcher late and close", set_player_pit_late_close, player_pit_late_close));
    add(nibble_rating("pitcher scoring position", set_player_pit_scoring_position,
                      player_pit_scoring_position));
    add(nibble_rating("day/night", set_player_day_night, player_day_night));
    add(nibble_rating("pitcher day/night", set_player_pit_day_night, player_pit_day_night));
    auto byte_field = [](auto member) {
        return std::make_pair([member](PlayerRecord& p, std::uint8_t v) { p.*member = v; },
                              [member](const PlayerRecord& p) { return std::uint8_t(p.*member); });
    };
    auto [set_late, get_late] = byte_field(&PlayerRecord::late_close);
    auto [set_scoring, get_scoring] = byte_field(&PlayerRecord::scoring_position);
    auto [set_endurance, get_endurance] = byte_field(&PlayerRecord::endurance);
    auto [set_extra, get_extra] = byte_field(&PlayerRecord::home_away_turf_grass);
    add({
        {"late and close", set_late, get_late, 0, 7},
        {"late and close", set_late, get_late, 12, 12},
        {"late and close", set_late, get_late, 200, 7},
        {"scoring position", set_scoring, get_scoring, 13, 7},
        {"endurance", set_endurance, get_endurance, 0, 4},
        {"endurance", set_endurance, get_endurance, 10, 10},
        {"endurance", set_endurance, get_endurance, 11, 4},
        // Streaks may run above 12: only 0 is repaired.
        {"streak", set_player_streak, player_streak, 0, 7},
        {"streak", set_player_streak, player_streak, 14, 14},
        {"pitcher streak", set_player_pit_streak, player_pit_streak, 0, 7},
        {"pitcher streak", set_player_pit_streak, player_pit_streak, 15, 15},
        {"pick-off", set_player_pickoff, player_pickoff, 0, 1},
        {"pick-off", set_player_pickoff, player_pickoff, 13, 1},
        {"pick-off", set_player_pickoff, player_pickoff, 12, 12},
        {"release", set_player_release, player_release, 0, 1},
        {"release", set_player_release, player_release, 15, 15},
        // Home/away and turf/grass are never touched.
        {"home/away and turf/grass", set_extra, get_extra, 0, 0},
        {"home/away and turf/grass", set_extra, get_extra, 0xff, 0xff},
    });
    for (int pitch = 1; pitch <= 4; ++pitch) {
        auto set = [pitch](PlayerRecord& p, std::uint8_t v) {
            set_player_pitch_quality(p, pitch, v);
        };
        auto get = [pitch](const PlayerRecord& p) { return player_pitch_quality(p, pitch); };
        add({{"pitch quality " + std::to_string(pitch), set, get, 0, 1},
             {"pitch quality " + std::to_string(pitch), set, get, 15, 15}});
    }
    return rows;
}

TEST(SanitiseRatings, RepairsEachFieldByItsOwnRule) {
    for (const SanitiseCase& c : sanitise_cases()) {
        PlayerRecord p{};
        sanitise_player_ratings(p); // every field in range first
        c.set(p, c.value);
        const PlayerRecord before = p;
        sanitise_player_ratings(p);
        EXPECT_EQ(c.get(p), c.expected) << c.field << " " << int(c.value);
        // Nothing but the field itself changes.
        c.set(p, c.value);
        EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << c.field << " " << int(c.value);
    }
}

TEST(SanitiseRatings, LeavesStatisticsAndPitchTypesAlone) {
    PlayerRecord p{};
    std::memset(&p, 0xff, sizeof p);
    sanitise_player_ratings(p);
    EXPECT_EQ(p.pitch_types[0], 0xff);
    EXPECT_EQ(p.pitch_types[1], 0xff);
    EXPECT_EQ(p.at_bats[0], 0xffff);
    EXPECT_EQ(p.innings_pitched, 0xffff);
    EXPECT_EQ(p.speed_power, 0x77);
    EXPECT_EQ(p.pit_home_away_turf_grass, 0xff);
}

// ---- generated profiles ----

TEST(ProfileRatings, DefaultBattingRatingsAtTheirSteps) {
    struct Case {
        std::uint16_t home_runs, doubles, triples;
        int power;
    };
    // v = home runs + doubles + triples / 5.
    const Case power_cases[] = {{0, 19, 4, 0},  {0, 19, 5, 1},     {30, 29, 0, 1},
                                {30, 30, 0, 2}, {300, 319, 0, 11}, {300, 320, 0, 12}};
    for (const Case& c : power_cases) {
        PlayerRecord p = position_player();
        p.home_runs[0] = c.home_runs;
        p.doubles[0] = c.doubles;
        p.triples[0] = c.triples;
        p.home_runs[1] = 900; // only the first words count
        default_batting_ratings(p);
        EXPECT_EQ(player_power(p), c.power) << c.home_runs + c.doubles + c.triples / 5;
        EXPECT_EQ(player_bunt(p), 7);
    }
    struct ContactCase {
        std::uint16_t hits, walks, strikeouts;
        int contact;
    };
    // v = hits + walks - strikeouts, possibly negative.
    const ContactCase contact_cases[] = {{0, 0, 10, 1},     {19, 0, 0, 1},  {20, 0, 0, 5},
                                         {40, 4, 0, 5},     {40, 5, 0, 6},  {299, 0, 0, 11},
                                         {290, 20, 10, 12}, {500, 0, 0, 12}};
    for (const ContactCase& c : contact_cases) {
        PlayerRecord p = position_player();
        p.hits[0] = c.hits;
        p.walks[0] = c.walks;
        p.strikeouts[0] = c.strikeouts;
        default_batting_ratings(p);
        EXPECT_EQ(player_contact(p), c.contact) << c.hits + c.walks - c.strikeouts;
    }
}

TEST(ProfileRatings, ProfileSpeedFromExtraBaseHitsAndSteals) {
    PlayerRecord p = position_player();
    p.doubles[0] = 30;
    p.home_runs[0] = 20;
    p.triples[0] = 10;
    p.stolen_bases = 101; // (249 + 40 + 30 + 101) / 100 = 4
    p.speed_power = 0xc0;
    EXPECT_EQ(profile_speed_rating(p), 4);
    EXPECT_EQ(p.speed_power, 0xc4);
}

// ---- worth ----

PlayerRecord regular_shortstop() {
    PlayerRecord p = position_player(SHORTSTOP);
    p.at_bats[0] = 200;
    p.at_bats[1] = 350;
    p.hits[0] = 60;
    p.hits[1] = 105;
    p.home_runs[1] = 20;
    p.walks[0] = 50;
    p.runs_batted_in = 80;
    p.runs = 90;
    p.stolen_bases = 10;
    p.caught_stealing = 5;
    set_player_arm(p, 9);
    set_player_range(p, 10);
    return p;
}

TEST(PlayerWorth, PositionPlayerFromBatFeetAndGlove) {
    // AVG 300, SLG 409, OBP 358: 409 + 358 + 700 + 640 + 80 (runs) + 60 (steals) + 200
    // (range) + 100 (arm) = 2547 over 600 plate appearances.
    PlayerRecord p = regular_shortstop();
    EXPECT_EQ(player_value(p), 2547);
    // 300 plate appearances: scaled by 300 / 550.
    p.at_bats[0] = 100;
    p.at_bats[1] = 150;
    p.hits[0] = 30;
    p.hits[1] = 45;
    p.home_runs[1] = 0;
    // AVG 300, SLG 300, OBP rate(125, 300) = 417: 717 + 640 + 80 + 60 + 300 = 1797 -> x 300 / 550.
    EXPECT_EQ(player_value(p), 1797 * 300 / 550);
    // Nothing at all is worth the floor.
    EXPECT_EQ(player_value(position_player()), 109);
}

TEST(PlayerWorth, TeamProfileWeighsAverageStealsAndGlove) {
    TeamRecord team{};
    team.manager_profile[PROFILE_SPEED_OR_POWER] = 50;
    team.manager_profile[PROFILE_DEFENCE_OR_HITTERS] = 50;
    // The average bonus uses 300 + 30 = 330 (+750), the power term (109 / 100) x 100 / 100
    // (+1), steals count 12 (+24); arm and range are unchanged at a setting of 50.
    EXPECT_EQ(team_player_value(team, regular_shortstop()), 2547 + 750 + 1 + 24);
    // A team that wants hitters shrinks the glove: arm 9 x 50 / 100 = 4, range 5.
    team.manager_profile[PROFILE_DEFENCE_OR_HITTERS] = 0;
    EXPECT_EQ(team_player_value(team, regular_shortstop()),
              2547 - 300 + (25 * (300 + 30 * 150 / 100) - 7500) + 1 + 24);
}

TEST(PlayerWorth, PitchersByRole) {
    PlayerRecord starter = pitcher();
    starter.endurance = 8;
    starter.innings_pitched = 2000;
    starter.wins = 15;
    starter.strikeouts_pitched[0] = 80;
    starter.strikeouts_pitched[1] = 100;
    starter.earned_runs = 60; // ERA 2.70
    // 750 + 900 + 5 x 130 = 2300, x 1.2.
    EXPECT_EQ(player_value(starter), 2760);
    starter.innings_pitched = 900; // 90 innings: scaled by 90 / 180 (ERA now 6.00)
    EXPECT_EQ(player_value(starter), (750 + 900) * 90 / 180 * 120 / 100);

    PlayerRecord closer = pitcher();
    closer.endurance = 2;
    closer.innings_pitched = 600;
    closer.saves = 35;
    closer.strikeouts_pitched[1] = 70;
    closer.earned_runs = 15; // ERA 2.25
    // 700 + 350 + 175 x 25 / 10 + 50 = 1537, x 1.2.
    EXPECT_EQ(player_value(closer), 1844);
    closer.saves = 200;
    closer.strikeouts_pitched[1] = 5000;
    EXPECT_EQ(player_value(closer), 9999);
}

} // namespace
} // namespace vellamore
