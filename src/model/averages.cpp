/*
 * Derives batting, pitching and fielding figures from the raw counters of a player record, using
 * integer arithmetic throughout. Small accessors read a two-element counter through pair_value for
 * the requested split. Counts such as singles and total bases are built on them, and the rates are
 * built on those counts through rate, per_thousand or capped_share, which differ in rounding and
 * in how they treat a zero denominator. The record functions take their record as const and keep
 * no state. The last two functions instead consult the globals for the universe, the game and the
 * statistics view, and cycle_stats_view changes the last of these.
 */
#include "model/averages.h"

#include <algorithm>
#include <cstdint>

#include "engine/initgame.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// Bounds the kind index into hbp_split_share, so it must not exceed that table's first dimension.
constexpr int SHARE_KIND_COUNT = 6;
constexpr int BATS_SWITCH = 2;
// In hundredths of a run, so 99.99. It is both the ceiling of a computed ERA and the result for
// earned runs without any innings.
constexpr int ERA_CAP = 9999;
// Returned only when there are runners but no innings; a computed ratio is not held to it.
constexpr int RATIO_NO_OUTS = 9999;

// a - b, or 0 when the difference would not stay positive.
int minus_floor_zero(int a, int b) {
    return a > b ? a - b : 0;
}

// The "_pct" shares: numerator x 1000 over the denominator, truncated, the numerator x 1000
// alone when there is no denominator, never above 1000.
int capped_share(int numerator, int denominator) {
    // Without a denominator any positive numerator ends at the cap: 3 of 0 gives 3000, held to
    // 1000, while 0 of 0 stays 0.
    const long long scaled = static_cast<long long>(numerator) * 1000;
    const long long share = denominator == 0 ? scaled : scaled / denominator;
    return static_cast<int>(std::min<long long>(share, 1000));
}

// count x 1000 / denominator, truncated; 0 without a denominator.
int per_thousand(int count, int denominator) {
    if (denominator == 0) return 0;
    return static_cast<int>(static_cast<long long>(count) * 1000 / denominator);
}

// The batting hand as an index of hbp_split_share; bats code 3 is unused and taken as switch.
int bats_index(const PlayerRecord& player) {
    const int bats = player_bats(player);
    return bats > BATS_SWITCH ? BATS_SWITCH : bats;
}

// Innings pitched in tenths with the thirds digit made decimal: .1 adds 2, .2 adds 4.
long long innings_tenths(const PlayerRecord& player) {
    // The stored digit after the point counts outs, not tenths: 45.2 innings is stored as 452 and
    // becomes 456, close enough to 45.667 for division.
    const long long tenths = player.innings_pitched;
    const long long digit = tenths % 10;
    if (digit == 1) return tenths + 2;
    if (digit == 2) return tenths + 4;
    return tenths;
}

} // namespace

// x per thousand of y, rounded to nearest by adding half the divisor: 2 of 3 gives (2000 + 1) / 3
// = 667. The arithmetic is unsigned 32-bit, so a negative x turns into a huge count and an x above
// about 4.29 million wraps; callers must pass small, non-negative counts.
int rate(int x, int y) {
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    if (uy == 0) return 0;
    return static_cast<int>((1000u * ux + uy / 2) / uy);
}

// Takes share/256 of count, rounded to nearest. Whole blocks of 256 are multiplied exactly and
// only the remainder is rounded: count 10 with share 64 gives (640 + 128) / 256 = 3. An unknown
// kind yields 0 before the table is touched.
int split_share(int kind, int count, const PlayerRecord& player) {
    if (kind < 0 || kind >= SHARE_KIND_COUNT) return 0;
    const int share = hbp_split_share[kind][bats_index(player)];
    return (count / 256) * share + ((count % 256) * share + 128) / 256;
}

// ---- counters ----

int bat_at_bats(const PlayerRecord& p, int s) {
    // Each counter in this section hands both elements of its field and s to pair_value, so the
    // meaning of a split is decided there and not repeated here.
    return pair_value(p.at_bats[0], p.at_bats[1], s);
}
int bat_hits(const PlayerRecord& p, int s) {
    return pair_value(p.hits[0], p.hits[1], s);
}
int bat_doubles(const PlayerRecord& p, int s) {
    return pair_value(p.doubles[0], p.doubles[1], s);
}
int bat_triples(const PlayerRecord& p, int s) {
    return pair_value(p.triples[0], p.triples[1], s);
}
int bat_home_runs(const PlayerRecord& p, int s) {
    return pair_value(p.home_runs[0], p.home_runs[1], s);
}
int bat_walks(const PlayerRecord& p, int s) {
    return pair_value(p.walks[0], p.walks[1], s);
}
int bat_strikeouts(const PlayerRecord& p, int s) {
    return pair_value(p.strikeouts[0], p.strikeouts[1], s);
}

int pit_batters_faced(const PlayerRecord& p, int s) {
    return pair_value(p.faced[0], p.faced[1], s);
}
int pit_hits(const PlayerRecord& p, int s) {
    return pair_value(p.hits_allowed[0], p.hits_allowed[1], s);
}
int pit_doubles(const PlayerRecord& p, int s) {
    return pair_value(p.doubles_allowed[0], p.doubles_allowed[1], s);
}
int pit_triples(const PlayerRecord& p, int s) {
    return pair_value(p.triples_allowed[0], p.triples_allowed[1], s);
}
int pit_walks(const PlayerRecord& p, int s) {
    return pair_value(p.walks_allowed[0], p.walks_allowed[1], s);
}
int pit_strikeouts(const PlayerRecord& p, int s) {
    return pair_value(p.strikeouts_pitched[0], p.strikeouts_pitched[1], s);
}
int pit_home_runs(const PlayerRecord& p, int s) {
    return pair_value(p.home_runs_allowed[0], p.home_runs_allowed[1], s);
}

// ---- batting, derived ----

int bat_singles(const PlayerRecord& p, int s) {
    // Flooring after each subtraction keeps inconsistent counters from giving negative singles. 10
    // hits with 3 doubles, 1 triple and 2 home runs leave 7, 6, then 4.
    int singles = minus_floor_zero(bat_hits(p, s), bat_doubles(p, s));
    singles = minus_floor_zero(singles, bat_triples(p, s));
    return minus_floor_zero(singles, bat_home_runs(p, s));
}

int bat_total_bases(const PlayerRecord& p, int s) {
    // Hits already count one base for every hit, so only the extra bases are added: 10 hits with 3
    // doubles, 1 triple and 2 home runs make 10 + 3 + 2 + 6 = 21.
    return bat_hits(p, s) + bat_doubles(p, s) + 2 * bat_triples(p, s) + 3 * bat_home_runs(p, s);
}

int bat_average(const PlayerRecord& p, int s) {
    return rate(bat_hits(p, s), bat_at_bats(p, s));
}

int bat_slugging(const PlayerRecord& p, int s) {
    return rate(bat_total_bases(p, s), bat_at_bats(p, s));
}

int bat_on_base(const PlayerRecord& p, int s) {
    const int on_base = bat_hits(p, s) + bat_walks(p, s);
    const int chances = bat_at_bats(p, s) + bat_walks(p, s);
    const int hit_by_pitch = p.hit_by_pitch;
    if (s == SPLIT_VS_LEFT) return rate(on_base + split_share(0, hit_by_pitch, p), chances);
    // The record holds one hit-by-pitch count for both sides. The left side gets the rounded table
    // share and the right side the remainder, so the two parts add up to the full count.
    if (s == SPLIT_VS_RIGHT)
        return rate(on_base + hit_by_pitch - split_share(0, hit_by_pitch, p), chances);
    return rate(on_base + hit_by_pitch, chances + hit_by_pitch);
}

int bat_production(const PlayerRecord& p, int s) {
    return bat_on_base(p, s) + bat_slugging(p, s);
}

int bat_isolated_power(const PlayerRecord& p, int s) {
    // Subtracts two values already rounded, so the result can be one thousandth away from extra
    // bases divided directly by at-bats.
    return minus_floor_zero(bat_slugging(p, s), bat_average(p, s));
}

int bat_runs_created(const PlayerRecord& p, int s) {
    const int chances = bat_at_bats(p, s) + bat_walks(p, s);
    if (chances == 0) return 0;
    // Held in 64 bits so that the product with total bases cannot overflow before the division. 15
    // times on base, 21 total bases and 45 chances give 315 / 45 = 7.
    const long long on_base = bat_singles(p, s) + bat_doubles(p, s) + bat_triples(p, s) +
                              bat_home_runs(p, s) + bat_walks(p, s);
    return static_cast<int>(on_base * bat_total_bases(p, s) / chances);
}

int bat_runs_produced(const PlayerRecord& p, int s) {
    // A home run counts both as a run and as a run batted in, so it is taken out once. Only the
    // home runs follow the split; runs and runs batted in are whole-record counts.
    return p.runs + p.runs_batted_in - bat_home_runs(p, s);
}

int bat_plate_appearances(const PlayerRecord& p, int s) {
    // Sacrifices and hit-by-pitch have no split in the record and are added whole whichever s is
    // asked for.
    return bat_at_bats(p, s) + bat_walks(p, s) + p.sacrifice_flies + p.sacrifice_bunts +
           p.hit_by_pitch;
}

int bat_strikeout_average(const PlayerRecord& p, int s) {
    // Truncates where the batting average rounds: 2 of 3 is 666 here but 667 through rate.
    return per_thousand(bat_strikeouts(p, s), bat_at_bats(p, s));
}

int bat_bases_and_walks(const PlayerRecord& p, int s) {
    return bat_total_bases(p, s) + bat_walks(p, s);
}

int bat_clutch_score(const PlayerRecord& p, int s) {
    const long long rates = bat_slugging(p, s) + bat_on_base(p, s);
    // The 64-bit rates operand comes first so that both multiplications are done in 64 bits; a
    // zero in either rating makes the whole score 0.
    return static_cast<int>(rates * p.late_close * p.scoring_position);
}

// ---- batting, totals only ----

int bat_balls_in_play(const PlayerRecord& p) {
    // Home runs are not taken out, so they count as balls in play. Sacrifices are added because
    // at-bats do not include them.
    return minus_floor_zero(bat_at_bats(p, SPLIT_TOTAL), bat_strikeouts(p, SPLIT_TOTAL)) +
           p.sacrifice_flies + p.sacrifice_bunts;
}

int bat_fly_balls(const PlayerRecord& p) {
    // Everything in play that is not a ground ball counts as a fly ball, line drives and home runs
    // included.
    return minus_floor_zero(bat_balls_in_play(p), p.ground_balls);
}

int bat_ground_ball_pct(const PlayerRecord& p) {
    return capped_share(p.ground_balls, bat_balls_in_play(p));
}

int bat_fly_ball_pct(const PlayerRecord& p) {
    // Taken as the complement so that both shares always add up to 1000. A record with no balls in
    // play and no ground balls therefore shows 1000 here.
    return 1000 - bat_ground_ball_pct(p);
}

int bat_ground_ball_pull_pct(const PlayerRecord& p) {
    return capped_share(p.ground_balls_pulled, p.ground_balls);
}

int bat_ground_ball_opposite_pct(const PlayerRecord& p) {
    return capped_share(p.ground_balls_opposite, p.ground_balls);
}

int bat_fly_ball_pull_pct(const PlayerRecord& p) {
    return capped_share(p.fly_balls_pulled, bat_fly_balls(p));
}

int bat_fly_ball_opposite_pct(const PlayerRecord& p) {
    return capped_share(p.fly_balls_opposite, bat_fly_balls(p));
}

int bat_steal_pct(const PlayerRecord& p) {
    // In thousandths despite the name: 30 steals and 10 times caught give 750. Without attempts
    // the result is 0.
    return per_thousand(p.stolen_bases, p.stolen_bases + p.caught_stealing);
}

int bat_pinch_average(const PlayerRecord& p) {
    return per_thousand(p.pinch_hits, p.pinch_at_bats);
}

// ---- pitching, derived ----

int pit_at_bats(const PlayerRecord& p, int s) {
    // Only walks are removed from the batters faced; hit batters are counted separately and added
    // by the functions that need them.
    return minus_floor_zero(pit_batters_faced(p, s), pit_walks(p, s));
}

int pit_singles(const PlayerRecord& p, int s) {
    int singles = minus_floor_zero(pit_hits(p, s), pit_doubles(p, s));
    singles = minus_floor_zero(singles, pit_triples(p, s));
    return minus_floor_zero(singles, pit_home_runs(p, s));
}

int pit_total_bases(const PlayerRecord& p, int s) {
    return pit_hits(p, s) + pit_doubles(p, s) + 2 * pit_triples(p, s) + 3 * pit_home_runs(p, s);
}

int pit_opp_average(const PlayerRecord& p, int s) {
    return rate(pit_hits(p, s), pit_at_bats(p, s));
}

int pit_opp_slugging(const PlayerRecord& p, int s) {
    return rate(pit_total_bases(p, s), pit_at_bats(p, s));
}

int pit_opp_on_base(const PlayerRecord& p, int s) {
    const int on_base = pit_hits(p, s) + pit_walks(p, s);
    // This equals the batters faced unless walks exceed them, in which case the floored at-bats
    // leave the walks alone as chances.
    const int chances = pit_at_bats(p, s) + pit_walks(p, s);
    if (s == SPLIT_VS_LEFT || s == SPLIT_VS_RIGHT) return rate(on_base, chances);
    // Hit batters are a single count without a split, so they enter only the total, on both sides
    // of the division.
    return rate(on_base + p.hit_batters, chances + p.hit_batters);
}

int pit_opp_production(const PlayerRecord& p, int s) {
    return pit_opp_on_base(p, s) + pit_opp_slugging(p, s);
}

int pit_walk_rate(const PlayerRecord& p, int s) {
    return per_thousand(pit_walks(p, s), pit_batters_faced(p, s));
}

int pit_strikeout_rate(const PlayerRecord& p, int s) {
    return rate(pit_strikeouts(p, s), pit_batters_faced(p, s) + pit_walks(p, s));
}

int pit_plate_appearances(const PlayerRecord& p, int s) {
    return pit_at_bats(p, s) + pit_walks(p, s) + p.hit_batters;
}

int pit_balls_in_play(const PlayerRecord& p) {
    return minus_floor_zero(pit_at_bats(p, SPLIT_TOTAL), pit_strikeouts(p, SPLIT_TOTAL));
}

int pit_fly_balls(const PlayerRecord& p) {
    return minus_floor_zero(pit_balls_in_play(p), p.ground_balls_induced);
}

int pit_ground_ball_pct(const PlayerRecord& p) {
    return capped_share(p.ground_balls_induced, pit_balls_in_play(p));
}

int pit_fly_ball_pct(const PlayerRecord& p) {
    return 1000 - pit_ground_ball_pct(p);
}

int pit_ground_ball_pull_pct(const PlayerRecord& p) {
    return capped_share(p.ground_balls_induced_pulled, p.ground_balls_induced);
}

int pit_ground_ball_opposite_pct(const PlayerRecord& p) {
    return capped_share(p.ground_balls_induced_opposite, p.ground_balls_induced);
}

int pit_fly_ball_pull_pct(const PlayerRecord& p) {
    return capped_share(p.fly_balls_induced_pulled, pit_fly_balls(p));
}

int pit_fly_ball_opposite_pct(const PlayerRecord& p) {
    return capped_share(p.fly_balls_induced_opposite, pit_fly_balls(p));
}

// ---- pitching, innings based ----

int pit_era(const PlayerRecord& p) {
    // Innings in thousandths; a third is 333 or 667 of them.
    long long innings = static_cast<long long>(p.innings_pitched) * 100;
    // Stored tenths times 100 leave 100 or 200 for one or two outs, raised here to 333 and 667.
    // 100.1 innings go from 100100 to 100333. The first correction leaves a remainder of 333, so
    // the second test cannot fire as well.
    if (innings % 1000 == 100) innings += 233;
    if (innings % 1000 == 200) innings += 467;
    const long long earned = p.earned_runs;
    if (innings == 0) return earned > 0 ? ERA_CAP : 0;
    // The factor 900000 is nine innings times 1000 for the thousandths times 100 for an ERA in
    // hundredths. 40 earned runs in 100.1 innings give 359, that is 3.59.
    const long long era = (earned * 900000 + innings / 2) / innings;
    return static_cast<int>(std::min<long long>(era, ERA_CAP));
}

int pit_ratio(const PlayerRecord& p) {
    const long long tenths = innings_tenths(p);
    const long long runners = pit_hits(p, SPLIT_TOTAL) + pit_walks(p, SPLIT_TOTAL);
    if (tenths == 0) return runners > 0 ? RATIO_NO_OUTS : 0;
    // Runners per nine innings in hundredths, computed with one extra digit that the + 5 rounds
    // away. 120 runners in 100.1 innings give 10800000 / 1003 = 10767, then 1077, or 10.77.
    return static_cast<int>((runners * 90000 / tenths + 5) / 10);
}

int pit_earned_runs_from_era(const PlayerRecord& p) {
    // Reverses pit_era: hundredths times tenths carry a factor of 1000, removed after the division
    // by nine, each step rounding. An ERA of 359 over 1003 tenths gives 40009, then 40. Without
    // innings the result is 0 even when the ERA is at its cap, so the original runs cannot be
    // recovered there.
    const long long runs = ((pit_era(p) * innings_tenths(p) + 4) / 9 + 500) / 1000;
    return static_cast<int>(std::min<long long>(runs, 65535));
}

int pitcher_rank_key_no_endurance(const PlayerRecord& p, int s) {
    // A higher key means a better pitcher. ERA counts double, so one full run costs 200 points,
    // while strikeout and on-base rates count one point per thousandth. The large base keeps the
    // key positive even at the ERA cap, which takes off 19998.
    return 16767215 + pit_strikeout_rate(p, s) - 2 * pit_era(p) - pit_opp_on_base(p, s);
}

int pitcher_rank_key(const PlayerRecord& p, int s) {
    // One step of endurance weighs as much as 1.50 of ERA, since 300 points equal 150 hundredths
    // counted twice.
    return pitcher_rank_key_no_endurance(p, s) + 300 * p.endurance;
}

// ---- fielding ----

int fld_fielding_pct(const PlayerRecord& p, int slot) {
    const int plays =
        pair_value(p.putouts[0], p.putouts[1], slot) + pair_value(p.assists[0], p.assists[1], slot);
    // Here the selector given to pair_value is a position slot, not a pitching or batting side.
    // 295 plays and 5 errors give 983; without chances rate returns 0.
    return rate(plays, plays + pair_value(p.errors[0], p.errors[1], slot));
}

int fld_caught_stealing_pct(const PlayerRecord& p) {
    if (p.steal_attempts_against == 0) return 0;
    // Whole percent, truncated, unlike the thousandths used by most rates here.
    return p.runners_caught * 100 / p.steal_attempts_against;
}

int fielding_range_score(const PlayerRecord& p, int kind, int slot) {
    const int putouts = pair_value(p.putouts[0], p.putouts[1], slot);
    const int assists = pair_value(p.assists[0], p.assists[1], slot);
    const int errors = pair_value(p.errors[0], p.errors[1], slot);
    const int double_plays = pair_value(p.double_plays[0], p.double_plays[1], slot);
    // Games are kept for the whole record, so either slot is divided by the same number.
    const int games = p.games;
    // A fielder with more errors than credited plays has no range to show: the rate of a
    // negative count would otherwise wrap in the unsigned division.
    const auto per_game = [games](int plays) { return rate(std::max(plays, 0), games); };
    // The kind selects which plays count and the scale that follows. For kind 0, 10 assists, 900
    // putouts, 5 errors and 60 double plays make 975; over 150 games that is 6500 per thousand,
    // shown as 650. Kinds 3 to 5 use the same sum but half the scale, 325. Where a factor is
    // applied, it comes before the division so that truncation costs less.
    switch (kind) {
    case 0:
        return per_game(2 * assists + putouts - errors + double_plays) / 10;
    case 1:
        return per_game(2 * assists - errors) / 5;
    case 2:
        return per_game(2 * assists - errors) * 7 / 100;
    case 3:
    case 4:
    case 5:
        return per_game(2 * assists + putouts - errors + double_plays) / 20;
    case 6:
    case 8:
        return per_game(4 * assists + putouts - errors + 2 * double_plays) * 3 / 100;
    case 7:
        return per_game(4 * assists + putouts - errors + 2 * double_plays) / 20;
    default:
        return 0;
    }
}

// ---- draw source ----

int draw_from_ratings(const PlayerRecord& p) {
    // A rating mode of 0 settles the answer as 1 before any global is read. Otherwise either the
    // universe option or an exhibition game turns it to 0, and a null universe or game counts as
    // not set.
    if (p.rating_mode == 0) return 1;
    const bool option_set = current_universe != nullptr && current_universe->stats_option != 0;
    const bool exhibition = game_record != nullptr && game_record->kind == GAME_KIND_EXHIBITION;
    return option_set || exhibition ? 0 : 1;
}

// ---- statistics view ----

void cycle_stats_view() {
    // The career view is reachable only in general-manager mode; without a universe the cycle
    // alternates between historical and simulated. The final branch also returns any other value
    // to historical, including a career view left over after the mode is off.
    const bool gm_mode = current_universe != nullptr && current_universe->gm_mode != 0;
    if (stats_view_mode == PLAYER_BLOCK_HISTORICAL)
        stats_view_mode = PLAYER_BLOCK_SIMULATED;
    else if (stats_view_mode == PLAYER_BLOCK_SIMULATED && gm_mode)
        stats_view_mode = PLAYER_BLOCK_CAREER;
    else
        stats_view_mode = PLAYER_BLOCK_HISTORICAL;
}

} // namespace vellamore
