// Player values: one integer worth of a player, from a rating-form record (the general-manager
// mode's norm-scaled rates, 100 = league norm), from a season's statistics, from counting
// totals, and from per-split rates compared with the league norms. The awards, the
// Hall-of-Fame test, the computer's call-ups and minor-league decisions and the player picker
// rank players by these numbers.
//
// Integer arithmetic with truncating division throughout; every term is computed with its own
// divisions and the terms are added in order. The team variants weight their terms by the
// asking team's manager profile (speed or power, defence or hitters, endurance or ERA; 50 is
// neutral).
#pragma once

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// ---- rating-form records ----
int batter_rating_value(const PlayerRecord& player);
int pitcher_rating_value(const PlayerRecord& player);
// The batter formula for a position player, the pitcher formula for a pitcher.
int rating_value(const PlayerRecord& player);
// The same, weighted by the team's manager profile.
int team_rating_value(const TeamRecord& team, const PlayerRecord& player);

// ---- statistics records ----
int batter_season_value(const PlayerRecord& player);
// 0 for a position player; may be negative for a pitcher.
int pitcher_season_value(const PlayerRecord& player);
int season_value(const PlayerRecord& player);
// Career or season counting totals (the Hall-of-Fame test).
int counting_stats_value(const PlayerRecord& player);
// Per-split rates against the league norms, weighted by the team's manager profile.
int team_stats_value(const TeamRecord& team, const PlayerRecord& player);
int statistics_value(const PlayerRecord& player);

// The league norm per 1000 plate appearances of a statistic (0 singles, 1 doubles, 2 triples,
// 3 home runs, 4 walks, 5 strikeouts, 6 deep fly outs, 7 the scale), averaged over the norm
// tables of both leagues of the current universe. A hand of 2 (or above) averages over both
// hands. 0 without a universe or for a statistic outside 0..7.
int league_norm(int batter_hand, int pitcher_hand, int stat);

} // namespace vellamore
