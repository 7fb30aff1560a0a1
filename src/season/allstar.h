// Choosing the All-Star teams: one team per league built from the best players of all its
// cached teams, judged on the statistics of a chosen block (0 historical, 1 simulated, 2
// career), then managed by the computer and written as "teams35\allstar1.t35" (the home
// team) and "teams35\allstar2.t35" (the visitors). In odd years the first league's team is
// at home, in even years the second league's. The All-Star teams carry the codes 253 (first
// league) and 254 (second league).
//
// Each All-Star team has 25 places: slots 0..4 starting pitchers (endurance 5 and up), 5..9
// relief pitchers, 10..24 the fielders C, 1B, 2B, 3B, SS, LF, CF, RF and again C .. CF (one
// right fielder only). The selection makes one pass over the cached
// teams in slot order; a player takes the fitting place where his score beats the holder's
// by the most, and the holder is dropped.
#pragma once

#include <cstdint>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

constexpr int ALL_STAR_PLACES = 25;
constexpr int ALL_STAR_STARTERS_END = 5;  // slots 0..4
constexpr int ALL_STAR_RELIEVERS_END = 10; // slots 5..9
constexpr int ALL_STAR_SCORE_MIN = 109;
constexpr int ALL_STAR_SCORE_MAX = 9999;

// The statistics block the selection rests on (0, 1 or 2).
extern std::uint8_t all_star_basis;

// Builds, fills, manages and writes both All-Star teams on the block of the basis; the two
// records are held here and home_team / visiting_team point at them until
// free_all_star_teams. The current universe and the team cache must be loaded. False when a
// file could not be written (the records are held all the same).
bool build_all_star_teams(int basis);
// Releases the two records (home_team / visiting_team are cleared when they point at them).
void free_all_star_teams();

// Empty slot plan of an All-Star team in all five blocks.
void prepare_all_star_slots(TeamRecord& all_star);
void fill_all_star_team(int league, int basis, TeamRecord& all_star);
void select_all_stars(int basis, TeamRecord& all_star, const TeamRecord& team);
int all_star_slot_fits(const PlayerRecord& candidate, const PlayerRecord& holder, int slot);

int all_star_score(const PlayerRecord& player);
int all_star_hitter_score(const PlayerRecord& player);
int all_star_pitcher_score(const PlayerRecord& player);

// A fielder's defence figure at a position from his arm, range and fielding per 1000.
int position_defence_score(int position, int arm, int range, int fielding);
// The computer's plan of a team again: both lineups and orders, the staff, the DH lineups.
void rebuild_computer_plan(TeamRecord& team);
// The most decided games of any team of either league, as a byte.
std::uint8_t most_decided_games();

} // namespace vellamore
