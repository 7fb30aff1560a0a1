#include "model/aging.h"

#include <algorithm>
#include <cstdint>

#include "generic/random.h"
#include "model/averages.h"
#include "model/draws.h"
#include "model/genplay.h"
#include "model/ratings.h"
#include "model/roster.h"

namespace vellamore {

namespace {

constexpr int SPLITS[] = {SPLIT_VS_LEFT, SPLIT_VS_RIGHT};

// Statistics of kinds 1..24, in kind order within each block of six.
constexpr int STAT_HITS = 0;
constexpr int STAT_DOUBLES = 1;
constexpr int STAT_TRIPLES = 2;
constexpr int STAT_HOME_RUNS = 3;
constexpr int STAT_WALKS = 4;
constexpr int STAT_STRIKEOUTS = 5;
constexpr int STATS_PER_SPLIT = 6;

// League norms per 1000 plate appearances (batters faced), by statistic.
constexpr long LEAGUE_NORM[STATS_PER_SPLIT] = {243, 43, 5, 23, 90, 154};

constexpr int FIRST_BATTING_KIND = 1;
constexpr int LAST_BATTING_KIND = 12;
constexpr int FIRST_PITCHING_KIND = 13;
constexpr int LAST_PITCHING_KIND = 24;

// A player with fewer plate appearances (batters faced) than this is given fixed rates.
constexpr int RATING_SAMPLE_MIN = 100;

// Triples of an aged line above this count are cut back.
constexpr long TRIPLES_MAX = 10;

// Stored with the errors of a position: the chances the error rate is read against.
constexpr std::uint16_t STORED_PUTOUTS = 900;
constexpr std::uint16_t STORED_ASSISTS = 100;
// A line with fewer chances at a position than this gives the generator's error rate there.
constexpr long ERROR_RATE_CHANCES_MIN = 50;

// Durability: games above this many make a durability above 100 percent.
constexpr long FULL_SEASON_GAMES = 145;

// Batted balls of a player with too few of his own: ground balls, pulled and opposite ground
// balls, pulled and opposite fly balls, in percent of balls in play.
constexpr std::uint16_t DEFAULT_BATTED_BALLS[5] = {40, 15, 10, 20, 18};
constexpr int BATTED_BALLS_MIN = 20;

// The plausibility limits.
constexpr long WALK_RATIO_MIN = 8;      // plate appearances (batters faced) per walk
constexpr long AVERAGE_FLOOR = 220;     // split averages are raised to this
constexpr long AVERAGE_CEILING = 370;   // split averages are cut to this
constexpr long HOME_RUN_RATIO_MIN = 10; // at-bats per home run must be above this
constexpr long OPPONENTS_CAP = 350;     // whole-line opponents' average
constexpr long PITCHING_CUT_MIN = 10;   // hits allowed a split needs before it is cut
constexpr long BATTING_CUT_REPEAT = 4;  // hits a split needs for a second cut and on
// A safety net for the loops: each normally ends long before this many passes.
constexpr long CLAMP_PASS_LIMIT = 1L << 20;

constexpr int STOLEN_BASE_VALUE[12] = {0, 0, 17, 30, 50, 70, 135, 200, 260, 300, 325, 350};

constexpr int AGING_AGES = AGING_LAST_AGE - AGING_FIRST_AGE + 1;
constexpr int AGING_CURVES = 13;
// Percent by age 20..49.
constexpr int AGING_CURVE[AGING_CURVES][AGING_AGES] = {
    // 0: stolen-base value
    {78, 84, 89, 93, 102, 107, 111, 114, 116, 110, 109, 105, 100, 88, 73,
     59, 51, 44, 31, 20,  14,  13,  11,  4,   1,   0,   0,   0,   0,  0},
    // 1: hits
    {93, 95, 97, 98, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 99,
     98, 97, 96, 95, 94,  93,  92,  91,  86,  80,  75,  75,  75,  75,  65},
    // 2: doubles
    {72, 81, 90, 95, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
     95, 91, 86, 80, 75,  70,  65,  65,  65,  65,  65,  65,  65,  65,  65},
    // 3: triples
    {75, 82, 90, 94, 100, 100, 100, 100, 100, 100, 100, 100, 100, 96, 84,
     73, 66, 60, 48, 38,  30,  28,  26,  20,  17,  15,  13,  12,  12, 12},
    // 4: home runs
    {66,  73,  81,  90,  100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
     100, 100, 100, 100, 90,  78,  74,  70,  67,  63,  58,  53,  50,  50,  50},
    // 5: walks
    {80, 86, 91, 96, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 99,
     97, 96, 95, 92, 90,  87,  86,  83,  80,  77,  74,  70,  66,  62,  58},
    // 6: strikeouts
    {118, 109, 106, 102, 98,  97,  94,  92,  90,  89,  84,  87,  90,  95,  97,
     103, 105, 104, 107, 112, 116, 120, 120, 127, 133, 138, 143, 150, 160, 170},
    // 7: hits, doubles, triples, home runs and walks allowed
    {106, 104, 102, 100, 98,  96,  94,  92,  92,  94,  92,  94,  96,  98,  100,
     102, 105, 107, 110, 112, 115, 117, 120, 122, 125, 130, 135, 140, 145, 150},
    // 8: strikeouts pitching
    {90, 95, 100, 105, 105, 105, 105, 105, 103, 100, 100, 98, 95, 92, 90,
     88, 85, 82,  80,  78,  75,  72,  70,  68,  65,  62,  60, 57, 53, 50},
    // 9: range and speed
    {95, 98, 102, 105, 108, 112, 115, 115, 112, 108, 105, 102, 98, 95, 92,
     88, 85, 82,  78,  75,  72,  68,  65,  60,  55,  50,  45,  40, 35, 30},
    // 10: arm
    {90,  95, 98, 102, 105, 108, 110, 112, 115, 115, 112, 110, 108, 105, 102,
     100, 98, 95, 92,  90,  88,  85,  82,  78,  75,  72,  68,  65,  60,  50},
    // 11: errors
    {140, 130, 122, 116, 110, 105, 100, 98,  96,  94,  92,  90,  91,  92,  93,
     94,  95,  96,  98,  100, 102, 105, 108, 113, 116, 120, 125, 130, 145, 160},
    // 12: games
    {80, 85, 90, 95, 100, 105, 105, 105, 105, 105, 105, 102, 100, 97, 93,
     90, 87, 83, 80, 77,  73,  70,  67,  63,  60,  57,  53,  50,  45, 40},
};

long saturate_word(long value) {
    return std::clamp(value, 0L, 65535L);
}
std::uint16_t word(long value) {
    return static_cast<std::uint16_t>(saturate_word(value));
}
std::uint8_t nibble(long value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0L, 15L));
}

bool is_batting_kind(int kind) {
    return kind >= FIRST_BATTING_KIND && kind <= LAST_BATTING_KIND;
}
bool is_pitching_kind(int kind) {
    return kind >= FIRST_PITCHING_KIND && kind <= LAST_PITCHING_KIND;
}
bool is_nibble_kind(int kind) {
    return kind >= RATING_KIND_RANGE && kind <= RATING_KIND_SPEED;
}
bool is_triples_kind(int kind) {
    return kind == FIRST_BATTING_KIND + STAT_TRIPLES ||
           kind == FIRST_BATTING_KIND + STATS_PER_SPLIT + STAT_TRIPLES;
}

// The statistic and split of a batting or pitching kind.
int kind_stat(int kind) {
    const int first = is_batting_kind(kind) ? FIRST_BATTING_KIND : FIRST_PITCHING_KIND;
    return (kind - first) % STATS_PER_SPLIT;
}
int kind_split(int kind) {
    const int first = is_batting_kind(kind) ? FIRST_BATTING_KIND : FIRST_PITCHING_KIND;
    return (kind - first) / STATS_PER_SPLIT;
}

std::uint16_t batting_word(const PlayerRecord& p, int stat, int s) {
    switch (stat) {
    case STAT_HITS:
        return p.hits[s];
    case STAT_DOUBLES:
        return p.doubles[s];
    case STAT_TRIPLES:
        return p.triples[s];
    case STAT_HOME_RUNS:
        return p.home_runs[s];
    case STAT_WALKS:
        return p.walks[s];
    default:
        return p.strikeouts[s];
    }
}

void set_batting_word(PlayerRecord& p, int stat, int s, std::uint16_t value) {
    switch (stat) {
    case STAT_HITS:
        p.hits[s] = value;
        break;
    case STAT_DOUBLES:
        p.doubles[s] = value;
        break;
    case STAT_TRIPLES:
        p.triples[s] = value;
        break;
    case STAT_HOME_RUNS:
        p.home_runs[s] = value;
        break;
    case STAT_WALKS:
        p.walks[s] = value;
        break;
    default:
        p.strikeouts[s] = value;
        break;
    }
}

std::uint16_t pitching_word(const PlayerRecord& p, int stat, int s) {
    switch (stat) {
    case STAT_HITS:
        return p.hits_allowed[s];
    case STAT_DOUBLES:
        return p.doubles_allowed[s];
    case STAT_TRIPLES:
        return p.triples_allowed[s];
    case STAT_HOME_RUNS:
        return p.home_runs_allowed[s];
    case STAT_WALKS:
        return p.walks_allowed[s];
    default:
        return p.strikeouts_pitched[s];
    }
}

void set_pitching_word(PlayerRecord& p, int stat, int s, std::uint16_t value) {
    switch (stat) {
    case STAT_HITS:
        p.hits_allowed[s] = value;
        break;
    case STAT_DOUBLES:
        p.doubles_allowed[s] = value;
        break;
    case STAT_TRIPLES:
        p.triples_allowed[s] = value;
        break;
    case STAT_HOME_RUNS:
        p.home_runs_allowed[s] = value;
        break;
    case STAT_WALKS:
        p.walks_allowed[s] = value;
        break;
    default:
        p.strikeouts_pitched[s] = value;
        break;
    }
}

int curve_of_kind(int kind) {
    if (kind == RATING_KIND_STOLEN_BASES) return 0;
    if (is_batting_kind(kind)) return 1 + kind_stat(kind);
    if (is_pitching_kind(kind)) return kind_stat(kind) == STAT_STRIKEOUTS ? 8 : 7;
    if (kind == RATING_KIND_RANGE || kind == RATING_KIND_SPEED) return 9;
    if (kind == RATING_KIND_ARM) return 10;
    if (kind == RATING_KIND_ERRORS_PRIMARY || kind == RATING_KIND_ERRORS_SECOND) return 11;
    if (kind == RATING_KIND_GAMES) return 12;
    return -1;
}

// Triples above the limit are cut back by 1..3 at a time, one draw each.
long reduce_triples(long value) {
    while (value > TRIPLES_MAX) {
        const int cut = random_below(3);
        value -= cut + 1;
    }
    return value;
}

// Stolen-base value to stolen bases, from the record's own singles and walks; then caught
// stealing is drawn around 30 percent of them.
void convert_steal_value(PlayerRecord& p) {
    const long on_first = long{bat_singles(p, SPLIT_TOTAL)} + bat_walks(p, SPLIT_TOTAL);
    p.stolen_bases = on_first > 0 ? word((p.stolen_bases * on_first + 500) / 1000) : 0;
}

void draw_caught_stealing(PlayerRecord& p) {
    const int sb = p.stolen_bases;
    const int cs = random_peaked(sb * 10 / 100, sb * 30 / 100, sb * 50 / 100, 5, 6);
    p.caught_stealing = word(cs);
}

// ---- the conversion ----

// The norm-scaled rate of kind 1..24 for the conversion.
long converted_rate(int kind, const PlayerRecord& source) {
    const bool pitcher = source.position == 0;
    const bool strikeouts = kind_stat(kind) == STAT_STRIKEOUTS;
    const int s = kind_split(kind);
    if (is_batting_kind(kind)) {
        const long pa_l = long{source.at_bats[0]} + source.walks[0];
        const long pa_r = long{source.at_bats[1]} + source.walks[1];
        if (pa_l + pa_r < RATING_SAMPLE_MIN) return pitcher ? (strikeouts ? 200 : 50) : 90;
        const long denominator = s == 0 ? pa_l : pa_r;
        const long per_1000 =
            denominator > 0 ? rating_kind_statistic(kind, source) * 1000L / denominator : 0;
        return per_1000 * 100 / LEAGUE_NORM[kind_stat(kind)];
    }
    const long bf_l = source.faced[0];
    const long bf_r = source.faced[1];
    if (bf_l + bf_r < RATING_SAMPLE_MIN) return pitcher ? 110 : (strikeouts ? 30 : 300);
    const long denominator = s == 0 ? bf_l : bf_r;
    const long per_1000 =
        denominator > 0 ? rating_kind_statistic(kind, source) * 1000L / denominator : 0;
    return per_1000 * 100 / LEAGUE_NORM[kind_stat(kind)];
}

// Stolen bases per 1000 times on first (singles and walks), kept as the rating record's value
// for aging to read: the rating record's own singles and walks are percentages of the norm and
// would turn it into a meaningless count. A line of fewer than 100 plate appearances, whose
// few steals could stand for hundreds per 1000, reads as the value of the player's speed.
long converted_steal_value(const PlayerRecord& source) {
    const long plate_appearances = long{source.at_bats[0]} + source.at_bats[1] +
                                   source.walks[0] + source.walks[1];
    if (plate_appearances < RATING_SAMPLE_MIN) return stolen_base_value(player_speed(source));
    const long on_first =
        long{bat_singles(source, SPLIT_TOTAL)} + bat_walks(source, SPLIT_TOTAL);
    return on_first > 0 ? source.stolen_bases * 1000L / on_first : 0;
}

// Errors per 1000 chances at the primary (0) or the second (1) position of the line, as the
// generator's profile holds them; a line with too few chances there reads as the generator's
// rate for that position.
long converted_error_rate(const PlayerRecord& source, int slot) {
    const long errors = source.errors[slot];
    const long chances = long{source.putouts[slot]} + source.assists[slot] + errors;
    if (chances < ERROR_RATE_CHANCES_MIN)
        return generator_error_rate(slot == 0 ? source.position : source.second_position);
    return errors * 1000 / chances;
}

void copy_batted_ball_shares(const PlayerRecord& source, PlayerRecord& out) {
    const long in_play = bat_balls_in_play(source);
    const long ground = source.ground_balls;
    if (in_play > BATTED_BALLS_MIN && ground != 0 && ground < in_play) {
        out.ground_balls = word(ground * 100 / in_play);
        out.ground_balls_pulled = word(source.ground_balls_pulled * 100L / in_play);
        out.ground_balls_opposite = word(source.ground_balls_opposite * 100L / in_play);
        out.fly_balls_pulled = word(source.fly_balls_pulled * 100L / in_play);
        out.fly_balls_opposite = word(source.fly_balls_opposite * 100L / in_play);
        return;
    }
    out.ground_balls = DEFAULT_BATTED_BALLS[0];
    out.ground_balls_pulled = DEFAULT_BATTED_BALLS[1];
    out.ground_balls_opposite = DEFAULT_BATTED_BALLS[2];
    out.fly_balls_pulled = DEFAULT_BATTED_BALLS[3];
    out.fly_balls_opposite = DEFAULT_BATTED_BALLS[4];
}

// ---- aging ----

// The base of a kind in a rating record: batting kinds as counts per 333 plate appearances,
// pitching kinds per 500 batters faced, the rest as they stand.
long aging_base(int kind, const PlayerRecord& rating) {
    // The player's own steals per 1000 times on first: the speed table's values run well above
    // what players of that speed steal, which would raise the league's steals by half.
    if (kind == RATING_KIND_STOLEN_BASES) return rating.stolen_bases;
    // Rounded to the nearest count: a rare event's count (triples, with a norm of 5 per 1000)
    // is a count of one or two, which truncation would cut by a third.
    if (is_batting_kind(kind))
        return (rating_kind_statistic(kind, rating) * LEAGUE_NORM[kind_stat(kind)] + 150) / 300;
    if (is_pitching_kind(kind))
        return (rating_kind_statistic(kind, rating) * LEAGUE_NORM[kind_stat(kind)] + 100) / 200;
    if (kind == RATING_KIND_GAMES) return rating.games * FULL_SEASON_GAMES / 100;
    return rating_kind_statistic(kind, rating);
}

int draw_aged_games(const PlayerRecord& target) {
    if (target.position != 0) return random_peaked(45, 162, 162, 20, 0);
    return random_peaked(10, 30, 55, 5, 7);
}

// A pitcher's line: a man who faced nobody gets a small default line; then the batters faced
// and the hits allowed are brought into proportion with the base-runners allowed.
void settle_pitching_line(PlayerRecord& p) {
    if (pit_batters_faced(p, SPLIT_TOTAL) == 0) {
        // vs left-handed batters, vs right-handed ones
        p.faced[0] = 200;
        p.faced[1] = 500;
        p.walks_allowed[0] = 20;
        p.walks_allowed[1] = 50;
        p.strikeouts_pitched[0] = 30;
        p.strikeouts_pitched[1] = 75;
        p.hits_allowed[0] = 50;
        p.hits_allowed[1] = 125;
        p.doubles_allowed[0] = 8;
        p.doubles_allowed[1] = 20;
        p.triples_allowed[0] = 4;
        p.triples_allowed[1] = 10;
        p.home_runs_allowed[0] = 8;
        p.home_runs_allowed[1] = 20;
    }
    long s = 0;
    for (int side : SPLITS)
        s += long{p.hits_allowed[side]} + p.doubles_allowed[side] + p.triples_allowed[side] +
             p.home_runs_allowed[side] + p.walks_allowed[side];
    long faced_l = p.faced[0];
    long faced_r = p.faced[1];
    // Both loops end: the growing side gains on the fixed one at every pass.
    while (2 * (faced_l + faced_r) < 3 * s) {
        faced_l += 10;
        faced_r += 25;
    }
    long hits_l = p.hits_allowed[0];
    long hits_r = p.hits_allowed[1];
    while (5 * s < faced_l + faced_r) {
        hits_l += 2;
        hits_r += 5;
        s += 7;
    }
    p.faced[0] = word(faced_l);
    p.faced[1] = word(faced_r);
    p.hits_allowed[0] = word(hits_l);
    p.hits_allowed[1] = word(hits_r);
}

// A full season's sample: 333 plate appearances and 500 batters faced a side.
void scale_to_season_sample(PlayerRecord& p) {
    for (int side : SPLITS) {
        const long walks = p.walks[side];
        p.at_bats[side] =
            walks > AGED_PLATE_APPEARANCES - 1 ? 0 : word(AGED_PLATE_APPEARANCES - walks);
        p.faced[side] = AGED_BATTERS_FACED;
    }
}

std::uint8_t held_within_two(int value, int previous) {
    return static_cast<std::uint8_t>(std::clamp(value, previous - 2, previous + 2));
}

// The innings field of a pitching line whose outs are its batters faced less the walks and
// hits allowed (a third of an inning in the last digit).
std::uint16_t innings_of_faced(const PlayerRecord& p) {
    const long outs = std::max(0L, long{pit_at_bats(p, SPLIT_TOTAL)} - pit_hits(p, SPLIT_TOTAL));
    return word(outs / 3 * 10 + outs % 3);
}

// Recomputes the ratings from the aged line; the ones a season can change only a little stay
// within 2 of their previous values. A pitcher's control and velocity read the line with
// innings that match its batters faced: the innings the line carries are those of his last
// season, and against the season's sample of batters they would read as a wild pitcher.
// Speed and arm stay the aged values (the rating record's by the curve of his age), within 2 of
// what he had: the aged line's steals and fielding counts cannot carry them (its putouts and
// assists are the same at every position), and read from it speed rose and arms fell, the
// catchers' by half a point in one year, which let runners steal far more.
void recompute_aged_ratings(PlayerRecord& p, int speed_before, int arm_before) {
    const int endurance = p.endurance;
    const int arm = player_arm(p);
    const int range = player_range(p);
    const int control = player_control(p);
    const int velocity = player_velocity(p);
    const int aged_speed = player_speed(p);
    compute_player_ratings(p);
    if (p.position == 0) {
        PlayerRecord matched = p;
        matched.innings_pitched = innings_of_faced(p);
        set_player_control(p, static_cast<std::uint8_t>(rate_control(matched)));
        set_player_velocity(p, static_cast<std::uint8_t>(rate_velocity(matched)));
    }
    p.endurance = held_within_two(p.endurance, endurance);
    set_player_arm(p, held_within_two(arm, arm_before));
    set_player_range(p, held_within_two(player_range(p), range));
    set_player_control(p, held_within_two(player_control(p), control));
    set_player_velocity(p, held_within_two(player_velocity(p), velocity));
    set_player_speed(p, held_within_two(aged_speed, speed_before));
}

void apply_batted_ball_shares(const PlayerRecord& rating, PlayerRecord& target) {
    const long in_play = bat_balls_in_play(target);
    target.ground_balls = word(in_play * rating.ground_balls / 100);
    target.ground_balls_pulled = word(in_play * rating.ground_balls_pulled / 100);
    target.ground_balls_opposite = word(in_play * rating.ground_balls_opposite / 100);
    target.fly_balls_pulled = word(in_play * rating.fly_balls_pulled / 100);
    target.fly_balls_opposite = word(in_play * rating.fly_balls_opposite / 100);
}

// ---- plausibility limits ----

// The hits of one side of a line, batting or pitching.
struct HitLine {
    long hits, doubles, triples, home_runs;
};

HitLine hit_line(const PlayerRecord& p, bool pitching, int s) {
    if (pitching)
        return {p.hits_allowed[s], p.doubles_allowed[s], p.triples_allowed[s],
                p.home_runs_allowed[s]};
    return {p.hits[s], p.doubles[s], p.triples[s], p.home_runs[s]};
}

void put_hit_line(PlayerRecord& p, bool pitching, int s, const HitLine& h) {
    if (pitching) {
        p.hits_allowed[s] = word(h.hits);
        p.doubles_allowed[s] = word(h.doubles);
        p.triples_allowed[s] = word(h.triples);
        p.home_runs_allowed[s] = word(h.home_runs);
        return;
    }
    p.hits[s] = word(h.hits);
    p.doubles[s] = word(h.doubles);
    p.triples[s] = word(h.triples);
    p.home_runs[s] = word(h.home_runs);
}

long line_at_bats(const PlayerRecord& p, bool pitching, int s) {
    return pitching ? pit_at_bats(p, s) : bat_at_bats(p, s);
}

int average(long hits, long at_bats) {
    return rate(static_cast<int>(hits), static_cast<int>(at_bats));
}

// One hit more: with a draw out of `spread`, 0..4 a double, 5..7 a home run, 8 a triple,
// otherwise a single.
void add_hit(HitLine& h, std::uint32_t spread) {
    const int r = random_below(spread);
    if (r <= 4)
        ++h.doubles;
    else if (r <= 7)
        ++h.home_runs;
    else if (r == 8)
        ++h.triples;
    ++h.hits;
}

// One hit less, taken first from the extra-base hits in proportion to the hits left; the
// extra-base counts are then kept below the hits.
void remove_hit(HitLine& h) {
    if (h.hits <= 0) return;
    const std::uint32_t n = static_cast<std::uint32_t>(h.hits);
    if (h.doubles > 3 && random_below(n) < h.doubles)
        --h.doubles;
    else if (h.home_runs > 3 && random_below(n) < h.home_runs)
        --h.home_runs;
    else if (h.triples > 1 && random_below(n) < h.triples)
        --h.triples;
    --h.hits;
    if (h.doubles > h.hits) h.doubles = h.hits / 2;
    if (h.home_runs > h.hits) h.home_runs = h.hits / 3;
    if (h.triples > h.hits) h.triples = h.hits / 5;
}

// Walks are cut while the split has fewer than 8 plate appearances a walk.
void limit_batting_walks(PlayerRecord& p, int s) {
    const long appearances = bat_plate_appearances(p, s);
    long walks = p.walks[s];
    while (walks > 0 && appearances / walks < WALK_RATIO_MIN)
        --walks;
    p.walks[s] = word(walks);
}

// A pitcher without walks gets a few (and the batters they were); otherwise his walks are cut
// while he has fewer than 8 batters faced a walk.
void limit_walks_allowed(PlayerRecord& p, int s) {
    long walks = p.walks_allowed[s];
    if (walks == 0) {
        const int drawn = random_below(4);
        p.walks_allowed[s] = word(drawn);
        p.faced[s] = word(long{p.faced[s]} + drawn);
        return;
    }
    const long faced = p.faced[s];
    while (walks > 0 && faced / walks < WALK_RATIO_MIN)
        --walks;
    p.walks_allowed[s] = word(walks);
}

// Hits are added while the split's average is below the floor. A split without at-bats has no
// average to raise and is left alone (the loop would never end).
void raise_split_average(PlayerRecord& p, bool pitching, int s) {
    const long at_bats = line_at_bats(p, pitching, s);
    if (at_bats == 0) return;
    HitLine h = hit_line(p, pitching, s);
    const std::uint32_t spread = pitching ? 18 : 15;
    for (long pass = 0; pass < CLAMP_PASS_LIMIT && average(h.hits, at_bats) < AVERAGE_FLOOR; ++pass)
        add_hit(h, spread);
    put_hit_line(p, pitching, s, h);
}

// A batter's split above the ceiling loses hits; after the first one only while more than
// four hits remain.
void cap_batting_split(PlayerRecord& p, int s) {
    const long at_bats = bat_at_bats(p, s);
    HitLine h = hit_line(p, false, s);
    long keep = 0;
    for (long pass = 0;
         pass < CLAMP_PASS_LIMIT && h.hits > keep && average(h.hits, at_bats) > AVERAGE_CEILING;
         ++pass) {
        remove_hit(h);
        keep = BATTING_CUT_REPEAT;
    }
    put_hit_line(p, false, s, h);
}

// A pitcher's split with more than ten hits allowed loses hits while above the ceiling.
void cap_pitching_split(PlayerRecord& p, int s) {
    HitLine h = hit_line(p, true, s);
    if (h.hits <= PITCHING_CUT_MIN) return;
    const long at_bats = pit_at_bats(p, s);
    for (long pass = 0;
         pass < CLAMP_PASS_LIMIT && h.hits > 0 && average(h.hits, at_bats) > AVERAGE_CEILING;
         ++pass)
        remove_hit(h);
    put_hit_line(p, true, s, h);
}

// A split loses a hit when a draw out of the hits left on the whole line (plus 1) is below
// its own hits.
void lose_hit_by_share(HitLine& h, long hits_left) {
    const int d = random_below(static_cast<std::uint32_t>(hits_left));
    if (d + 1 < h.hits) remove_hit(h);
}

// The whole line loses hits by chance, split by split, while its average exceeds the cap. It
// stops when one hit is left, or when neither split can lose one any more (a split with one hit
// never does), which would otherwise loop for ever.
void cap_total_average(PlayerRecord& p, bool pitching, long cap) {
    HitLine left = hit_line(p, pitching, SPLIT_VS_LEFT);
    HitLine right = hit_line(p, pitching, SPLIT_VS_RIGHT);
    const long at_bats = line_at_bats(p, pitching, SPLIT_TOTAL);
    for (long pass = 0; pass < CLAMP_PASS_LIMIT; ++pass) {
        const long hits = left.hits + right.hits;
        if (hits <= 1 || average(hits, at_bats) <= cap) break;
        if (left.hits <= 1 && right.hits <= 1) break;
        lose_hit_by_share(left, hits);
        lose_hit_by_share(right, left.hits + right.hits);
    }
    put_hit_line(p, pitching, SPLIT_VS_LEFT, left);
    put_hit_line(p, pitching, SPLIT_VS_RIGHT, right);
}

// Home runs (and their hits) are taken away while there are no more than ten at-bats a home
// run, each split losing one in proportion to its share of those left.
void limit_home_runs(PlayerRecord& p, bool pitching) {
    HitLine left = hit_line(p, pitching, SPLIT_VS_LEFT);
    HitLine right = hit_line(p, pitching, SPLIT_VS_RIGHT);
    const long at_bats = line_at_bats(p, pitching, SPLIT_TOTAL);
    for (long pass = 0; pass < CLAMP_PASS_LIMIT; ++pass) {
        long remaining = left.home_runs + right.home_runs;
        if (remaining <= 0 || at_bats / remaining > HOME_RUN_RATIO_MIN) break;
        for (HitLine* h : {&left, &right}) {
            const int d = random_below(static_cast<std::uint32_t>(remaining));
            if (d < h->home_runs) {
                --h->home_runs;
                if (h->hits > 0) --h->hits;
                --remaining;
            }
        }
    }
    put_hit_line(p, pitching, SPLIT_VS_LEFT, left);
    put_hit_line(p, pitching, SPLIT_VS_RIGHT, right);
}

void draw_games_started(PlayerRecord& p) {
    int started = 0;
    if (p.endurance >= 7)
        started = random_peaked(10, 20, 30, 11, 6);
    else if (p.endurance >= 5)
        started = random_peaked(5, 15, 25, 6, 11);
    p.games_started = word(started);
}

// A pitcher who allowed no home run gets one against left-handers and two against
// right-handers; one who allowed many has them cut like a batter's.
void limit_home_runs_allowed(PlayerRecord& p) {
    if (pit_home_runs(p, SPLIT_TOTAL) == 0) {
        p.home_runs_allowed[0] = word(p.home_runs_allowed[0] + 1L);
        p.hits_allowed[0] = word(p.hits_allowed[0] + 1L);
        p.home_runs_allowed[1] = word(p.home_runs_allowed[1] + 2L);
        p.hits_allowed[1] = word(p.hits_allowed[1] + 2L);
        return;
    }
    limit_home_runs(p, true);
}

} // namespace

int stolen_base_value(int speed) {
    if (speed < 1 || speed > 12) return 0;
    return STOLEN_BASE_VALUE[speed - 1];
}

int aging_curve(int kind, int age) {
    const int curve = curve_of_kind(kind);
    if (curve < 0) return 0;
    const int column = std::clamp(age, AGING_FIRST_AGE, AGING_LAST_AGE) - AGING_FIRST_AGE;
    return AGING_CURVE[curve][column];
}

int fold_aged_rating(int value) {
    if (value > 12) value = 24 - value;
    return value < 1 ? 1 : value;
}

int age_rating_value(int kind, int base, int age) {
    const int spread_a = random_below(20);
    const int spread_b = random_below(20);
    const long spread = spread_a + spread_b + 81; // 81..119 percent
    const long factor = (aging_curve(kind, age) * spread + spread / 2) / 100;
    const long b = base;
    long value = (b * factor + b / 2) / 100;
    if (is_nibble_kind(kind)) value = fold_aged_rating(static_cast<int>(value));
    return static_cast<int>(value);
}

void store_rating_kind(int kind, PlayerRecord& p, int value) {
    if (is_batting_kind(kind)) {
        set_batting_word(p, kind_stat(kind), kind_split(kind), word(value));
    } else if (is_pitching_kind(kind)) {
        set_pitching_word(p, kind_stat(kind), kind_split(kind), word(value));
    } else if (kind == RATING_KIND_STOLEN_BASES) {
        p.stolen_bases = word(value);
    } else if (kind == RATING_KIND_RANGE) {
        set_player_range(p, nibble(value));
    } else if (kind == RATING_KIND_ARM) {
        set_player_arm(p, nibble(value));
    } else if (kind == RATING_KIND_SPEED) {
        set_player_speed(p, nibble(value));
    } else if (kind == RATING_KIND_ERRORS_PRIMARY || kind == RATING_KIND_ERRORS_SECOND) {
        const int slot = kind - RATING_KIND_ERRORS_PRIMARY;
        p.errors[slot] = word(value);
        p.putouts[slot] = STORED_PUTOUTS;
        p.assists[slot] = STORED_ASSISTS;
    } else if (kind == RATING_KIND_GAMES) {
        p.games = word(value);
    }
}

int rating_kind_statistic(int kind, const PlayerRecord& p) {
    if (is_batting_kind(kind)) return batting_word(p, kind_stat(kind), kind_split(kind));
    if (is_pitching_kind(kind)) return pitching_word(p, kind_stat(kind), kind_split(kind));
    switch (kind) {
    case RATING_KIND_STOLEN_BASES:
        return p.stolen_bases;
    case RATING_KIND_RANGE:
        return player_range(p);
    case RATING_KIND_ARM:
        return player_arm(p);
    case RATING_KIND_SPEED:
        return player_speed(p);
    case RATING_KIND_ERRORS_PRIMARY:
        return p.errors[0];
    case RATING_KIND_ERRORS_SECOND:
        return p.errors[1];
    case RATING_KIND_GAMES:
        return p.games;
    default:
        return 0;
    }
}

void stats_to_ratings(PlayerRecord& source, PlayerRecord& out) {
    source.month_availability = 255;
    copy_player_identity(source, out);
    // The statistics are read from a copy, so that a source that is also the output reads
    // its own line and not the rates being written.
    const PlayerRecord stats = source;
    out.endurance = stats.endurance;
    set_player_release(out, player_release(stats));
    out.late_close = stats.late_close;
    out.scoring_position = stats.scoring_position;
    out.streak_day_night = stats.streak_day_night;
    out.pit_late_close_scoring_position = stats.pit_late_close_scoring_position;
    out.pit_streak_day_night = stats.pit_streak_day_night;
    out.pitch_types[0] = stats.pitch_types[0];
    out.pitch_types[1] = stats.pitch_types[1];
    out.pitch_qualities[0] = stats.pitch_qualities[0];
    out.pitch_qualities[1] = stats.pitch_qualities[1];
    out.player_id = stats.player_id;
    out.month_availability = AVAILABLE_ALL_SEASON;

    // The rates are percentages of the norm; the triples limit belongs to the aged counts.
    for (int kind = FIRST_BATTING_KIND; kind <= LAST_PITCHING_KIND; ++kind) {
        const long value = converted_rate(kind, stats);
        store_rating_kind(kind, out, static_cast<int>(saturate_word(value)));
    }
    store_rating_kind(RATING_KIND_ERRORS_PRIMARY, out,
                      static_cast<int>(converted_error_rate(stats, 0)));
    store_rating_kind(RATING_KIND_ERRORS_SECOND, out,
                      static_cast<int>(converted_error_rate(stats, 1)));

    out.stolen_bases = word(converted_steal_value(stats));
    draw_caught_stealing(out);

    copy_batted_ball_shares(stats, out);
    out.games =
        stats.games <= FULL_SEASON_GAMES ? 100 : word(stats.games * 100L / FULL_SEASON_GAMES);
    sanitise_player_ratings(out);
}

void age_player(PlayerRecord& rating, PlayerRecord& target, int age) {
    set_player_speed(rating,
                     static_cast<std::uint8_t>(std::clamp<int>(player_speed(rating), 1, 12)));
    // Read from a copy: the rating record may be the target itself.
    const PlayerRecord r = rating;
    // Speed and arm are held from the target's own before this year; a target without them holds
    // them from the rating record's.
    int speed_before = player_speed(target);
    if (speed_before < 1 || speed_before > 12) speed_before = player_speed(r);
    int arm_before = player_arm(target);
    if (arm_before < 1 || arm_before > 12) arm_before = player_arm(r);

    for (int kind = 0; kind < RATING_KINDS; ++kind) {
        const long base = aging_base(kind, r);
        long value = age_rating_value(kind, static_cast<int>(base), age);
        if (kind == RATING_KIND_GAMES) value = draw_aged_games(target);
        if (is_triples_kind(kind)) value = reduce_triples(value);
        store_rating_kind(kind, target, static_cast<int>(saturate_word(value)));
    }

    if (r.position == 0) settle_pitching_line(target);
    scale_to_season_sample(target);
    convert_steal_value(target);
    draw_caught_stealing(target);
    recompute_aged_ratings(target, speed_before, arm_before);
    clamp_statistics(target);
    apply_batted_ball_shares(r, target);
}

void clamp_statistics(PlayerRecord& p) {
    const bool pitcher = p.position == 0;
    for (int s : SPLITS) {
        limit_batting_walks(p, s);
        if (!pitcher) raise_split_average(p, false, s);
        cap_batting_split(p, s);
    }
    const int cap = random_peaked(340, 350, 360, 7, 8);
    cap_total_average(p, false, cap);
    limit_home_runs(p, false);

    if (pitcher) {
        for (int s : SPLITS) {
            limit_walks_allowed(p, s);
            raise_split_average(p, true, s);
            cap_pitching_split(p, s);
        }
        draw_games_started(p);
        cap_total_average(p, true, OPPONENTS_CAP);
        limit_home_runs_allowed(p);
    }
    sanitise_player_ratings(p);
}

} // namespace vellamore
