/*
 * Scores a player record as one integer by summing small terms, most of them the distance of a
 * rate or rating from a neutral point. Position code 0 leads to the pitching formulas and other
 * codes to the batting ones; rating_value, season_value and team_stats_value do no more than make
 * that choice. batter_rate_terms, pitcher_rate_terms and batter_season_base each feed two public
 * values, so a change there moves both. The position tables weigh the defensive terms, and the
 * team variants also read the manager profile. The per-split formulas compare rates with
 * league_norm, which reads the two shared league records.
 */
#include "model/values.h"

#include "model/averages.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// Position weights by position code 0 (P) .. 9 (DH). A pitcher has no arm, range or error
// weight on the rating forms; his entries are 0.
constexpr int POSITION_WEIGHTS = 10;
constexpr int rating_arm_weight[POSITION_WEIGHTS] = {0, 20, 8, 5, 15, 10, 8, 10, 10, 0};
constexpr int rating_range_weight[POSITION_WEIGHTS] = {0, 10, 10, 30, 15, 30, 10, 25, 5, 0};
constexpr int rating_error_weight[POSITION_WEIGHTS] = {0, 8, 10, 10, 5, 10, 5, 7, 4, 0};
// The season tables are on a larger scale than the rating tables: their terms are multiplied by 10
// / 400, the rating terms divided by 7. An arm rating one point above 5 at code 1 is worth 200 *
// 10 / 400 = 5 here.
constexpr int season_arm_weight[POSITION_WEIGHTS] = {20, 200, 40, 60, 150, 120, 70, 100, 100, 0};
constexpr int season_range_weight[POSITION_WEIGHTS] = {20, 60, 80, 200, 90, 200, 90, 160, 40, 0};
constexpr int season_fielding_weight[POSITION_WEIGHTS] = {20,  100, 100, 130, 120,
                                                          160, 90,  120, 80,  0};
// Percentages applied to the whole counting total, not to a defensive term, so the DH needs a
// weight here. The 0 of code 0 is not reached, because counting_stats_value handles pitchers
// separately.
constexpr int counting_weight[POSITION_WEIGHTS] = {0, 125, 105, 165, 135, 165, 105, 120, 105, 95};
// Fielding percentage per 1000 that counts as the norm of the position.
constexpr int fielding_norm[POSITION_WEIGHTS] = {950, 975, 975, 965, 960, 965, 975, 975, 975, 950};

// Position codes of the second position that name a group rather than one position.
constexpr int POSITION_CENTER_FIELD = 7;
constexpr int POSITION_SECOND_BASE = 3;
constexpr int POSITION_CATCHER = 1;
constexpr int POSITION_OUTFIELD = 10;
constexpr int POSITION_INFIELD = 11;
constexpr int POSITION_OUTFIELD_INFIELD = 12;
constexpr int POSITION_LAST_CODE = 15;

constexpr int FULL_SEASON_PLATE_APPEARANCES = 550;
constexpr int BATS_SWITCH = 2;

// The weight of a position; combined codes (10 and above) weigh nothing.
int weight(const int (&table)[POSITION_WEIGHTS], int position) {
    // The range check also keeps group codes and negative codes from indexing outside the table.
    return position >= 0 && position < POSITION_WEIGHTS ? table[position] : 0;
}

// The profile settings of the asking team that weight the values.
int speed_or_power(const TeamRecord& team) {
    return team.manager_profile[PROFILE_SPEED_OR_POWER];
}
int defence_or_hitters(const TeamRecord& team) {
    return team.manager_profile[PROFILE_DEFENCE_OR_HITTERS];
}
int endurance_or_era(const TeamRecord& team) {
    return team.manager_profile[PROFILE_ENDURANCE_OR_ERA];
}

// Worth scaled down past 30 years of age: v x (base - age) / divisor.
int age_adjusted(int value, int age, int base, int divisor) {
    // Up to age 30 the value is unchanged. With base 50 and divisor 20 a player of 31 keeps 19/20
    // and one of 50 has nothing left; beyond the base a positive value turns negative, so callers
    // floor the result afterwards.
    return age > 30 ? value * (base - age) / divisor : value;
}

int floor_zero(int value) {
    return value > 0 ? value : 0;
}

// A difference of rates per 1000 in tenths of a point of worth, rounded half away from 0.
int rounded_tenth(int difference) {
    // The half is added away from zero because division truncates toward it: 14 gives 1, 15 gives
    // 2 and -15 gives -2.
    return difference >= 0 ? (difference + 5) / 10 : (difference - 5) / 10;
}

int bats_hand(const PlayerRecord& p) {
    const int bats = player_bats(p);
    // Codes above 2 are folded into 2, which league_norm averages over both hands.
    return bats > BATS_SWITCH ? BATS_SWITCH : bats;
}

// Rating-form batting terms that the team variant weights the same way: average, doubles,
// triples, walks and strikeouts against both hands.
int batter_rate_terms(const PlayerRecord& p) {
    // Index 1 counts twice as much as index 0 in each pair: 130 in hits adds 20 for index 0 and 40
    // for index 1. Strikeouts are subtracted from 100 instead, so that fewer of them raise the
    // value.
    int v = (p.hits[0] - 100) * 2 / 3;
    v += (p.hits[1] - 100) * 4 / 3;
    v += (p.doubles[0] - 100) / 50;
    v += (p.doubles[1] - 100) / 25;
    v += (p.triples[0] - 100) / 100;
    v += (p.triples[1] - 100) / 50;
    v += (p.walks[0] - 100) / 16;
    v += (p.walks[1] - 100) / 8;
    v += (100 - p.strikeouts[0]) / 20;
    v += (100 - p.strikeouts[1]) / 10;
    return v;
}

// Rating-form pitching terms shared by both variants: hits, doubles, home runs and walks
// allowed and strikeouts against both hands.
int pitcher_rate_terms(const PlayerRecord& p) {
    int v = 100 - p.hits_allowed[0];
    v += 2 * (100 - p.hits_allowed[1]);
    v += (100 - p.doubles_allowed[0]) / 20;
    v += (100 - p.doubles_allowed[1]) / 10;
    v += (100 - p.home_runs_allowed[0]) / 10;
    v += (100 - p.home_runs_allowed[1]) / 5;
    v += (100 - p.walks_allowed[0]) / 10;
    v += (100 - p.walks_allowed[1]) / 5;
    v += (p.strikeouts_pitched[0] - 100) / 10;
    v += (p.strikeouts_pitched[1] - 100) / 5;
    return v;
}

// Steps 1 to 4 of a batter's season worth: games, average, slugging, power and walk rates,
// steals, arm, range and fielding above the position's norm.
int batter_season_base(const PlayerRecord& p) {
    const int position = p.position;
    int v = p.games * 10 / 50;
    v += (bat_average(p, SPLIT_TOTAL) * 10 - 2400) / 25;
    v += (bat_slugging(p, SPLIT_TOTAL) * 10 - 2500) / 100;

    const int at_bats = bat_at_bats(p, SPLIT_TOTAL);
    // Without at-bats the two rates would divide by zero, so both terms are left out.
    if (at_bats != 0) {
        // The rate per 1000 at-bats is truncated before it is scaled: 30 home runs in 500 at-bats
        // give 60, then 60 * 10 / 25 = 24.
        v += (bat_home_runs(p, SPLIT_TOTAL) * 1000 / at_bats) * 10 / 25;
        v += (bat_walks(p, SPLIT_TOTAL) * 1000 / at_bats) * 10 / 100;
    }
    v += p.stolen_bases * 10 / 30;

    v += (player_arm(p) - 5) * weight(season_arm_weight, position) * 10 / 400;
    v += (player_range(p) - 5) * weight(season_range_weight, position) * 10 / 400;

    const int fielding = fld_fielding_pct(p, FIELDING_PRIMARY);
    // The floor lies as far below the norm as the norm lies below 1000: a norm of 975 gives 950.
    // Fielding at or below the floor costs nothing. At code 1 a percentage of 985 is 35 above it
    // and adds 35 * 10 / 50 = 7.
    const int norm_floor = 2 * weight(fielding_norm, position) - 1000;
    if (fielding > norm_floor)
        v += ((fielding - norm_floor) * weight(season_fielding_weight, position) / 100) * 10 / 50;
    return v;
}

// The position whose weights stand for a second position: a group code is taken as one of its
// positions (outfield as centre field, infield as second base, catcher codes as catcher).
int second_position_weights(int second) {
    // Codes 10 and 12 use the centre field weights, 11 those of second base, and 13 to 15 those of
    // the catcher. Without this mapping weight() would return 0 for them and the second position
    // would add nothing.
    if (second == POSITION_OUTFIELD || second == POSITION_OUTFIELD_INFIELD)
        return POSITION_CENTER_FIELD;
    if (second == POSITION_INFIELD) return POSITION_SECOND_BASE;
    if (second > POSITION_OUTFIELD_INFIELD && second <= POSITION_LAST_CODE) return POSITION_CATCHER;
    return second;
}

int batter_team_stats_value(const TeamRecord& team, const PlayerRecord& p) {
    const int hand = bats_hand(p);
    int v = 100;
    for (int s = SPLIT_VS_LEFT; s <= SPLIT_VS_RIGHT; ++s) {
        const int chances = bat_plate_appearances(p, s);
        // The order must match the statistic numbers 0 to 4 of league_norm, since the loop index
        // serves both. Strikeouts, number 5, are handled apart because their sign is reversed.
        const int counts[5] = {bat_singles(p, s), bat_doubles(p, s), bat_triples(p, s),
                               bat_home_runs(p, s), bat_walks(p, s)};
        for (int stat = 0; stat < 5; ++stat)
            v += rounded_tenth(rate(counts[stat], chances) - league_norm(hand, s, stat));
        v += rounded_tenth(league_norm(hand, s, 5) - rate(bat_strikeouts(p, s), chances));
    }

    const int speed = player_speed(p);
    const int arm = player_arm(p);
    const int range = player_range(p);
    const int position = p.position;
    const int defence = defence_or_hitters(team);
    // A speed of 7 is neutral. Speed 9 with a profile setting of 50 gives 81 - 49 = 32, then 32 /
    // 4 = 8.
    v += (speed_or_power(team) * (speed * speed - 49) / 50) / 4;
    v += ((fld_fielding_pct(p, FIELDING_PRIMARY) - 970) * weight(rating_error_weight, position) /
          7) *
         defence / 50;
    v += ((range - 7) * weight(rating_range_weight, position) / 7) * defence / 50;
    v += ((arm - 7) * weight(rating_arm_weight, position) / 7) * defence / 50;
    if (p.second_position != p.position) {
        const int q = second_position_weights(p.second_position);
        // The bonus multiplies the arm and range weights of the second position, so it vanishes
        // where either is 0. Arm 8 and range 8 at centre field give 2 * 10 / 7 = 2, 2 * 25 / 7 =
        // 7, and with defence 50 finally 7 / 2 = 3. A negative result is dropped.
        const int bonus = (((arm + range - 14) * weight(rating_arm_weight, q) / 7) *
                           weight(rating_range_weight, q) / 7) *
                          defence / 50 / 2;
        if (bonus > 0) v += bonus;
    }
    return floor_zero(age_adjusted(v, p.age, 50, 20));
}

int pitcher_team_stats_value(const TeamRecord& team, const PlayerRecord& p) {
    const int throws = player_throws(p);
    int v = 100;
    for (int s = SPLIT_VS_LEFT; s <= SPLIT_VS_RIGHT; ++s) {
        const int chances = pit_plate_appearances(p, s);
        // Triples allowed do not count.
        const int stats[4] = {0, 1, 3, 4};
        const int counts[4] = {pit_singles(p, s), pit_doubles(p, s), pit_home_runs(p, s),
                               pit_walks(p, s)};
        // Here the split is the batter's hand and throws the pitcher's, the reverse of the batter
        // formula's arguments. The subtraction is reversed too, because hits and walks allowed
        // below the norm are good for a pitcher.
        for (int i = 0; i < 4; ++i)
            v += rounded_tenth(league_norm(s, throws, stats[i]) - rate(counts[i], chances));
        v += rounded_tenth(rate(pit_strikeouts(p, s), chances) - league_norm(s, throws, 5));
    }

    const int stuff = player_control(p) + player_velocity(p) + player_pickoff(p) +
                      player_pitch_quality(p, 1) + player_pitch_quality(p, 2) +
                      player_pitch_quality(p, 3) + player_pitch_quality(p, 4);
    // Seven ratings are summed, so 49 means an average of 7 each; every point above or below it
    // moves the value by 2.
    v += 2 * (stuff - 49);
    const int endurance = (p.endurance * p.endurance - 25) * endurance_or_era(team) / 50;
    // Endurance 5 is neutral, and a shortfall weighs twice as much as a surplus. With a setting of
    // 50, endurance 8 adds 39 / 4 = 9 while endurance 3 takes away 16 / 2 = 8.
    v += endurance >= 0 ? endurance / 4 : endurance / 2;
    return floor_zero(age_adjusted(v, p.age, 50, 20));
}

} // namespace

// ---- rating-form records ----

int batter_rating_value(const PlayerRecord& p) {
    const int position = p.position;
    const int speed = player_speed(p);
    const int arm = player_arm(p);
    const int range = player_range(p);
    int v = 100 + batter_rate_terms(p);
    v += (p.home_runs[0] - 100) / 20;
    v += (p.home_runs[1] - 100) / 10;
    v += (speed * speed - 49) / 4;
    v -= 10;

    v += (30 - p.errors[0]) * weight(rating_error_weight, position) / 100;
    v += (range - 5) * weight(rating_range_weight, position) / 7;
    v += (arm - 5) * weight(rating_arm_weight, position) / 7;
    // A different second position can only help: arm 6 and range 6 add 3, while a sum of 9 or less
    // adds nothing.
    if (p.second_position != p.position && arm + range - 9 > 0) v += arm + range - 9;

    v = age_adjusted(v, p.age, 50, 20);
    return v < 1 ? 0 : v;
}

int pitcher_rating_value(const PlayerRecord& p) {
    int v = 100 + pitcher_rate_terms(p);
    v += (p.endurance * p.endurance - 25) / 4;
    // Age weighs more here than in team_rating_value, which uses 50 and 20. At 40 a worth of 150
    // falls to 150 * 5 / 15 = 50 here, but to 75 there.
    return floor_zero(age_adjusted(v, p.age, 45, 15));
}

int rating_value(const PlayerRecord& p) {
    return p.position != 0 ? batter_rating_value(p) : pitcher_rating_value(p);
}

int team_rating_value(const TeamRecord& team, const PlayerRecord& p) {
    if (p.position == 0) {
        int v = 100 + pitcher_rate_terms(p);
        v += (p.endurance * p.endurance - 25) * endurance_or_era(team) / 50 / 4;
        return floor_zero(age_adjusted(v, p.age, 50, 20));
    }

    const int position = p.position;
    const int speed = player_speed(p);
    const int arm = player_arm(p);
    const int range = player_range(p);
    const int power = speed_or_power(team);
    const int defence = defence_or_hitters(team);
    int v = 100 + batter_rate_terms(p);
    // The setting shifts worth between home runs and speed: home runs scale with 100 - power and
    // speed with power. At 80, speed 9 adds 80 * 32 / 50 / 4 = 12 instead of 8. With both settings
    // at 50 a position player gets the same value as from batter_rating_value.
    v += (p.home_runs[0] - 100) * (100 - power) / 50 / 20;
    v += (p.home_runs[1] - 100) * (100 - power) / 50 / 10;
    v += power * (speed * speed - 49) / 50 / 4;
    v -= 10;

    v += (30 - p.errors[0]) * weight(rating_error_weight, position) / 100 * defence / 50;
    v += (range - 5) * weight(rating_range_weight, position) / 7 * defence / 50;
    v += (arm - 5) * weight(rating_arm_weight, position) / 7 * defence / 50;
    if (p.second_position != p.position) {
        const int bonus = (arm + range - 9) * defence / 50;
        if (bonus > 0) v += bonus;
    }

    v = age_adjusted(v, p.age, 50, 20);
    return v < 1 ? 0 : v;
}

// ---- statistics records ----

int batter_season_value(const PlayerRecord& p) {
    int v = batter_season_base(p);
    const int plate_appearances = bat_plate_appearances(p, SPLIT_TOTAL);
    // A part season shrinks the base in proportion, so 110 over 275 plate appearances becomes 55;
    // more than 550 earns no increase. Runs and runs batted in are added afterwards and therefore
    // count in full.
    if (plate_appearances < FULL_SEASON_PLATE_APPEARANCES)
        v = v * plate_appearances / FULL_SEASON_PLATE_APPEARANCES;
    v += p.runs_batted_in * 10 / 50 + p.runs * 10 / 100;
    return floor_zero(v);
}

int pitcher_season_value(const PlayerRecord& p) {
    if (p.position != 0) return 0;
    const int decisions = p.wins + p.losses;
    int v = p.pitcher_games * 10 / 25;
    v += (p.innings_pitched / 10) * 10 / 50;
    v += 2 * p.wins + p.saves - p.losses;
    // An ERA figure of 500 is neutral, and decisions set how much the distance from it counts: 350
    // over 20 decisions adds 150 * 20 * 10 / 1000 = 30. The product is formed in long long so that
    // a very large ERA cannot overflow int before the division.
    v += static_cast<int>(static_cast<long long>(500 - pit_era(p)) * decisions * 10 / 1000);
    return v;
}

int season_value(const PlayerRecord& p) {
    return p.position != 0 ? batter_season_value(p) : pitcher_season_value(p);
}

int counting_stats_value(const PlayerRecord& p) {
    if (p.position != 0) {
        // Hits count a half and at-bats cost an eighth, so a hit in every fourth at-bat breaks
        // even. A total of 63 at code 3 becomes 63 * 165 / 100 = 103, then 103 * 115 / 100 = 118.
        const int total = bat_home_runs(p, SPLIT_TOTAL) + bat_hits(p, SPLIT_TOTAL) / 2 +
                          bat_walks(p, SPLIT_TOTAL) / 4 + p.stolen_bases / 2 -
                          bat_at_bats(p, SPLIT_TOTAL) / 8;
        return floor_zero(total * weight(counting_weight, p.position) / 100 * 115 / 100);
    }
    const int total = p.innings_pitched / 10 + 2 * p.wins + p.saves - 2 * p.earned_runs - p.losses;
    return floor_zero(total * 80 / 100);
}

int team_stats_value(const TeamRecord& team, const PlayerRecord& p) {
    return p.position != 0 ? batter_team_stats_value(team, p) : pitcher_team_stats_value(team, p);
}

int statistics_value(const PlayerRecord& p) {
    // Uses the season base alone, without the plate appearance scaling and the run terms of
    // batter_season_value.
    if (p.position != 0) return floor_zero(batter_season_base(p));
    const int against = 1000 - pit_opp_slugging(p, SPLIT_TOTAL) - pit_opp_on_base(p, SPLIT_TOTAL);
    // Endurance scales the pitcher's result: 300 left after both opponent rates, with endurance 9,
    // gives 300 * 24 / 60 = 120.
    return floor_zero(against * (p.endurance + 15) / 60);
}

int league_norm(int batter_hand, int pitcher_hand, int stat) {
    // Leaving here keeps the loops below from reading through a null league or past the norm
    // tables.
    if (stat < 0 || stat >= 8 || first_league == nullptr || second_league == nullptr) return 0;
    // A hand other than 0 or 1 stands for both.
    const int batter_first = batter_hand == 0 || batter_hand == 1 ? batter_hand : 0;
    const int batter_last = batter_hand == 0 || batter_hand == 1 ? batter_hand : 1;
    const int pitcher_first = pitcher_hand == 0 || pitcher_hand == 1 ? pitcher_hand : 0;
    const int pitcher_last = pitcher_hand == 0 || pitcher_hand == 1 ? pitcher_hand : 1;

    const LeagueRecord* leagues[2] = {first_league, second_league};
    int sum = 0;
    int entries = 0;
    for (const LeagueRecord* league : leagues) {
        for (int pitcher = pitcher_first; pitcher <= pitcher_last; ++pitcher) {
            for (int batter = batter_first; batter <= batter_last; ++batter) {
                sum += league->norms[pitcher][batter][stat];
                ++entries;
            }
        }
    }
    // At least one hand of each side is visited in both leagues, so entries is 2, 4 or 8 and never
    // 0. The tables hold ten times the norm: 1520 and 1480 average to 1500 and return 150.
    return sum / entries / 10;
}

} // namespace vellamore
