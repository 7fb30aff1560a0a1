// Simulated season statistics: a believable previous-season line for a generated player.
//
// A generated player is a profile: his split words hold outcome rates per 100 plate
// appearances (and per 100 batters faced as a pitcher), his error words error rates per 1000
// chances, and his rating bytes hold his ratings. Before he can play in the minor leagues, be
// called up or replace a retired player he needs a season line: it is drawn from the profile,
// pulled into plausible limits, its ratings are recomputed from it and copied back into the
// profile, so that profile and line agree.
#pragma once

#include "model/player.h"

namespace vellamore {

// Plate appearances of a full season, and the games below which a player plays fewer.
constexpr int SIMULATED_SEASON_PLATE_APPEARANCES = 600;
constexpr int SIMULATED_FULL_SEASON_GAMES = 120;

// Draws the line from the profile. The line is normally a copy of the profile (its identity
// stays as it is); its statistics are overwritten: batting, pitching (cleared, with the pitch
// repertoire reset, for a position player), fielding at the primary position, the season year
// (the current universe's less one), and its ratings recomputed and balanced. The profile gets
// the line's ratings, pitch repertoire, availability and own-counts flag.
void make_simulated_stats(PlayerRecord& profile, PlayerRecord& line);

// A pitcher's saves, wins and losses over a season of `games`: saves from the ERA (hundredths)
// for pitchers of endurance below 4, at most four in five of his games; wins and losses over
// the other games from the ERA as spread by chance (`spread_era`) and his endurance.
struct PitchingDecisions {
    int saves = 0;
    int wins = 0;
    int losses = 0;
};
PitchingDecisions pitching_decisions(int era, int spread_era, int endurance, int games);

} // namespace vellamore
