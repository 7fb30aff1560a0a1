// The plate-appearance outcome model and the league norms.
#include "engine/outcome.h"

#include <algorithm>

#include "generic/random.h"
#include "model/averages.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {

// Applied through oppose, and only to a pitcher whose shaping is plain. The home pitcher's 1020
// multiplies hits and walks by 0.98 and strikeouts by 1.02; the visiting pitcher's 980 does the
// opposite.
const std::array<int, 2> home_field_factors = {980, 1020};

// The entries are applied through oppose, so one above 1000 lowers hits and walks and raises
// strikeouts. A pitcher with streak rating 1 in April gets 1300: hits times 0.7, strikeouts times
// 1.3.
const std::array<std::array<int, 12>, 7> month_streak_factors = {{
    {1300, 700, 1200, 800, 1100, 950, 1000, 1050, 800, 1200, 750, 1300},     // April
    {1200, 850, 1100, 950, 1000, 1000, 1000, 1000, 900, 1100, 800, 1200},    // May
    {1100, 1100, 1050, 1050, 1000, 1000, 1000, 1000, 1000, 900, 900, 850},   // June
    {1000, 1400, 1000, 1200, 1000, 1050, 1000, 950, 1000, 800, 1000, 800},   // July
    {900, 1100, 950, 1050, 1000, 1000, 1000, 1000, 1100, 900, 1100, 850},    // August
    {750, 850, 900, 950, 950, 1000, 1000, 1000, 1100, 1100, 1200, 1100},     // September
    {650, 700, 700, 800, 900, 950, 1000, 1050, 1200, 1200, 1400, 1300},      // October
}};

// Each row climbs from below 1000 to above it and holds exactly 1000 at index 6. A batter rated 7
// and a pitcher rated 6 are therefore neutral, because the pitcher's lookup is mirrored.
const std::array<std::array<int, 12>, 5> situational_rating_factors = {{
    {800, 843, 902, 928, 959, 983, 1000, 1028, 1056, 1083, 1135, 1399},   // late and close
    {800, 844, 889, 927, 960, 988, 1000, 1012, 1024, 1048, 1060, 1072},   // scoring position
    {897, 925, 952, 967, 983, 992, 1000, 1008, 1016, 1034, 1055, 1075},   // day or night
    {823, 900, 921, 949, 962, 979, 1000, 1021, 1038, 1051, 1079, 1100},   // park surface
    {700, 750, 800, 850, 900, 950, 1000, 1050, 1100, 1150, 1200, 1250},   // home or away
}};

// [table][pitcher hand][batter hand][outcome 0..5], hand 0 left.
const std::array<std::array<std::array<std::array<int, 6>, 2>, 2>, 4> league_norm_factors = {{
    {{{{{935, 945, 1000, 950, 960, 860}, {930, 950, 1040, 1010, 1025, 860}}},
      {{{970, 970, 1020, 1055, 995, 910}, {970, 995, 1010, 1040, 995, 915}}}}},
    {{{{{1099, 1015, 667, 1150, 1196, 815}, {1233, 1071, 714, 1333, 1215, 754}}},
      {{{1095, 1027, 667, 1206, 1093, 797}, {1113, 1051, 667, 1076, 1037, 861}}}}},
    {{{{{1035, 975, 745, 900, 1136, 728}, {975, 823, 1015, 886, 1002, 1000}}},
      {{{955, 949, 885, 952, 908, 1100}, {995, 975, 1025, 919, 1235, 831}}}}},
    {{{{{1132, 1151, 667, 1222, 1291, 750}, {1205, 1000, 667, 1222, 1325, 838}}},
      {{{1041, 1027, 600, 1000, 988, 1000}, {1176, 1102, 667, 1038, 1198, 762}}}}},
}};

namespace {

// Rates of outcomes 0..6 while they are being shaped.
using Rates = std::array<std::uint32_t, RATED_OUTCOMES>;

// Adding 500 before the division rounds to the nearest whole rate: 37 by 1020 is 37740, which
// gives 38. The arithmetic is unsigned 32-bit, so the factor must not be negative and the product
// must stay below 2^32.
std::uint32_t times(std::uint32_t x, int factor) {
    return (x * static_cast<std::uint32_t>(factor) + 500u) / 1000u;
}

// Non-strikeouts times F, strikeouts times its complement: the factor favours the batter.
void favour(Rates& rates, int factor) {
    // A factor of 1100 gives hits and walks 1.1 times and strikeouts 0.9 times. The table entries
    // lie between 650 and 1400, so the complement stays positive; a new entry above 2000 would
    // turn into a huge unsigned number.
    for (int i = 0; i < RATED_OUTCOMES; ++i)
        rates[i] = times(rates[i], i == OUTCOME_STRIKEOUT ? 2000 - factor : factor);
}
// The reverse: non-strikeouts times the complement, strikeouts times F.
void oppose(Rates& rates, int factor) {
    for (int i = 0; i < RATED_OUTCOMES; ++i)
        rates[i] = times(rates[i], i == OUTCOME_STRIKEOUT ? factor : 2000 - factor);
}

// Ratings that index a table: anything outside 1..12 is taken as the nearest end.
int clamp_rating(int rating) {
    return std::clamp(rating, 1, 12);
}
int batter_factor(int table, int rating) {
    return situational_rating_factors[table][clamp_rating(rating) - 1];
}
// The index runs backwards so that a high rating yields a low factor, which favour then turns into
// fewer hits. Rating 12 in the late-and-close table reads entry 0, 800: hits times 0.8, strikeouts
// times 1.2.
int pitcher_factor(int table, int rating) {
    return situational_rating_factors[table][12 - clamp_rating(rating)];
}
int month_factor(int month, int streak) {
    return month_streak_factors[std::clamp(month, 0, 6)][clamp_rating(streak) - 1];
}

// Without a universe the option reads as 0, which rules out the count path, but a player with
// rating_mode 1 can still take the rating path.
int stats_option() {
    return current_universe != nullptr ? current_universe->stats_option : 0;
}
bool uses_head_to_head() {
    return current_universe != nullptr && current_universe->head_to_head == 1;
}

// The choice is made per player, so in one plate appearance the pitcher may be shaped by ratings
// while the batter gets plain treatment.
enum class Shaping { plain, ratings, counts };

// The rating path for a player who plays from own counts in a universe that shapes by
// ratings (or who was made by the simulated-statistics maker); the count path when both the
// universe and the player use situational counts; otherwise only the plain factors.
Shaping shaping_of(const PlayerRecord& player) {
    const int option = stats_option();
    // This test comes before the count test, so a player with rating_mode 1 who plays from his own
    // counts is shaped by ratings even when the universe option is 2.
    if (draw_from_ratings(player) == 0 && (option == 1 || player.rating_mode == 1))
        return Shaping::ratings;
    if (option == 2 && player.rating_mode == 2) return Shaping::counts;
    return Shaping::plain;
}

// Per-1000 rate of a count over a denominator, rounded; count x 1000 when there is none.
std::uint32_t per_thousand(int count, int total) {
    // Half the denominator is added so the quotient rounds: 27 over 600 is 27300 / 600, or 45. The
    // casts assume counts that are not negative; a negative one would become a very large rate.
    const auto c = static_cast<std::uint32_t>(count);
    const auto t = static_cast<std::uint32_t>(total);
    if (t == 0) return c * 1000u;
    return (c * 1000u + t / 2) / t;
}

// Keeps inconsistent records, such as more doubles than hits, from producing negative counts that
// would wrap when cast to unsigned.
int minus_floor_zero(int a, int b) {
    return a > b ? a - b : 0;
}

// ---- situational counts ----

// One player's counts of the 11 situations, already turned into the complement where the
// game stands in the other half of a split situation (away, other surface, night).
struct SituationCounts {
    std::array<int, PLAYER_SITUATIONS> count{};
    std::array<std::array<int, RATED_OUTCOMES>, PLAYER_SITUATIONS> events{};
    // The player's full-season denominator. Each situation's count is divided by it to find how
    // much weight the situation deserves.
    int total = 0;
    // Both minimums must stay at least 1, because apply_situation_counts divides by any count that
    // passes them.
    int minimum_before_home = 5; // least count for the situations below 8
    int minimum_from_home = 5;   // and from 8 on
};

// The situations the game stands in: its month (October's games are counted with
// September's, the last month the counters hold; index 6 is the late-and-close situation),
// late pressure, runners in scoring position, and the home, surface and day situations, whose
// counts are complemented when the game is in their other half.
bool situation_selected(int j, int month, bool late, bool scoring) {
    if (j == std::min(month, PLAYER_SITUATION_SEPTEMBER)) return true;
    if (j == PLAYER_SITUATION_LATE_CLOSE && late) return true;
    if (j == PLAYER_SITUATION_SCORING_POSITION && scoring) return true;
    return j >= PLAYER_SITUATION_HOME;
}

// Multiplies the rates by one factor per selected situation. Every ratio is taken against the
// untouched base, so an earlier situation does not distort the comparison made for a later one.
// Strikeouts need no reversal here, since each outcome has its own ratio.
void apply_situation_counts(Rates& rates, const Rates& base, const SituationCounts& sc,
                            const GameRecord& game) {
    const int month = season_month_index(game.day);
    const bool late = late_pressure(game);
    const bool scoring = scoring_position_pressure(game);
    for (int j = 0; j < PLAYER_SITUATIONS; ++j) {
        if (!situation_selected(j, month, late, scoring)) continue;
        const int t = sc.count[j];
        const int minimum = j < PLAYER_SITUATION_HOME ? sc.minimum_before_home : sc.minimum_from_home;
        // Thin samples are left out entirely. This also catches a count of 0, which the division
        // by t below could not take.
        if (t < minimum) continue;
        const std::int64_t share = rate(t, sc.total);
        // A month or pressure situation can move a rate by at most 10 percent, while the home,
        // surface and day situations can move it by up to 27 percent.
        const int low = j < PLAYER_SITUATION_HOME ? 900 : 730;
        const int high = j < PLAYER_SITUATION_HOME ? 1100 : 1270;
        for (int i = 0; i < RATED_OUTCOMES; ++i) {
            // Truncates to a whole per-mille rate: 30 events in 150 appearances give 200.
            const int situation_rate = sc.events[j][i] * 1000 / t;
            const int ratio = std::max(rate(situation_rate, static_cast<int>(base[i])), 1);
            // Only the situation's share of the deviation is applied. A ratio of 1250 with a share
            // of 250 gives 63000 / 1000 = 63, so y is 1063. The 64-bit share widens the product,
            // which a very large ratio could push past 32 bits.
            std::int64_t y = ((ratio - 1000) * share + 500) / 1000 + 1000;
            y = std::clamp<std::int64_t>(y, low, high);
            rates[i] = times(rates[i], static_cast<int>(y));
        }
    }
}

// Which split situations the game stands in the other half of: j = 8 when the player is
// away, 10 in a night game, 9 on surface 1.
bool complemented(int j, bool player_at_home, const GameRecord& game) {
    // The home test looks at the player's own side, so the pitcher and batter of one plate
    // appearance get opposite answers here, while the day and surface answers are the same for
    // both.
    if (j == PLAYER_SITUATION_HOME) return !player_at_home;
    if (j == PLAYER_SITUATION_DAY) return game.night_game != 0;
    if (j == PLAYER_SITUATION_SURFACE) return game.park_surface != 0;
    return false;
}

// Outcome events in the order of the rates: singles, doubles, triples, home runs, walks,
// strikeouts, home runs again (the deep fly out).
std::array<int, RATED_OUTCOMES> event_line(int hits, int doubles, int triples, int home_runs,
                                           int walks, int strikeouts) {
    // With 150 hits, 30 doubles, 5 triples and 20 home runs this leaves 95 singles. The floor is
    // applied at each step, so 10 hits with 12 doubles give 0.
    const int singles = minus_floor_zero(minus_floor_zero(minus_floor_zero(hits, doubles), triples),
                                         home_runs);
    return {singles, doubles, triples, home_runs, walks, strikeouts, home_runs};
}

// Uses batters faced as the denominator for both the season and the situations, so the stored half
// of a split can be subtracted from the season line to get the other half.
SituationCounts pitcher_situation_counts(const PlayerRecord& p, bool at_home, const GameRecord& game) {
    SituationCounts sc;
    sc.total = pit_batters_faced(p, SPLIT_TOTAL);
    const auto totals = event_line(pit_hits(p, SPLIT_TOTAL), pit_doubles(p, SPLIT_TOTAL),
                                   pit_triples(p, SPLIT_TOTAL), pit_home_runs(p, SPLIT_TOTAL),
                                   pit_walks(p, SPLIT_TOTAL), pit_strikeouts(p, SPLIT_TOTAL));
    for (int j = 0; j < PLAYER_SITUATIONS; ++j) {
        const auto stored = event_line(p.sit_hits_allowed[j], p.sit_doubles_allowed[j],
                                       p.sit_triples_allowed[j], p.sit_home_runs_allowed[j],
                                       p.sit_walks_allowed[j], p.sit_strikeouts_pitched[j]);
        const int count = p.sit_faced[j];
        const bool other_half = complemented(j, at_home, game);
        // With 600 batters faced and 280 of them at home, an away game uses 320. A stored count
        // above the total gives 0, which then falls below the minimum and is skipped.
        sc.count[j] = other_half ? minus_floor_zero(sc.total, count) : count;
        for (int i = 0; i < RATED_OUTCOMES; ++i)
            sc.events[j][i] = other_half ? minus_floor_zero(totals[i], stored[i]) : stored[i];
    }
    return sc;
}

// Works like pitcher_situation_counts but on the batting line, with a stricter minimum for the
// last three situations.
SituationCounts batter_situation_counts(const PlayerRecord& b, bool at_home, const GameRecord& game) {
    SituationCounts sc;
    sc.total = bat_plate_appearances(b, SPLIT_TOTAL);
    // Home, surface and day need 20 appearances for a batter; his month and pressure situations
    // keep the default of 5.
    sc.minimum_from_home = 20;
    const auto totals = event_line(bat_hits(b, SPLIT_TOTAL), bat_doubles(b, SPLIT_TOTAL),
                                   bat_triples(b, SPLIT_TOTAL), bat_home_runs(b, SPLIT_TOTAL),
                                   bat_walks(b, SPLIT_TOTAL), bat_strikeouts(b, SPLIT_TOTAL));
    for (int j = 0; j < PLAYER_SITUATIONS; ++j) {
        const auto stored = event_line(b.sit_hits[j], b.sit_doubles[j], b.sit_triples[j],
                                       b.sit_home_runs[j], b.sit_walks[j], b.sit_strikeouts[j]);
        // Appearances in a situation are at bats plus walks, the same sum
        // add_team_to_league_totals uses for batters.
        const int count = b.sit_at_bats[j] + b.sit_walks[j];
        const bool other_half = complemented(j, at_home, game);
        sc.count[j] = other_half ? minus_floor_zero(sc.total, count) : count;
        for (int i = 0; i < RATED_OUTCOMES; ++i)
            sc.events[j][i] = other_half ? minus_floor_zero(totals[i], stored[i]) : stored[i];
    }
    return sc;
}

// ---- pitcher ----

void shape_pitcher_by_ratings(Rates& rates, const PlayerRecord& p, bool at_home,
                              const GameRecord& game) {
    // A high rating helps at home and hurts by the same amount away. Rating 12 reads 700: at home
    // hits are times 0.7 and strikeouts times 1.3, on the road the two are exchanged. The later
    // factors multiply the result, with rounding after each step.
    const int home_away = pitcher_factor(SITUATIONAL_HOME_AWAY, player_pit_home_away(p));
    if (at_home)
        favour(rates, home_away);
    else
        oppose(rates, home_away);
    oppose(rates, month_factor(season_month_index(game.day), player_pit_streak(p)));
    const int day_night = pitcher_factor(SITUATIONAL_DAY_NIGHT, player_pit_day_night(p));
    if (game.night_game == 0)
        favour(rates, day_night);
    else
        oppose(rates, day_night);
    favour(rates, pitcher_factor(SITUATIONAL_LATE_CLOSE, player_pit_late_close(p)));
    favour(rates, pitcher_factor(SITUATIONAL_SCORING_POSITION, player_pit_scoring_position(p)));
    const int surface = pitcher_factor(SITUATIONAL_SURFACE, player_pit_turf_grass(p));
    if (game.park_surface == 0)
        favour(rates, surface);
    else
        oppose(rates, surface);
}

// The league whose norms the pitcher in the field is measured against: the home league
// while the visitors bat, the visiting league while the home side bats. Before the game's
// leagues are set they are found from its team codes the same way.
const LeagueRecord* fielding_league(const GameRecord& game) {
    // Only the low bit of side_at_bat counts: 0 means the visitors bat and the home side is in the
    // field.
    const bool home_fielding = (game.side_at_bat & 1) == 0;
    const LeagueRecord* league = home_fielding ? home_league : visiting_league;
    // The fallback below can still return null; pitcher_league_norm then answers 0.
    if (league != nullptr) return league;
    const std::uint8_t code = home_fielding ? game.home_code : game.visiting_code;
    return (code & SECOND_LEAGUE_BIT) ? second_league : first_league;
}

// ---- batter ----

// A pitcher's own batting line when he has no strikeouts against the hand: strikeouts,
// walks, doubles and triples made from his average, and the plate appearances they add.
void pitcher_batting_line(const PlayerRecord& b, int hand, std::array<int, RATED_OUTCOMES>& counts,
                          int& plate_appearances) {
    // For 60 at bats, 9 hits and an average of 150, this makes 33 strikeouts, 8 walks, 1 double
    // and 0 triples, and adds 42 to the plate appearances. Singles, home runs and the deep fly out
    // keep the values the caller put in.
    const int average = bat_average(b, hand);
    const int strikeouts = std::max((bat_at_bats(b, hand) * 550 - average * 3 / 2 + 500) / 1000, 0);
    const int walks = (average * 50 + 500) / 1000;
    const int doubles = (bat_hits(b, hand) * 125 + 500) / 1000;
    const int triples = (bat_hits(b, hand) * 25 + 500) / 1000;
    counts[OUTCOME_STRIKEOUT] = strikeouts;
    counts[OUTCOME_WALK] = walks;
    counts[OUTCOME_DOUBLE] = doubles;
    counts[OUTCOME_TRIPLE] = triples;
    plate_appearances += strikeouts + walks + doubles + triples;
}

// Pulls the batter's rates toward his record against this pitcher: from 0.5 to 1.5 times,
// by how far that record lies from his rate and how large a share of his plate appearances
// it covers. A record of 4 or fewer plate appearances counts for nothing.
void blend_head_to_head(Rates& rates, const HeadToHeadLineEntry& line, int plate_appearances) {
    // The caller must have raised zero rates first, since each rate here serves as the divisor of
    // a ratio.
    const int p = line.plate_appearances;
    if (p <= 4) return;
    // Singles are a plain subtraction and may come out negative in an inconsistent line; the floor
    // of 1 on line_rate below absorbs that.
    const int counts[6] = {line.hits - line.doubles - line.triples - line.home_runs,
                           line.doubles, line.triples, line.home_runs, line.walks,
                           line.strikeouts};
    const int share = rate(p, plate_appearances);
    // Stops before the deep fly out, which keeps the batter's own rate even though it is measured
    // with home runs.
    for (int i = 0; i < 6; ++i) {
        const int line_rate = counts[i] * 1000 / p;
        const int ratio = rate(std::max(line_rate, 1), static_cast<int>(rates[i]));
        // Dividing by 200 rather than 1000 gives the record five times its proportional weight. A
        // ratio of 2000 with a share of 100 gives w = 500, so twice the usual rate over a tenth of
        // his appearances already reaches the 1.5 limit.
        const int w = ((ratio - 1000) * share + 100) / 200;
        const int factor = w < -500 ? 500 : w > 500 ? 1500 : 1000 + w;
        rates[i] = times(rates[i], factor);
    }
}

void shape_batter_by_ratings(Rates& rates, const PlayerRecord& b, bool at_home,
                             const GameRecord& game) {
    const int day_night = batter_factor(SITUATIONAL_DAY_NIGHT, player_day_night(b));
    if (game.night_game == 0)
        favour(rates, day_night);
    else
        oppose(rates, day_night);
    // scoring_position_pressure is false whenever late_pressure is true, so at most one of these
    // two factors applies.
    if (late_pressure(game)) favour(rates, batter_factor(SITUATIONAL_LATE_CLOSE, b.late_close));
    if (scoring_position_pressure(game))
        favour(rates, batter_factor(SITUATIONAL_SCORING_POSITION, b.scoring_position));
    oppose(rates, month_factor(season_month_index(game.day), player_streak(b)));
    const int surface = batter_factor(SITUATIONAL_SURFACE, player_turf_grass(b));
    if (game.park_surface == 0)
        favour(rates, surface);
    else
        oppose(rates, surface);
    const int home_away = batter_factor(SITUATIONAL_HOME_AWAY, player_home_away(b));
    if (at_home)
        favour(rates, home_away);
    else
        oppose(rates, home_away);
}

// ---- league totals ----

LeagueTotals totals{};

// The seventh entry is the denominator, plate appearances or batters faced, so both kinds of line
// must be passed in the same order.
void add_line(std::array<std::int32_t, 7>& into, const std::array<int, 7>& line) {
    for (int k = 0; k < 7; ++k) into[k] += line[k];
}

// Extra-base hits above the hits leave no singles to count: such a batting split keeps its
// hits as singles and loses its extra-base hits. A pitcher's allowed line is read as it is.
void repair_batting_lines(PlayerRecord& p) {
    // A split with 5 hits, 4 doubles and 2 triples becomes 5 singles. Equality is left alone,
    // because it simply means no singles. The change is made in the record itself, and repeating
    // it alters nothing.
    for (int k = 0; k < 2; ++k) {
        if (p.hits[k] < p.doubles[k] + p.triples[k] + p.home_runs[k]) {
            p.doubles[k] = 0;
            p.triples[k] = 0;
            p.home_runs[k] = 0;
        }
    }
}

} // namespace

// ---- game state ----

int season_month_index(unsigned day) {
    // The limits mix below and up-to tests, so edge days need care: day 30 is already 1, day 60 is
    // still 1, day 122 is 4 and day 183 is 6.
    if (day < 30) return 0;
    if (day <= 60) return 1;
    if (day <= 90) return 2;
    if (day < 122) return 3;
    if (day < 153) return 4;
    if (day <= 182) return 5;
    return 6;
}

bool late_pressure(const GameRecord& game) {
    if (game.inning < 7) return false;
    const int batting = game.side_at_bat & 1;
    // Negative when the batting side trails. A tie counts as close, but any lead for the batting
    // side rules out late pressure.
    const int lead = game.runs[batting] - game.runs[1 - batting];
    const int bases = game.bases & 7;
    // These four values are the ones with at least two of the three base bits set.
    const bool two_on_with_third = bases == 3 || bases == 5 || bases == 6 || bases == 7;
    const bool close = (lead >= -3 && lead <= 0) || (lead == -4 && two_on_with_third);
    return close || (lead == -3 && bases != 0) ||
           (lead == -4 && (bases & (GAME_BASE_FIRST | GAME_BASE_SECOND)) != 0);
}

bool scoring_position_pressure(const GameRecord& game) {
    return !late_pressure(game) && (game.bases & (GAME_BASE_SECOND | GAME_BASE_THIRD)) != 0;
}

// Hands are reduced to their low bit and an outcome outside 0..7 gives 0, which
// pitcher_outcome_rates takes to mean that there is no norm to divide by.
int pitcher_league_norm(const LeagueRecord& league, int pitcher_throws, int outcome,
                        int batter_side) {
    if (outcome < 0 || outcome >= OUTCOMES) return 0;
    return league.norms[pitcher_throws & 1][batter_side & 1][outcome];
}

// The argument order differs from the overload above, which takes the throwing hand before the
// outcome. All are plain ints, so exchanged arguments compile without complaint.
int pitcher_league_norm(int outcome, int batter_side, int pitcher_throws) {
    if (game_record == nullptr) return 0;
    const LeagueRecord* league = fielding_league(*game_record);
    if (league == nullptr) return 0;
    return pitcher_league_norm(*league, pitcher_throws, outcome, batter_side);
}

// ---- the model ----

void pitcher_outcome_rates(const PlayerRecord& p, int fielding_side, int batter_side) {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    const int f = fielding_side & 1;
    const int s = batter_side & 1;
    const int faced = pit_batters_faced(p, s);
    // The value 2000 doubles every rate of the batter, and this exit bypasses both shaping and the
    // league norm.
    if (faced == 0) {
        for (int i = 0; i < RATED_OUTCOMES; ++i) game.pitcher_rates[f][s][i] = PITCHER_RATE_UNKNOWN;
        return;
    }

    const auto counts = event_line(pit_hits(p, s), pit_doubles(p, s), pit_triples(p, s),
                                   pit_home_runs(p, s), pit_walks(p, s), pit_strikeouts(p, s));
    Rates raw{};
    for (int i = 0; i < RATED_OUTCOMES; ++i) raw[i] = per_thousand(counts[i], faced);

    // The raw rates are kept apart because the count path compares each situation with them while
    // the working copy changes.
    Rates rates = raw;
    const bool at_home = f == 1;
    switch (shaping_of(p)) {
    case Shaping::plain:
        oppose(rates, home_field_factors[f]);
        break;
    case Shaping::ratings:
        shape_pitcher_by_ratings(rates, p, at_home, game);
        break;
    case Shaping::counts:
        apply_situation_counts(rates, raw, pitcher_situation_counts(p, at_home, game), game);
        break;
    }

    const int throws = player_throws(p);
    for (int i = 0; i < RATED_OUTCOMES; ++i) {
        const auto norm = static_cast<std::uint32_t>(pitcher_league_norm(i, s, throws));
        // The rate is per 1000 and the norm per 10000, so multiplying by 10000 leaves a per-mille
        // ratio: a rate of 160 against a norm of 1600 gives 1000, an average pitcher.
        const std::uint32_t v = norm == 0 ? rates[i] * 10000u : (rates[i] * 10000u + norm / 2) / norm;
        // The floor keeps an outcome the pitcher has not allowed possible, and the cap lets the
        // value fit the 16-bit rate block.
        const std::uint32_t stored = std::clamp<std::uint32_t>(v, PITCHER_RATE_FLOOR, 65535u);
        game.pitcher_rates[f][s][i] = static_cast<std::uint16_t>(stored);
    }
}

// Changes the stored block in place, so a second call without a refill adds the fatigue twice.
// pitcher_outcome_rates has to run first for the side about to be read, as
// plate_appearance_outcome does.
void apply_pitcher_fatigue() {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    const int f = 1 - (game.side_at_bat & 1);
    // Integer division ignores the first two pitches over the allowance. With 106 pitches against
    // an allowance of 85, x is 7: singles and walks gain 7, doubles 3 and triples 1.
    const int x = (game.pitches_thrown[f] - game.allowance[f]) / 3;
    if (x <= 0) return;
    const int more[RATED_OUTCOMES] = {x, x / 2, x / 4, x / 2, x, 0, x / 2};
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < RATED_OUTCOMES; ++i) {
            const int value = game.pitcher_rates[f][s][i];
            int changed;
            if (i == OUTCOME_STRIKEOUT)
                changed = x >= value ? 1 : value - x;
            else
                changed = std::min(value + more[i], 65535);
            game.pitcher_rates[f][s][i] = static_cast<std::uint16_t>(changed);
        }
    }
}

// Reads the pitcher's rate block, so that must already be filled and tired for this batter's side.
// With no game the thresholds stay at 0.
void batter_outcome_rates(const PlayerRecord& b, const PlayerRecord& pitcher,
                          OutcomeThresholds& cumulative) {
    cumulative.fill(0);
    if (game_record == nullptr) return;
    const GameRecord& game = *game_record;
    const int batting = game.side_at_bat & 1;
    const int f = 1 - batting;
    const int h = player_throws(pitcher);
    // The pitcher's hand selects the batter's statistics split, whereas the side the batter takes
    // selects the pitcher's rates; the two indexes must not be exchanged.
    const int s = batting_side_against(b, static_cast<std::uint8_t>(h));

    int d = bat_plate_appearances(b, h);
    auto counts = event_line(bat_hits(b, h), bat_doubles(b, h), bat_triples(b, h),
                             bat_home_runs(b, h), bat_walks(b, h), bat_strikeouts(b, h));
    if (player_is_pitcher(b) && bat_strikeouts(b, h) == 0) pitcher_batting_line(b, h, counts, d);

    Rates rates{};
    for (int i = 0; i < RATED_OUTCOMES; ++i) {
        rates[i] = per_thousand(counts[i], d);
        // Gives every outcome a small chance and guarantees the nonzero divisors that the
        // head-to-head and situation ratios need.
        if (rates[i] == 0) rates[i] = i == OUTCOME_STRIKEOUT ? 10 : 1;
    }

    const int place = game.batting_place[batting];
    if (uses_head_to_head() && place < GAME_BATTING_PLACES)
        blend_head_to_head(rates, game.head_to_head[batting][place], d);

    const bool at_home = batting == 1;
    // A plain batter gets no home factor of his own; home field reaches him through a plain
    // pitcher's rates.
    switch (shaping_of(b)) {
    case Shaping::plain:
        break;
    case Shaping::ratings:
        shape_batter_by_ratings(rates, b, at_home, game);
        break;
    case Shaping::counts: {
        // The copy is necessary: passing rates as its own base would make each comparison use
        // values already altered.
        const Rates base = rates;
        apply_situation_counts(rates, base, batter_situation_counts(b, at_home, game), game);
        break;
    }
    }

    int sum = 0;
    for (int i = 0; i < RATED_OUTCOMES; ++i) {
        // A batter rate of 45 against a pitcher value of 1200 adds 54. The sum is not capped, and
        // once it reaches 999 no draw is left for another out.
        sum += static_cast<int>(times(rates[i], game.pitcher_rates[f][s][i]));
        cumulative[i] = sum;
    }
}

int plate_appearance_outcome(const PlayerRecord& batter, const PlayerRecord& pitcher) {
    // Drawn before the game check, so a call without a game still takes a draw from the random
    // sequence.
    const int r = random_below(1000);
    if (game_record == nullptr) return OUTCOME_OTHER_OUT;
    const int h = player_throws(pitcher);
    const int s = batting_side_against(batter, static_cast<std::uint8_t>(h));
    const int f = 1 - (game_record->side_at_bat & 1);
    // The order matters: fill the rates for this side, add fatigue to them, then combine them with
    // the batter's.
    pitcher_outcome_rates(pitcher, f, s);
    apply_pitcher_fatigue();
    OutcomeThresholds cumulative{};
    batter_outcome_rates(batter, pitcher, cumulative);
    for (int i = 0; i < RATED_OUTCOMES; ++i)
        if (cumulative[i] >= r) return i;
    return OUTCOME_OTHER_OUT;
}

// ---- league norms ----

void clear_league_totals() {
    // Must run before a league's teams are added, since the accumulators are shared and would
    // otherwise still hold the previous sums.
    totals = LeagueTotals{};
}

// Fills each cell from two directions, pitchers' allowed lines and batters' own lines, so a
// pitcher contributes once for his pitching and again for his batting.
void add_team_to_league_totals(TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        PlayerRecord& p = team.players[PLAYER_BLOCK_PLAYING][slot];
        if (!player_present(p) || player_is_placeholder(p)) continue;
        repair_batting_lines(p);
        if (player_is_pitcher(p)) {
            const int throws = player_throws(p);
            for (int j = 0; j < 2; ++j) {
                add_line(totals[throws][j],
                         {pit_singles(p, j), pit_doubles(p, j), pit_triples(p, j),
                          pit_home_runs(p, j), pit_walks(p, j), pit_strikeouts(p, j),
                          pit_batters_faced(p, j)});
            }
        }
        for (int j = 0; j < 2; ++j) {
            // A batter who changes sides is counted under the side he takes against this pitcher
            // hand, so his two splits can land in different batter columns.
            const int side = batting_side_against(p, static_cast<std::uint8_t>(j));
            add_line(totals[j][side],
                     {bat_singles(p, j), bat_doubles(p, j), bat_triples(p, j), bat_home_runs(p, j),
                      bat_walks(p, j), bat_strikeouts(p, j), bat_at_bats(p, j) + bat_walks(p, j)});
        }
    }
}

// Expects the totals of the whole league to be complete; it reads them without clearing them.
void store_league_norms(LeagueRecord& league) {
    const bool gm = current_universe != nullptr && is_gm_universe(*current_universe) != 0;
    const bool option_2 = stats_option() == 2;
    const int table = gm ? (option_2 ? NORM_FACTORS_GM_OPTION_2 : NORM_FACTORS_GM)
                         : (option_2 ? NORM_FACTORS_PLAIN_OPTION_2 : NORM_FACTORS_PLAIN);
    for (int ph = 0; ph < 2; ++ph) {
        for (int bh = 0; bh < 2; ++bh) {
            const auto& sums = totals[ph][bh];
            // A negative sum would become enormous when cast to unsigned, so it is taken as 0.
            const auto plate_appearances = static_cast<std::uint64_t>(std::max(sums[6], 0));
            for (int k = 0; k < 6; ++k) {
                const auto factor =
                    static_cast<std::uint64_t>(league_norm_factors[table][ph][bh][k]) * 10000u;
                // The quotient is rounded before it meets the count. With 1600 singles in 10000
                // appearances and a factor of 970, q is 970 and the norm 1552. An empty cell
                // avoids the division and, with zero counts, stores norms of 0.
                const std::uint64_t q = plate_appearances == 0
                                            ? factor
                                            : (factor + plate_appearances / 2) / plate_appearances;
                const std::uint64_t norm =
                    (static_cast<std::uint64_t>(std::max(sums[k], 0)) * q + 500) / 1000;
                league.norms[ph][bh][k] = static_cast<std::uint16_t>(std::min<std::uint64_t>(norm, 65535));
            }
            // Matches event_line, where the deep fly out repeats the home-run count, so rate and
            // norm describe the same events.
            league.norms[ph][bh][6] = league.norms[ph][bh][3];
            league.norms[ph][bh][7] = 10000;
        }
    }
}

// Returns the live accumulators, not a snapshot: later additions or a clear show through the
// reference.
const LeagueTotals& league_totals() {
    return totals;
}

} // namespace vellamore
