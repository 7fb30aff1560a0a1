/*
 * Turns a player profile, whose batting and pitching words hold rates per 100 plate appearances or
 * batters faced, into a season line of counts with matching ratings. make_simulated_stats fills
 * batting first, then pitching or its clearing, then fielding, and last clamps the counts and
 * rates the player from them; later steps read what earlier ones stored in the line. The splits
 * against left and right are made separately, and the derived statistics work on their totals.
 * Many values are random draws, so adding or moving a draw can change the results after it. The
 * finished ratings go back into the profile, so both records are changed.
 */
#include "model/simstats.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "generic/random.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/draws.h"
#include "model/ratings.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// Fielding chances per 150 games by primary position (P, C, 1B, 2B, 3B, SS, LF, CF, RF, DH).
constexpr int FIELDING_POSITIONS = 10;
// Each entry is the count for 150 games before the rating factor. A shortstop with 75 games starts
// from 75 * 300 / 150 = 150 putouts.
constexpr int chance_putouts[FIELDING_POSITIONS] = {20, 1000, 1500, 400, 200, 300, 200, 300, 200, 0};
constexpr int chance_assists[FIELDING_POSITIONS] = {50, 100, 100, 400, 500, 600, 20, 30, 20, 0};
constexpr int chance_double_plays[FIELDING_POSITIONS] = {3, 5, 50, 50, 25, 40, 5, 7, 5, 0};
constexpr int FIELDING_GAMES = 150;

// A pitcher's games by endurance 1..9.
constexpr int pitcher_games_by_endurance[9] = {45, 40, 30, 27, 27, 27, 27, 27, 27};

constexpr int POSITION_CATCHER = 1;
constexpr std::uint8_t BATS_LEFT = 0;
constexpr std::uint8_t BATS_SWITCH = 2;
constexpr std::uint8_t THROWS_RIGHT = 1;
constexpr std::uint8_t NO_PITCH = 15;

// a / b, 0 when b is 0: a line without at-bats or hits has no pinch-hitting share.
int share(int a, int b) {
    return b == 0 ? 0 : a / b;
}

// a / b for a divisor built from a rating; a rating beyond its range must not divide by 0.
int divide_at_least_one(int a, int b) {
    return a / (b > 0 ? b : 1);
}

int random_one_to_three() {
    // Used as a random floor for counts that came out empty.
    return random_below(3) + 1;
}

// The sum of three coin draws, 0..3, drawn one by one.
int three_coins() {
    // The sum favours the middle: 1 and 2 each come up three times in eight, 0 and 3 once in
    // eight. A single draw below 4 would not give this spread.
    int sum = random_below(2);
    sum += random_below(2);
    sum += random_below(2);
    return sum;
}

int season_year() {
    return current_universe ? current_universe->season_year : 0;
}

// A season of T plate appearances or batters faced, spread by a bell around it.
int spread_season(int t) {
    // For t = 600 the bell gets 360, 600 and 720, so the season can fall further below t than it
    // can rise above it.
    return random_bell(t * 3 / 5, t, t * 6 / 5);
}

// ---- batting --------------------------------------------------------------------------------

struct BattingSplit {
    // Singles are held apart from extra-base hits here, whereas the line's hits word is the total
    // of all four; store_batting_split adds them up.
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int home_runs = 0;
    int walks = 0;
    int strikeouts = 0;
    int at_bats = 0;
};

// One split's line from the profile's rates per 100 over `pa` plate appearances. Counts that
// come out empty get a small floor (singles, doubles and triples also add their plate
// appearances); then all counts are cut back together until they fit.
BattingSplit simulate_batting_split(const PlayerRecord& p, int split, int pa) {
    // A split's share can come out below 0 for a very short season; it then has none.
    if (pa < 0) pa = 0;
    BattingSplit s;
    // At 400 plate appearances a rate of 18 gives 72 singles. In a short split the division can
    // round down to 0, and then the floor applies.
    s.singles = pa * p.hits[split] / 100;
    if (s.singles <= 0) {
        s.singles = random_one_to_three();
        pa += s.singles;
    }
    s.doubles = pa * p.doubles[split] / 100;
    if (s.doubles <= 0) {
        s.doubles = 1;
        pa += 1;
    }
    s.triples = pa * p.triples[split] / 100;
    if (s.triples <= 0) {
        s.triples = 1;
        pa += 1;
    }
    // Cutting 1 to 3 at a time leaves 8 to 10 triples. The plate appearances stay as they are, so
    // the triples removed become outs.
    while (s.triples > 10) {
        const int cut = random_one_to_three();
        s.triples -= cut;
    }
    s.home_runs = pa * p.home_runs[split] / 100;
    if (s.home_runs < 0) s.home_runs = 0;
    s.walks = pa * p.walks[split] / 100;
    if (s.walks <= 0) s.walks = random_one_to_three();
    s.strikeouts = pa * p.strikeouts[split] / 100;
    if (s.strikeouts < 0) {
        s.strikeouts = random_one_to_three();
        pa += s.strikeouts;
    }
    // Each count stops at 0 and pa is never negative, so the loop below must end. With pa 0, a
    // singles draw of 2 and floors of one double and one triple, pa becomes 4; three walks then
    // make 7 events, and one round cuts them all to 0.
    auto lower = [](int& value, int by) { value = value > by ? value - by : 0; };
    while (pa < s.singles + s.doubles + s.triples + s.home_runs + s.walks + s.strikeouts) {
        lower(s.singles, 5);
        lower(s.doubles, 2);
        lower(s.triples, 1);
        lower(s.home_runs, 1);
        lower(s.walks, 3);
        lower(s.strikeouts, 2);
    }
    // The loop above guarantees that all events fit in pa, so at-bats cannot be negative and cover
    // at least the hits and strikeouts.
    s.at_bats = pa - s.walks;
    return s;
}

void store_batting_split(PlayerRecord& line, int split, const BattingSplit& s) {
    line.at_bats[split] = static_cast<std::uint16_t>(s.at_bats);
    line.hits[split] = static_cast<std::uint16_t>(s.singles + s.doubles + s.triples + s.home_runs);
    line.doubles[split] = static_cast<std::uint16_t>(s.doubles);
    line.triples[split] = static_cast<std::uint16_t>(s.triples);
    line.home_runs[split] = static_cast<std::uint16_t>(s.home_runs);
    line.walks[split] = static_cast<std::uint16_t>(s.walks);
    line.strikeouts[split] = static_cast<std::uint16_t>(s.strikeouts);
}

// Stolen bases and caught stealing from the singles and walks and the speed rating.
void simulate_running(PlayerRecord& line, int speed, int singles_and_walks) {
    // The value from stolen_base_value counts per thousand singles and walks, and adding 500
    // rounds to the nearest: 150 of them at a value of 120 give 18 steals.
    const int d = (singles_and_walks * stolen_base_value(speed) + 500) / 1000;
    // The spread grows with the distance from speed 6. Speed 10 gives 16, so the two draws move
    // the steals by -15 to 15; speeds 5 to 7 get the minimum 2, a change of at most 1. The minimum
    // also keeps the draw's bound above zero.
    const int f = (speed - 6) * (speed - 6) > 2 ? (speed - 6) * (speed - 6) : 2;
    const int up = random_below(static_cast<std::uint32_t>(f));
    const int down = random_below(static_cast<std::uint32_t>(f));
    int n = d + up - down;
    if (n < 0) n = 0;
    while (n > 70) n -= 10;
    const int caught_up = random_below(static_cast<std::uint32_t>(f));
    const int caught_down = random_below(static_cast<std::uint32_t>(f));
    // Slower runners are caught more often: 30 steals at speed 9 give 30 * 8 / 25 = 9 before the
    // spread. The caller's limit of 12 on speed keeps the factor positive.
    int caught = n * (17 - speed) / 25 + caught_up - caught_down;
    if (caught < 0) caught = 0;
    line.stolen_bases = static_cast<std::uint16_t>(n);
    line.caught_stealing = static_cast<std::uint16_t>(caught);
}

void simulate_batting(const PlayerRecord& p, PlayerRecord& line) {
    // Hand shift: left-handed and switch hitters see more right-handed pitching.
    int h;
    // The shift runs from -10 to 9 for a pitcher, 0 to 49 for a right-handed hitter, -50 to -1 for
    // a left-handed one and -25 to 24 for a switch hitter. A negative shift means more
    // right-handed pitching.
    if (player_is_pitcher(p)) {
        h = random_below(20) - 10;
    } else {
        h = random_below(50);
        if (player_bats(p) == BATS_LEFT) h -= 50;
        if (player_bats(p) == BATS_SWITCH) h -= 25;
    }

    const int games = p.games;
    int t = SIMULATED_SEASON_PLATE_APPEARANCES;
    // A player whose games would not fill the full season at five plate appearances a game gets 4
    // to 4.5 a game instead: 60 games with two coins give 240 + 20 = 260.
    if (5 * games < SIMULATED_SEASON_PLATE_APPEARANCES) {
        const int coins = three_coins();
        t = 4 * games + coins * games / 6;
    }
    t = spread_season(t);
    // With t = 700 and h = -40 the right split gets 540 and the left 180. Only half the shift is
    // applied on the left, so the total moves a little as well.
    const int pa_right = t * 5 / 7 - h;
    const int pa_left = t * 2 / 7 + h / 2;

    const BattingSplit left = simulate_batting_split(p, SPLIT_VS_LEFT, pa_left);
    store_batting_split(line, SPLIT_VS_LEFT, left);
    const BattingSplit right = simulate_batting_split(p, SPLIT_VS_RIGHT, pa_right);
    store_batting_split(line, SPLIT_VS_RIGHT, right);

    // A speed above 12 is lowered in twos to 11 or 12, which keeps the factors 17 - speed and 15 -
    // speed used further on positive.
    int speed = player_speed(p);
    while (speed > 12) speed -= 2;
    // The line's hits word already includes extra-base hits, so the singles are taken from the two
    // splits instead.
    simulate_running(line, speed, left.singles + left.walks + right.singles + right.walks);

    // Games are read from the line, not the profile, and are not set in this function, so the
    // caller must have filled them beforehand.
    const int g = line.games;
    const int home_runs = bat_home_runs(line, SPLIT_TOTAL);
    const int late_close = p.late_close;
    const int scoring = p.scoring_position;
    // A rating of 7 is neutral in both situational factors. A slugging value of 450 over 150 games
    // with 25 home runs gives 67 + 25 = 92 runs batted in at 7 and 7.
    int rbi = ((bat_slugging(line, SPLIT_TOTAL) * g / 1000 + home_runs) * (late_close + 10) / 17) *
              (scoring + 10) / 17;
    if (rbi <= 0) rbi = random_one_to_three();
    // Speed 7 is neutral here. An on-base value of 350 over 150 games with 25 home runs gives 77
    // runs, and speed 11 raises that to 77 * 31 / 27 = 88.
    int runs = (bat_on_base(line, SPLIT_TOTAL) * g / 1000 + home_runs) * (speed + 20) / 27;
    if (runs <= 0) runs = random_one_to_three();
    line.runs_batted_in = static_cast<std::uint16_t>(rbi);
    line.runs = static_cast<std::uint16_t>(runs);

    line.sacrifice_flies = static_cast<std::uint16_t>(random_below(5));
    line.sacrifice_bunts = static_cast<std::uint16_t>(random_below(5));
    line.hit_by_pitch = static_cast<std::uint16_t>(random_below(5));

    const int at_bats = bat_at_bats(line, SPLIT_TOTAL);
    const int hits = bat_hits(line, SPLIT_TOTAL);
    const int gidp_spread = random_below(150);
    // The divisor lies between 150 and 299: 400 outs at speed 7 give between 10 and 21 double
    // plays. More speed means fewer.
    int gidp = (at_bats - hits) * (15 - speed) / (gidp_spread + 150);
    if (gidp <= 0) gidp = random_one_to_three();
    line.grounded_into_double_plays = static_cast<std::uint16_t>(gidp);

    const int late_draw = random_below(static_cast<std::uint32_t>(late_close));
    // Higher situational ratings allow larger draws, hence smaller divisors and more pinch
    // at-bats. For 500 at-bats and draws of 3 and 5: 500 / 12 = 41, then 41 * 7 / 10 = 28.
    int pinch = divide_at_least_one(at_bats, 15 - late_draw);
    const int scoring_draw = random_below(static_cast<std::uint32_t>(scoring));
    pinch = divide_at_least_one(pinch * 7, 15 - scoring_draw);
    // The player's own batting average is applied to the pinch at-bats, then weighed by the two
    // ratings, with 6 neutral. 28 pinch at-bats for a hitter with 150 hits in 500 give 8.
    const int pinch_hits = (share(pinch * hits, at_bats) * (late_close + 4) / 10) * (scoring + 4) / 10;
    const int pinch_home_runs =
        (share(pinch_hits * home_runs, hits) * (late_close + 4) / 10) * (scoring + 4) / 10;
    line.pinch_at_bats = static_cast<std::uint16_t>(pinch);
    line.pinch_hits = static_cast<std::uint16_t>(pinch_hits);
    line.pinch_home_runs = static_cast<std::uint16_t>(pinch_home_runs);

    // This reads the line, so both splits must be stored first. 120 balls in play become 60
    // grounders, 20 of them pulled and 15 to the opposite field.
    const int k = bat_balls_in_play(line);
    line.ground_balls = static_cast<std::uint16_t>(k / 2);
    line.ground_balls_pulled = static_cast<std::uint16_t>(k / 6);
    line.ground_balls_opposite = static_cast<std::uint16_t>(k / 8);
    line.fly_balls_pulled = static_cast<std::uint16_t>(k / 6);
    line.fly_balls_opposite = static_cast<std::uint16_t>(k / 6);
}

// ---- pitching -------------------------------------------------------------------------------

// The profile's hits-allowed word holds the singles rate (the generator keeps singles there, as
// in the batting words); the line's hits allowed are its singles and extra-base hits together.
void simulate_pitching_split(const PlayerRecord& p, PlayerRecord& line, int split, int faced) {
    auto at_least_one_to_three = [](int value) { return value > 0 ? value : random_one_to_three(); };
    auto at_least_one = [](int value) { return value > 0 ? value : 1; };
    // Unlike batting, which cuts the events back, this raises the batters faced in tens until the
    // events fit. That also covers a share of zero or less: six floors adding up to 9 turn 0 faced
    // into 10.
    const int singles = at_least_one_to_three(faced * p.hits_allowed[split] / 100);
    const int walks = at_least_one_to_three(faced * p.walks_allowed[split] / 100);
    const int strikeouts = at_least_one_to_three(faced * p.strikeouts_pitched[split] / 100);
    const int doubles = at_least_one(faced * p.doubles_allowed[split] / 100);
    const int triples = at_least_one(faced * p.triples_allowed[split] / 100);
    const int home_runs = at_least_one(faced * p.home_runs_allowed[split] / 100);
    while (faced < singles + walks + strikeouts + doubles + triples + home_runs) faced += 10;
    line.faced[split] = static_cast<std::uint16_t>(faced);
    line.hits_allowed[split] = static_cast<std::uint16_t>(singles + doubles + triples + home_runs);
    line.walks_allowed[split] = static_cast<std::uint16_t>(walks);
    line.strikeouts_pitched[split] = static_cast<std::uint16_t>(strikeouts);
    line.doubles_allowed[split] = static_cast<std::uint16_t>(doubles);
    line.triples_allowed[split] = static_cast<std::uint16_t>(triples);
    line.home_runs_allowed[split] = static_cast<std::uint16_t>(home_runs);
}

void simulate_pitching(const PlayerRecord& p, PlayerRecord& line) {
    // Hand shift: a left-handed pitcher faces more left-handed batters than a right-hander.
    int h = random_below(50);
    // A right-hander's shift becomes -50 to -1 and a left-hander's stays 0 to 49. With t = 700, a
    // shift of -40 gives 180 left-handed and 540 right-handed batters, a shift of 40 gives 220 and
    // 460.
    if (player_throws(p) == THROWS_RIGHT) h -= 50;

    const int e = p.endurance;
    // Endurance 6 stands for 800 batters. That figure is kept only when six batters an inning
    // would reach it, from 134 innings on; with fewer innings the season is estimated from the
    // innings.
    int t = 50 * e + 500;
    line.innings_pitched = p.innings_pitched;
    const int innings_field = line.innings_pitched;
    const int n = innings_field / 10;
    if (6 * n < t) {
        const int coins = three_coins();
        t = 4 * n + coins * innings_field / 6;
    }
    t = spread_season(t);
    simulate_pitching_split(p, line, SPLIT_VS_LEFT, t * 2 / 7 + h / 2);
    simulate_pitching_split(p, line, SPLIT_VS_RIGHT, t * 5 / 7 - h);

    const int er_spread = random_below(20);
    const int er_cut = random_below(10);
    // Earned runs follow from the innings alone, not from the hits just simulated. 200 innings
    // give 80 to 100 runs before the final shift of -4 to 5.
    int earned_runs = n * 40 / (er_spread + 80) - er_cut + 5;
    // A short season can come out below zero, which the record cannot hold.
    if (earned_runs < 0) earned_runs = 0;
    line.earned_runs = static_cast<std::uint16_t>(earned_runs);

    // The table covers endurance 1 to 9, so 10 uses the last entry and 0 the first.
    const int table_endurance = e < 1 ? 1 : (e > 9 ? 9 : e);
    int games = pitcher_games_by_endurance[table_endurance - 1];
    const int games_spread = random_below(10);
    // Up to 200 innings the draw is taken off, above that it is added: a base of 27 becomes 18 to
    // 27 or 27 to 36.
    games += n < 201 ? -games_spread : games_spread;

    // From endurance 6 up every game is a start; endurance 2 with 40 games gives 13. The floor
    // drawn below gives even a short reliever at least one start.
    int started = e * games / 6;
    if (started > games) started = games;
    const int started_floor = random_one_to_three();
    if (started < started_floor) started = started_floor;

    // The earned runs and innings must already be in the line for this. Saves use this ERA as it
    // is, while wins, losses and shutouts use the one spread by up to 99 either way.
    const int era = pit_era(line);
    const int spread_up = random_below(100);
    const int spread_down = random_below(100);
    const int t_era = era + spread_up - spread_down;
    const PitchingDecisions decisions = pitching_decisions(era, t_era, e, games);
    const int saves = decisions.saves;
    const int wins = decisions.wins;
    const int losses = decisions.losses;
    if (wins + losses + saves + 30 < games) games = wins + losses + saves + 5;

    // Endurance counts twice: endurance 8 with 15 wins gives 8 * 15 * 8 / 120 = 8 complete games,
    // which are then held between the floor and the starts.
    int complete = e * wins * e / 120;
    const int complete_floor = random_one_to_three();
    if (complete < complete_floor) complete = complete_floor;
    if (complete > started) complete = started;
    // Eight complete games at a spread ERA of 300 give 8 * 100 / 400 = 2 shutouts. From 400 up the
    // result is zero or negative, and the next line turns that into 0.
    int shutouts = complete * (400 - t_era) / 400;
    if (shutouts < 1) shutouts = 0;

    const int runs_late = random_below(static_cast<std::uint32_t>(15 - player_pit_late_close(p)));
    const int runs_scoring =
        random_below(static_cast<std::uint32_t>(15 - player_pit_scoring_position(p)));
    // Better control narrows the draw: control 12 gives 0 to 2 wild pitches, control 3 gives 0 to
    // 11.
    const int wild = random_below(static_cast<std::uint32_t>(15 - player_control(p)));
    const int hit_batters = random_below(static_cast<std::uint32_t>(15 - player_control(p)));
    const int balk_release = random_below(player_release(p));
    const int balk_pickoff = random_below(player_pickoff(p));
    int balks = 10 - balk_release - balk_pickoff;
    if (balks < 0) balks = 0;

    // This replaces the games that batting worked with, and fielding reads the new value, so
    // fielding has to run after pitching.
    line.games = static_cast<std::uint16_t>(games);
    line.pitcher_games = static_cast<std::uint16_t>(games);
    line.games_started = static_cast<std::uint16_t>(started);
    line.saves = static_cast<std::uint16_t>(saves);
    line.wins = static_cast<std::uint16_t>(wins);
    line.losses = static_cast<std::uint16_t>(losses);
    line.complete_games = static_cast<std::uint16_t>(complete);
    line.shutouts = static_cast<std::uint16_t>(shutouts);
    // The two situational draws are not negative, so runs allowed cannot be less than earned runs.
    line.runs_allowed = static_cast<std::uint16_t>(earned_runs + runs_late + runs_scoring);
    line.wild_pitches = static_cast<std::uint16_t>(wild);
    line.hit_batters = static_cast<std::uint16_t>(hit_batters);
    line.balks = static_cast<std::uint16_t>(balks);

    const int c = pit_balls_in_play(line);
    line.ground_balls_induced = static_cast<std::uint16_t>(c / 2);
    line.ground_balls_induced_pulled = static_cast<std::uint16_t>(c / 6);
    line.ground_balls_induced_opposite = static_cast<std::uint16_t>(c / 8);
    line.fly_balls_induced_pulled = static_cast<std::uint16_t>(c / 6);
    line.fly_balls_induced_opposite = static_cast<std::uint16_t>(c / 6);
}

// A position player's line: no pitching at all, and the repertoire of a position player
// (a fastball, no fourth pitch, every quality 1).
void clear_pitching(PlayerRecord& line) {
    // Clears from one field up to, but not including, another. The ranges depend on the field
    // order in PlayerRecord: a field inserted between two of these bounds would be cleared as
    // well.
    auto zero = [&line](std::size_t from, std::size_t to) {
        std::memset(reinterpret_cast<unsigned char*>(&line) + from, 0, to - from);
    };
    zero(offsetof(PlayerRecord, faced), offsetof(PlayerRecord, endurance));
    zero(offsetof(PlayerRecord, pitcher_games), offsetof(PlayerRecord, pit_late_close_scoring_position));
    zero(offsetof(PlayerRecord, sit_faced), offsetof(PlayerRecord, player_id));
    for (int pitch = 1; pitch <= 4; ++pitch) {
        set_player_pitch_type(line, pitch, 0);
        set_player_pitch_quality(line, pitch, 1);
    }
    // Must follow the loop, which has just given the fourth pitch type 0 like the others.
    set_player_pitch_type(line, 4, NO_PITCH);
}

// ---- fielding -------------------------------------------------------------------------------

void simulate_fielding(const PlayerRecord& p, PlayerRecord& line) {
    // A position beyond the table uses its last row, whose chances are all 0.
    const int position = p.position < FIELDING_POSITIONS ? p.position : FIELDING_POSITIONS - 1;
    const int g = line.games;
    const int arm = player_arm(p);
    const int range = player_range(p);
    // Rating 7 is neutral in all three formulas. A shortstop with 150 games and range 7 gets 300
    // putouts, and arm 10 lifts his 600 assists to 600 * 18 / 15 = 720.
    const int putouts = (g * chance_putouts[position] / FIELDING_GAMES) * (range + 10) / 17;
    const int assists = (g * chance_assists[position] / FIELDING_GAMES) * (arm + 8) / 15;
    const int double_plays =
        (g * chance_double_plays[position] / FIELDING_GAMES) * (range + arm + 16) / 30;
    // The profile's error word is a rate per 1000 chances: 900 putouts and assists at a rate of 30
    // give 27 errors.
    const int errors = (putouts + assists) * p.errors[FIELDING_PRIMARY] / 1000;
    line.putouts[FIELDING_PRIMARY] = static_cast<std::uint16_t>(putouts);
    line.assists[FIELDING_PRIMARY] = static_cast<std::uint16_t>(assists);
    line.double_plays[FIELDING_PRIMARY] = static_cast<std::uint16_t>(double_plays);
    line.errors[FIELDING_PRIMARY] = static_cast<std::uint16_t>(errors);
    // The season was played at the primary position: the profile's chances and error rate
    // at the second position are no counts of it.
    line.putouts[FIELDING_SECOND] = 0;
    line.assists[FIELDING_SECOND] = 0;
    line.double_plays[FIELDING_SECOND] = 0;
    line.errors[FIELDING_SECOND] = 0;

    if (p.position == POSITION_CATCHER) {
        const int attempt_share = random_below(30);
        // Attempts come to 60 to 89 per 100 games, so 120 games give 72 to 106.
        const int attempts = g * (attempt_share + 60) / 100;
        const int caught_share = random_below(10);
        // The share caught grows with the square of the arm: arm 8 catches 32 to 41 percent, arm
        // 12 72 to 81 percent, so runners caught stay below the attempts.
        const int caught = attempts * (arm * arm / 2 + caught_share) / 100;
        const int passed_extra = random_below(5);
        line.steal_attempts_against = static_cast<std::uint16_t>(attempts);
        line.runners_caught = static_cast<std::uint16_t>(caught);
        line.passed_balls = static_cast<std::uint16_t>(errors / 3 + passed_extra);
    }
}

// ---- ratings --------------------------------------------------------------------------------

// Moves two ratings toward each other until they differ by at most 5.
void balance_pair(PlayerRecord& line, std::uint8_t (*get_a)(const PlayerRecord&),
                  void (*set_a)(PlayerRecord&, std::uint8_t),
                  std::uint8_t (*get_b)(const PlayerRecord&),
                  void (*set_b)(PlayerRecord&, std::uint8_t)) {
    int a = get_a(line);
    int b = get_b(line);
    // Each round narrows the gap by 0, 1 or 2, so a pair that needed balancing ends 4 or 5 apart.
    // The higher value only falls and the lower only rises, so neither leaves the range between
    // the two starting values.
    while (std::abs(a - b) > 5) {
        const int down = random_below(2);
        const int up = random_below(2);
        if (a > b) {
            a -= down;
            b += up;
        } else {
            b -= down;
            a += up;
        }
    }
    set_a(line, static_cast<std::uint8_t>(a));
    set_b(line, static_cast<std::uint8_t>(b));
}

void balance_ratings(PlayerRecord& line) {
    // High values are lowered before the pairs are balanced, so the pairing works on the final
    // peaks. Control 12 becomes 10 and 10 becomes 8, which puts a former 10 below an untouched 9.
    if (player_control(line) > 9) set_player_control(line, static_cast<std::uint8_t>(player_control(line) - 2));
    if (player_velocity(line) >= 10)
        set_player_velocity(line, static_cast<std::uint8_t>(player_velocity(line) - 2));
    if (line.endurance > 9) line.endurance = static_cast<std::uint8_t>(line.endurance - 2);
    balance_pair(line, player_arm, set_player_arm, player_range, set_player_range);
    balance_pair(line, player_bunt, set_player_bunt, player_speed, set_player_speed);
    balance_pair(line, player_control, set_player_control, player_velocity, set_player_velocity);
}

// The profile takes over the ratings and repertoire the line's statistics stand for.
void copy_ratings_to_profile(const PlayerRecord& line, PlayerRecord& profile) {
    // Ratings are packed two to a byte, so they are copied in pairs. The profile's rates per 100
    // are left alone and do not become season counts.
    profile.arm_range = line.arm_range;
    profile.bunt_contact = line.bunt_contact;
    profile.speed_power = line.speed_power;
    profile.control_velocity = line.control_velocity;
    profile.endurance = line.endurance;
    profile.pitch_types[0] = line.pitch_types[0];
    profile.pitch_types[1] = line.pitch_types[1];
    profile.pitch_qualities[0] = line.pitch_qualities[0];
    profile.pitch_qualities[1] = line.pitch_qualities[1];
    profile.month_availability = line.month_availability;
    profile.rating_mode = line.rating_mode;
}

} // namespace

// Draws nothing itself: the caller supplies the random spread through spread_era, so equal
// arguments give equal decisions.
PitchingDecisions pitching_decisions(int era, int spread_era, int endurance, int games) {
    const int e = endurance;
    // Saves by the ERA for short relievers, never more than four in five of his games.
    int v = (500 - era) * (4 - e) / 15;
    // ERA 300 with endurance 1 gives 200 * 3 / 15 = 40 saves; in 45 games the limit applies and
    // leaves 36.
    if (5 * v > 4 * games) v = games * 4 / 5;
    PitchingDecisions d;
    d.saves = v > 0 ? v : 0;
    // Wins and losses come from the games he did not save.
    const int decision_games = games - d.saves;
    // The first part is a percentage of the games left. Endurance 8 and a spread ERA of 350 give
    // 45 percent, or 14 wins in 32 games.
    d.wins = (e * (800 - spread_era) / 80) * decision_games / 100;
    int loss_base = spread_era * e;
    // The limits hold the loss percentage between 12 and 87. An ERA of 350 at endurance 8 gives
    // 2800 / 80 = 35 percent, or 11 losses in 32 games.
    if (loss_base < 1000) loss_base = 1000;
    if (loss_base > 7000) loss_base = 7000;
    d.losses = (loss_base / 80) * decision_games / 100;
    // A spread ERA above 800 makes the win formula negative.
    if (d.wins < 0) d.wins = 0;
    if (d.losses < 0) d.losses = 0;
    return d;
}

void make_simulated_stats(PlayerRecord& profile, PlayerRecord& line) {
    profile.season_scaled = 1;
    line.injury = 0;
    // The flag makes the reserve-list choice scale this line's games and at-bats down before
    // ranking it against other players.
    line.season_scaled = 1;
    const int year = season_year();
    // The line is dated to the season before the current one, or to year 0 when no universe is
    // loaded.
    line.record_year = static_cast<std::uint16_t>(year > 0 ? year - 1 : 0);
    line.month_availability = AVAILABLE_ALL_SEASON;
    line.player_id = PLAYER_ID_NONE;
    line.rating_mode = 1;

    simulate_batting(profile, line);
    if (player_is_pitcher(profile)) {
        simulate_pitching(profile, line);
    } else {
        clear_pitching(line);
    }
    simulate_fielding(profile, line);

    clamp_statistics(line);
    // The ratings are worked out from the stored counts, so this must follow the clamping and
    // every simulation step.
    compute_player_ratings(line);
    // Must come after the rating. A later recomputation from the line would overwrite these
    // adjusted values.
    balance_ratings(line);

    line.player_id = PLAYER_ID_NONE;
    profile.player_id = PLAYER_ID_NONE;
    // The copy to the profile takes the availability from the line, so the line's value has to be
    // final before that call.
    line.month_availability = AVAILABLE_ALL_SEASON;
    profile.month_availability = AVAILABLE_ALL_SEASON;
    copy_ratings_to_profile(line, profile);
}

} // namespace vellamore
