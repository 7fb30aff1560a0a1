/*
 * Turns the counts in a player record into small ratings, and the record as a whole into one worth
 * figure. The rate functions only compute: they combine weighted counts, divide by playing time
 * and map the result through a threshold ladder or a clamp, while recompute_rating stores what
 * they return. The worth of a position player reads the stored arm and range, so those must be set
 * before it is asked for. Separate functions repair out-of-range ratings and give default ones to
 * generated profiles. Control, velocity and endurance of position players are random draws, so
 * computing them again can change them.
 */
#include "model/ratings.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "generic/random.h"
#include "model/averages.h"
#include "model/roster.h"

namespace vellamore {

namespace {

// Position codes of the primary position.
constexpr int POS_PITCHER = 0;
constexpr int POS_CATCHER = 1;
constexpr int POS_FIRST_BASE = 2;
constexpr int POS_SECOND_BASE = 3;
constexpr int POS_THIRD_BASE = 4;
constexpr int POS_SHORTSTOP = 5;
constexpr int POS_LEFT_FIELD = 6;
constexpr int POS_CENTRE_FIELD = 7;
constexpr int POS_RIGHT_FIELD = 8;

constexpr int RATING_MIN = 1;
constexpr int RATING_MAX = 12;
constexpr int ENDURANCE_MAX = 10;

// What a player without a fielding class (pitcher, designated hitter, composite position) gets.
constexpr int CLASSLESS_ARM = 8;
constexpr int CLASSLESS_RANGE = 7;

// Defaults of the repair.
constexpr std::uint8_t SANE_RATING = 7;
constexpr std::uint8_t SANE_ENDURANCE = 4;
constexpr std::uint8_t SANE_PICKOFF = 1;
constexpr std::uint8_t SANE_RELEASE = 1;
constexpr std::uint8_t SANE_PITCH_QUALITY = 1;

// A ladder: 1 plus the number of thresholds the value reaches.
template <std::size_t N> int ladder(long value, const std::array<long, N>& thresholds) {
    int rating = 1;
    for (long threshold : thresholds)
        if (value >= threshold) ++rating;
    return rating;
}

constexpr std::array<long, 11> SPEED_LADDER = {1, 2, 4, 6, 9, 15, 20, 40, 110, 180, 260};
constexpr std::array<long, 11> POWER_LADDER = {250, 275, 300, 325, 350, 375,
                                               425, 450, 500, 575, 700};
constexpr std::array<long, 11> BUNT_LADDER = {4, 8, 12, 16, 19, 21, 23, 27, 31, 35, 40};
constexpr std::array<long, 11> CONTACT_LADDER = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13};

// Default ratings of a generated profile: power counts the steps reached from 0, contact
// starts at 1 below the first step and at 5 on it.
constexpr std::array<long, 12> PROFILE_POWER_STEPS = {20,  60,  90,  120, 150, 180,
                                                      210, 250, 320, 400, 500, 620};
constexpr std::array<long, 8> PROFILE_CONTACT_STEPS = {20, 45, 80, 120, 160, 200, 250, 300};
constexpr std::uint8_t PROFILE_BUNT = 7;

// Fielding weights of a class: putouts, assists and double plays for range; assists and double
// plays for arm.
struct FieldingWeights {
    long range_putouts, range_assists, range_double_plays;
    long arm_assists, arm_double_plays;
};

constexpr int FIELDING_CLASSES = 6;
// [0] statistics of the early game (up to EARLY_FIELDING_LAST_YEAR), [1] later ones; by class
// catcher, first base, second base, shortstop, third base, outfield.
constexpr FieldingWeights FIELDING_WEIGHTS[2][FIELDING_CLASSES] = {
    {
        {200, 200, 50, 600, 3000},
        {100, 350, 350, 250, 400},
        {360, 150, 150, 100, 500},
        {400, 180, 150, 200, 150},
        {900, 300, 300, 300, 450},
        {600, 0, 150, 3000, 2500},
    },
    {
        {140, 200, 0, 500, 2500},
        {67, 250, 300, 200, 340},
        {270, 100, 100, 50, 450},
        {320, 130, 100, 133, 100},
        {600, 200, 200, 200, 300},
        {350, 0, 100, 4000, 3000},
    },
};

// The fielding class of a primary position, or -1 for a position without one.
int fielding_class(int position) {
    switch (position) {
    case POS_CATCHER:
        return 0;
    case POS_FIRST_BASE:
        return 1;
    case POS_SECOND_BASE:
        return 2;
    case POS_SHORTSTOP:
        return 3;
    case POS_THIRD_BASE:
        return 4;
    case POS_LEFT_FIELD:
    case POS_CENTRE_FIELD:
    case POS_RIGHT_FIELD:
        return 5;
    default:
        return -1;
    }
}

// Indexes the table directly, so cls must be 0 to 5; the callers return their fixed rating for -1
// before they get here. The last early year itself still counts as early.
const FieldingWeights& fielding_weights(const PlayerRecord& player, int cls) {
    const int era = player.record_year <= EARLY_FIELDING_LAST_YEAR ? 0 : 1;
    return FIELDING_WEIGHTS[era][cls];
}

long clamp_rating(long value, long high = RATING_MAX) {
    return std::clamp(value, 1L, high);
}

// Innings pitched as outs: the last digit of the field counts thirds.
long outs_pitched(const PlayerRecord& player) {
    return (player.innings_pitched / 10) * 3 + player.innings_pitched % 10;
}

// A position player's pitching rating: 1..range, one draw.
int drawn_rating(std::uint32_t range) {
    const int r = random_below(range);
    return r + 1;
}

// Nibble ratings hold 1..12; a value outside is replaced.
std::uint8_t sane_nibble(std::uint8_t value, std::uint8_t fallback) {
    return value >= RATING_MIN && value <= RATING_MAX ? value : fallback;
}

// ---- worth ----

// The fielding bonus of a position player by primary position, with arm a and range r.
long fielding_bonus(int position, long a, long r) {
    long v = 0;
    switch (position) {
    case POS_CATCHER:
        if (a > 7) v += 100 * a - 700;
        break;
    case POS_THIRD_BASE:
        if (r >= 9) v += 50 * r - 400;
        if (a > 8) v += 50 * (a - 8);
        // Takes back part of the two bonuses when both are near the top: arm 12 and range 12 give
        // 200 + 200 - 100 = 300.
        if (a + r > 22) v -= 50 * (a + r - 22);
        break;
    case POS_SHORTSTOP:
        if (r >= 9) v += 100 * r - 800;
        if (a > 8) v += 100 * (a - 8);
        break;
    case POS_LEFT_FIELD:
    case POS_RIGHT_FIELD:
        if (a > 8) v += 100 * (a - 8);
        break;
    case POS_CENTRE_FIELD:
        if (a > 8) v += 50 * (a - 8);
        [[fallthrough]]; // then judged like a second baseman
    case POS_SECOND_BASE:
        if (r >= 9) v += 50 * r - 400;
        // Makes a range of 12 worth the same as 11: 200 - 50 = 150.
        if (r == 12) v -= 50;
        break;
    default:
        break;
    }
    return v;
}

// Weights of the asking team's manager profile; neutral ones leave the plain formula.
struct WorthWeights {
    // Needed as a separate flag because 50 and 50 would not be neutral: they leave arm and range
    // alone but still raise the steals and the average bonus. When it is false the two numbers are
    // not read.
    bool weighed;
    long speed_or_power;     // S, 0..100
    long defence_or_hitters; // D, 0..100
};

long position_player_worth(const PlayerRecord& p, const WorthWeights& w) {
    const long avg = bat_average(p, SPLIT_TOTAL);
    const long slg = bat_slugging(p, SPLIT_TOTAL);
    const long obp = bat_on_base(p, SPLIT_TOTAL);
    const long hr = bat_home_runs(p, SPLIT_TOTAL);
    const long rbi = p.runs_batted_in;
    const long runs = p.runs;
    const long cs = p.caught_stealing;
    long sb = p.stolen_bases;
    long bonus_avg = avg;
    long arm = player_arm(p);
    long range = player_range(p);
    if (w.weighed) {
        // A high D shrinks the extra credit for average and raises arm and range. At D = 50 an
        // average of 300 counts as 300 + 30 = 330; at D = 100 an arm of 10 counts as 15.
        bonus_avg = avg + std::max(0L, avg - 270) * (150 - w.defence_or_hitters) / 100;
        // The quarter is cut to a whole number before it is scaled: 40 steals at S = 100 become 40
        // + 10 * 150 / 100 = 55.
        sb = sb + (sb / 4) * (w.speed_or_power + 50) / 100;
        arm = arm * (w.defence_or_hitters + 50) / 100;
        range = range * (w.defence_or_hitters + 50) / 100;
    }

    long v = slg + obp + 35 * hr + 8 * rbi;
    // Together with the line above, this credits 8 points for each of the larger of runs and runs
    // batted in, not for their sum.
    if (runs > rbi) v += 8 * (runs - rbi);
    if (hr > 30) v += 50 * hr - 1500;
    if (sb > cs) v += 12 * (sb - cs);
    if (sb > 50) v += 20 * sb - 1000;
    // Uses the adjusted average, so a weighing team can start paying this bonus below a real
    // average of 300: at D = 50 an average of 286 counts as 302 and adds 50.
    if (bonus_avg > 300) v += 25 * bonus_avg - 7500;
    if (w.weighed) v += ((slg - avg) / 100) * (150 - w.speed_or_power) / 100;
    v += fielding_bonus(p.position, arm, range);

    const long pa = bat_plate_appearances(p, SPLIT_TOTAL);
    // Part-time players are scaled down after all bonuses: 275 plate appearances keep half the
    // value. From 525 on it counts in full.
    if (pa < 525) v = pa * v / 550;
    return v;
}

long pitcher_worth(const PlayerRecord& p) {
    const long era = pit_era(p);
    const long so = pit_strikeouts(p, SPLIT_TOTAL);
    // Drops the digit for thirds, leaving whole innings for the playing-time limits below.
    const long innings = p.innings_pitched / 10;
    long v = 0;
    // Closers are judged by saves and need only 50 innings for full value, others by wins and 180
    // innings. A closer with 35 saves, 70 strikeouts, an earned run average value of 250 and 65
    // innings gets 700 + 350 + 375 + 50 = 1475, then 1770 after the final fifth is added.
    if (pitcher_role(p) == PITCHER_ROLE_CLOSER) {
        const long saves = p.saves;
        v = 20 * saves + 5 * so;
        if (era < 400) v += (400 - era) * 25 / 10;
        if (saves > 30) v += 10 * (saves - 30);
        if (innings < 50) v = v * innings / 50;
    } else {
        const long wins = p.wins;
        v = 50 * wins + 5 * so;
        if (era < 400) v += 5 * (400 - era);
        if (wins > 20) v += 100 * (wins - 20);
        if (so > 200) v += 5 * (so - 200);
        if (innings < 180) v = v * innings / 180;
    }
    return v * 120 / 100;
}

// The manager weights affect position players only; a pitcher's worth is the same for each team.
// The clamp keeps even an empty record at 109.
int worth(const PlayerRecord& p, const WorthWeights& w) {
    const long v = p.position == POS_PITCHER ? pitcher_worth(p) : position_player_worth(p, w);
    return static_cast<int>(std::clamp(v, 109L, 9999L));
}

} // namespace

// ---- the nine ratings ----

int rate_speed(const PlayerRecord& p) {
    const long sb = p.stolen_bases;
    const long cs = p.caught_stealing;
    const long doubles = bat_doubles(p, SPLIT_TOTAL);
    const long triples = bat_triples(p, SPLIT_TOTAL);
    // Net steals per 1000 times on first (singles and walks).
    long a = sb < 2 * cs ? 0 : (sb - 2 * cs) * 1000;
    const long n = long{bat_hits(p, SPLIT_TOTAL)} + bat_walks(p, SPLIT_TOTAL) - doubles - triples -
                   bat_home_runs(p, SPLIT_TOTAL);
    // Adding half the divisor rounds to the nearest whole number. With 20 steals, 5 times caught
    // and 200 singles and walks, (10000 + 100) / 200 = 50; 5 triples and 25 doubles add 7, and 57
    // reaches eight steps for a rating of 9.
    if (n > 0) a = (a + n / 2) / n;
    // Triples per 1000 doubles, a measure of how far a batted ball takes him.
    const long t =
        doubles > 0 ? (triples * 1000 + (30 * doubles) / 2) / (30 * doubles) : triples * 1000;
    return ladder(a + t, SPEED_LADDER);
}

int rate_power(const PlayerRecord& p) {
    // A slugging value of 430 reaches seven steps and rates 8.
    return ladder(bat_slugging(p, SPLIT_TOTAL), POWER_LADDER);
}

int rate_bunt(const PlayerRecord& p) {
    const long s = 10L * bat_singles(p, SPLIT_TOTAL);
    const long k = 3L * bat_strikeouts(p, SPLIT_TOTAL) + 6L * bat_home_runs(p, SPLIT_TOTAL);
    // Taking the smaller of the two keeps the difference from going below 0. With 100 singles, 60
    // strikeouts, 10 home runs and 550 chances, 20 * (1000 - 240) / 550 = 27, which rates 9.
    long value = 20 * (s - std::min(s, k));
    const long chances = long{bat_at_bats(p, SPLIT_TOTAL)} + bat_walks(p, SPLIT_TOTAL);
    if (chances > 0) value /= chances;
    return ladder(value, BUNT_LADDER);
}

int rate_contact(const PlayerRecord& p) {
    const long a = 4L * bat_hits(p, SPLIT_TOTAL) + 2L * bat_walks(p, SPLIT_TOTAL);
    // Strikeouts can cancel the credit for hits and walks but not push it below 0. With 150 hits,
    // 50 walks, 80 strikeouts and 550 chances, 10 * (700 - 240) / 550 = 8, which rates 9.
    long value = 10 * (a - std::min(a, 3L * bat_strikeouts(p, SPLIT_TOTAL)));
    const long chances = long{bat_at_bats(p, SPLIT_TOTAL)} + bat_walks(p, SPLIT_TOTAL);
    if (chances > 0) value /= chances;
    return ladder(value, CONTACT_LADDER);
}

int rate_arm(const PlayerRecord& p) {
    const int cls = fielding_class(p.position);
    if (cls < 0) return CLASSLESS_ARM;
    const FieldingWeights& w = fielding_weights(p, cls);
    const long games = p.games;
    // The 25 per game is half the divisor and rounds the quotient. It is added after the floor at
    // 0, so errors can't eat into it. An early outfielder with 10 assists, 2 double plays, 5
    // errors and 150 games gets 38375 / 7500 = 5, lifted to 7 below.
    long v = std::max(0L, p.assists[0] * w.arm_assists + p.double_plays[0] * w.arm_double_plays -
                              75L * p.errors[0]) +
             25 * games;
    if (games > 0) v /= 50 * games;
    // Clamping has to come before the lift: a quotient of 0 becomes 1 and then 4, the lowest arm a
    // player with a fielding class can get.
    v = clamp_rating(v);
    // Throwing is scaled up from the bottom: few throws make a weak arm look weaker than it is.
    if (v < 4)
        v += 3;
    else if (v <= 6)
        v += 2;
    else if (v == 7)
        v += 1;
    return static_cast<int>(std::min<long>(v, RATING_MAX));
}

int rate_range(const PlayerRecord& p) {
    const int cls = fielding_class(p.position);
    if (cls < 0) return CLASSLESS_RANGE;
    const FieldingWeights& w = fielding_weights(p, cls);
    const long games = p.games;
    // Same scheme as the arm, without the lift. A later shortstop with 250 putouts, 450 assists,
    // 90 double plays, 20 errors and 150 games gets 153500 / 15000 = 10.
    long v = std::max(0L, p.putouts[0] * w.range_putouts + p.assists[0] * w.range_assists +
                              p.double_plays[0] * w.range_double_plays - 75L * p.errors[0]) +
             50 * games;
    if (games > 0) v /= 100 * games;
    return static_cast<int>(clamp_rating(v));
}

int rate_control(const PlayerRecord& p) {
    if (p.position != POS_PITCHER) return drawn_rating(3);
    const long outs = outs_pitched(p);
    // Grows with walks per out, so it is turned round at the end. For 600 outs and 60 walks, 65940
    // / 12000 = 5 and the rating is 14 - 5 = 9.
    long c = 10 * outs + 999L * pit_walks(p, SPLIT_TOTAL);
    if (outs > 0) c /= 20 * outs;
    // The floor of 2 caps the rating at 12; 13 and above all give 1.
    c = std::max(c, 2L);
    return c < 14 ? static_cast<int>(14 - c) : 1;
}

int rate_velocity(const PlayerRecord& p) {
    if (p.position != POS_PITCHER) return drawn_rating(3);
    const long outs = outs_pitched(p);
    // Strikeouts raise the result and hits lower it twice as strongly. With 600 outs, 150
    // strikeouts and 180 hits, (190800 + 12000) / 24000 = 8.
    long v = std::max(0L, 507 * outs + 540L * pit_strikeouts(p, SPLIT_TOTAL) -
                              1080L * pit_hits(p, SPLIT_TOTAL)) +
             20 * outs;
    if (outs > 0) v /= 40 * outs;
    return static_cast<int>(clamp_rating(v));
}

int rate_endurance(const PlayerRecord& p) {
    if (p.position != POS_PITCHER) return drawn_rating(2);
    // Tenths of an inning per game: a third counts as three tenths.
    long t = p.innings_pitched + 2 * (p.innings_pitched % 10) + 30L * p.complete_games;
    if (p.games > 0) t /= p.games;
    t = (t + 5) / 10;
    return static_cast<int>(clamp_rating((9 * t + 4) / 8, ENDURANCE_MAX));
}

// Stores the new rating in the record and returns the same value. An unknown kind changes nothing
// and returns 0.
int recompute_rating(int kind, PlayerRecord& p) {
    int value = 0;
    switch (kind) {
    case RATING_SPEED:
        set_player_speed(p, value = rate_speed(p));
        break;
    case RATING_POWER:
        set_player_power(p, value = rate_power(p));
        break;
    case RATING_BUNT:
        set_player_bunt(p, value = rate_bunt(p));
        break;
    case RATING_CONTACT:
        set_player_contact(p, value = rate_contact(p));
        break;
    case RATING_ARM:
        set_player_arm(p, value = rate_arm(p));
        break;
    case RATING_RANGE:
        set_player_range(p, value = rate_range(p));
        break;
    case RATING_CONTROL:
        set_player_control(p, value = rate_control(p));
        break;
    case RATING_ENDURANCE:
        p.endurance = static_cast<std::uint8_t>(value = rate_endurance(p));
        break;
    case RATING_VELOCITY:
        set_player_velocity(p, value = rate_velocity(p));
        break;
    default:
        break;
    }
    return value;
}

// Also sets control and velocity, but leaves endurance as it was. For a position player those two
// take random draws in this order, so moving the calls would change which draw each one gets.
PlayerRecord& compute_batting_ratings(PlayerRecord& p) {
    recompute_rating(RATING_ARM, p);
    recompute_rating(RATING_BUNT, p);
    recompute_rating(RATING_SPEED, p);
    recompute_rating(RATING_POWER, p);
    recompute_rating(RATING_RANGE, p);
    recompute_rating(RATING_CONTACT, p);
    recompute_rating(RATING_CONTROL, p);
    recompute_rating(RATING_VELOCITY, p);
    return p;
}

PlayerRecord& compute_player_ratings(PlayerRecord& p) {
    compute_batting_ratings(p);
    recompute_rating(RATING_ENDURANCE, p);
    return p;
}

// Looks only at the stored ratings, not at the statistics, and leaves values already in range
// untouched. A nibble of 0 or of 13 to 15 gets its fallback.
void sanitise_player_ratings(PlayerRecord& p) {
    set_player_arm(p, sane_nibble(player_arm(p), SANE_RATING));
    set_player_range(p, sane_nibble(player_range(p), SANE_RATING));
    set_player_bunt(p, sane_nibble(player_bunt(p), SANE_RATING));
    set_player_contact(p, sane_nibble(player_contact(p), SANE_RATING));
    set_player_speed(p, sane_nibble(player_speed(p), SANE_RATING));
    set_player_power(p, sane_nibble(player_power(p), SANE_RATING));
    set_player_control(p, sane_nibble(player_control(p), SANE_RATING));
    set_player_velocity(p, sane_nibble(player_velocity(p), SANE_RATING));
    set_player_pit_late_close(p, sane_nibble(player_pit_late_close(p), SANE_RATING));
    set_player_pit_scoring_position(p, sane_nibble(player_pit_scoring_position(p), SANE_RATING));

    if (p.endurance < 1 || p.endurance > ENDURANCE_MAX) p.endurance = SANE_ENDURANCE;
    p.late_close = sane_nibble(p.late_close, SANE_RATING);
    p.scoring_position = sane_nibble(p.scoring_position, SANE_RATING);

    set_player_pickoff(p, sane_nibble(player_pickoff(p), SANE_PICKOFF));
    // Only 0 is replaced here, so higher values stay as they are.
    if (player_release(p) == 0) set_player_release(p, SANE_RELEASE);

    // Streaks may run above 12; only an unset one is repaired.
    if (player_streak(p) == 0) set_player_streak(p, SANE_RATING);
    if (player_pit_streak(p) == 0) set_player_pit_streak(p, SANE_RATING);
    set_player_day_night(p, sane_nibble(player_day_night(p), SANE_RATING));
    set_player_pit_day_night(p, sane_nibble(player_pit_day_night(p), SANE_RATING));

    // Pitch slots are counted from 1.
    for (int pitch = 1; pitch <= 4; ++pitch)
        if (player_pitch_quality(p, pitch) == 0)
            set_player_pitch_quality(p, pitch, SANE_PITCH_QUALITY);
}

void default_batting_ratings(PlayerRecord& p) {
    // Triples count a fifth, cut to a whole number. With 100 home runs, 150 doubles and 10 triples
    // the sum is 252, which reaches eight steps and gives 8.
    const long power = long{p.home_runs[0]} + p.doubles[0] + p.triples[0] / 5;
    set_player_power(p, static_cast<std::uint8_t>(ladder(power, PROFILE_POWER_STEPS) - 1));
    const long contact = long{p.hits[0]} + p.walks[0] - p.strikeouts[0];
    const int contact_rating =
        contact < PROFILE_CONTACT_STEPS[0] ? 1 : 3 + ladder(contact, PROFILE_CONTACT_STEPS);
    set_player_contact(p, static_cast<std::uint8_t>(contact_rating));
    set_player_bunt(p, PROFILE_BUNT);
}

int profile_speed_rating(PlayerRecord& p) {
    const int speed =
        (249 + 2 * (p.doubles[0] - p.home_runs[0] / 2) + 3 * p.triples[0] + p.stolen_bases) / 100;
    set_player_speed(p, static_cast<std::uint8_t>(speed));
    return speed;
}

int player_value(const PlayerRecord& p) {
    return worth(p, WorthWeights{false, 50, 50});
}

int team_player_value(const TeamRecord& team, const PlayerRecord& p) {
    // The profile entries must be passed in the order of the struct, speed or power first;
    // swapping them would still compile and weigh the wrong skills.
    return worth(p, WorthWeights{true, team.manager_profile[PROFILE_SPEED_OR_POWER],
                                 team.manager_profile[PROFILE_DEFENCE_OR_HITTERS]});
}

} // namespace vellamore
