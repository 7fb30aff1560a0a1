// Statistics accessors over a player record: the counters, split by the hand of the opponent
// or added up, and the rates derived from them. Every screen, the engine, the computer manager
// and the value formulas read a player's statistics through these.
//
// Rates are integers per 1000 (an average of .300 is 300); ERA and the base-runner ratio are
// in hundredths (2.97 is 297). All arithmetic is integer.
//
// Split argument: SPLIT_VS_LEFT and SPLIT_VS_RIGHT read one element of a pair (against
// left-handed or right-handed opponents), SPLIT_TOTAL adds both. Any other value counts as
// SPLIT_TOTAL.
#pragma once

#include <cstdint>

#include "model/player.h"

namespace vellamore {

constexpr int SPLIT_VS_LEFT = 0;
constexpr int SPLIT_VS_RIGHT = 1;
constexpr int SPLIT_TOTAL = 2;

// Fielding slots of the fielding pairs: the primary position, the second one, or both.
constexpr int FIELDING_PRIMARY = 0;
constexpr int FIELDING_SECOND = 1;
constexpr int FIELDING_BOTH = 2;

// Share out of 256 of an unsplit counter that belongs to the vs-left side, by counter kind
// (0 hit by pitch; only kind 0 is used) and the batter's hand (0 left, 1 right, 2 switch).
inline constexpr std::uint8_t hbp_split_share[6][3] = {
    {57, 85, 85}, {52, 90, 85}, {46, 95, 85}, {44, 97, 85}, {39, 100, 85}, {43, 96, 85},
};

// One element of a pair, or both added (see the split argument above).
constexpr int pair_value(std::uint16_t vs_left, std::uint16_t vs_right, int split) {
    if (split == SPLIT_VS_LEFT) return vs_left;
    if (split == SPLIT_VS_RIGHT) return vs_right;
    return vs_left + vs_right;
}

// x per 1000 of y, rounded to nearest, in unsigned 32-bit arithmetic; 0 when y is 0.
int rate(int x, int y);

// The vs-left part of an unsplit count, by the share of the player's batting hand. A kind
// outside 0..5 gives 0; the unused bats code 3 counts as switch.
int split_share(int kind, int count, const PlayerRecord& player);

// ---- batting counters ----
int bat_at_bats(const PlayerRecord& player, int split);
int bat_hits(const PlayerRecord& player, int split);
int bat_doubles(const PlayerRecord& player, int split);
int bat_triples(const PlayerRecord& player, int split);
int bat_home_runs(const PlayerRecord& player, int split);
int bat_walks(const PlayerRecord& player, int split);
int bat_strikeouts(const PlayerRecord& player, int split);

// ---- pitching counters ----
int pit_batters_faced(const PlayerRecord& player, int split);
int pit_hits(const PlayerRecord& player, int split);
int pit_doubles(const PlayerRecord& player, int split);
int pit_triples(const PlayerRecord& player, int split);
int pit_walks(const PlayerRecord& player, int split);
int pit_strikeouts(const PlayerRecord& player, int split);
int pit_home_runs(const PlayerRecord& player, int split);

// ---- batting, derived ----
// Hits less extra-base hits, never below 0.
int bat_singles(const PlayerRecord& player, int split);
int bat_total_bases(const PlayerRecord& player, int split);
int bat_average(const PlayerRecord& player, int split);
int bat_slugging(const PlayerRecord& player, int split);
// The unsplit hit-by-pitch count is divided between the splits by hbp_split_share; a split's
// denominator is at-bats plus walks, the total's also counts the hit-by-pitches.
int bat_on_base(const PlayerRecord& player, int split);
int bat_production(const PlayerRecord& player, int split);
int bat_isolated_power(const PlayerRecord& player, int split);
int bat_runs_created(const PlayerRecord& player, int split);
int bat_runs_produced(const PlayerRecord& player, int split);
// At-bats and walks of the split plus the unsplit sacrifices and hit-by-pitches whole.
int bat_plate_appearances(const PlayerRecord& player, int split);
int bat_strikeout_average(const PlayerRecord& player, int split);
int bat_bases_and_walks(const PlayerRecord& player, int split);
// (slugging + on-base) x late-and-close x scoring-position ratings: the lineup builders'
// ranking of batters.
int bat_clutch_score(const PlayerRecord& player, int split);

// ---- batting, totals only ----
// The "_pct" shares divide without rounding, give the numerator x 1000 when the denominator is
// 0 and are capped at 1000.
int bat_balls_in_play(const PlayerRecord& player);
int bat_fly_balls(const PlayerRecord& player);
int bat_ground_ball_pct(const PlayerRecord& player);
int bat_fly_ball_pct(const PlayerRecord& player);
int bat_ground_ball_pull_pct(const PlayerRecord& player);
int bat_ground_ball_opposite_pct(const PlayerRecord& player);
int bat_fly_ball_pull_pct(const PlayerRecord& player);
int bat_fly_ball_opposite_pct(const PlayerRecord& player);
int bat_steal_pct(const PlayerRecord& player);
int bat_pinch_average(const PlayerRecord& player);

// ---- pitching, derived ----
// Batters faced less walks, never below 0.
int pit_at_bats(const PlayerRecord& player, int split);
int pit_singles(const PlayerRecord& player, int split);
int pit_total_bases(const PlayerRecord& player, int split);
int pit_opp_average(const PlayerRecord& player, int split);
int pit_opp_slugging(const PlayerRecord& player, int split);
int pit_opp_on_base(const PlayerRecord& player, int split);
int pit_opp_production(const PlayerRecord& player, int split);
int pit_walk_rate(const PlayerRecord& player, int split);
int pit_strikeout_rate(const PlayerRecord& player, int split);
int pit_plate_appearances(const PlayerRecord& player, int split);
int pit_balls_in_play(const PlayerRecord& player);
int pit_fly_balls(const PlayerRecord& player);
int pit_ground_ball_pct(const PlayerRecord& player);
int pit_fly_ball_pct(const PlayerRecord& player);
int pit_ground_ball_pull_pct(const PlayerRecord& player);
int pit_ground_ball_opposite_pct(const PlayerRecord& player);
int pit_fly_ball_pull_pct(const PlayerRecord& player);
int pit_fly_ball_opposite_pct(const PlayerRecord& player);

// ---- pitching, innings based ----
// Earned runs per nine innings in hundredths, at most 9999; 9999 for earned runs without an
// out recorded, 0 for neither.
int pit_era(const PlayerRecord& player);
// Hits plus walks allowed per nine innings in hundredths; 9999 for base-runners without an out
// recorded, 0 for neither.
int pit_ratio(const PlayerRecord& player);
// The earned runs that the ERA stands for over the innings pitched, at most 65535.
int pit_earned_runs_from_era(const PlayerRecord& player);
// Larger is better: strikeout rate and endurance up, ERA and opponents' on-base down. The
// bullpen logic sorts pitchers by it.
int pitcher_rank_key(const PlayerRecord& player, int split);
int pitcher_rank_key_no_endurance(const PlayerRecord& player, int split);

// ---- fielding ----
// (putouts + assists) per 1000 chances at the slot (FIELDING_PRIMARY, _SECOND or _BOTH).
int fld_fielding_pct(const PlayerRecord& player, int slot);
// Runners caught per 100 steal attempts against (catchers), truncated.
int fld_caught_stealing_pct(const PlayerRecord& player);
// A range figure by fielding kind 0..8 from the slot's plays per game; other kinds give 0.
int fielding_range_score(const PlayerRecord& player, int kind, int slot);

// ---- draw source ----
// 1 when the engine draws this player's events from his ratings, 0 when from his own counts:
// always from the ratings without own counts; with them, from the counts when the universe's
// rating/statistics option is set or the current game is an exhibition.
int draw_from_ratings(const PlayerRecord& player);

// ---- statistics view ----
// Advances stats_view_mode 0 -> 1 -> 2 -> 0; the career view (2) is offered only in the
// general-manager mode and is skipped otherwise.
void cycle_stats_view();

} // namespace vellamore
