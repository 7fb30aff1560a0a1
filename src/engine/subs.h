// The managers' substitutions during a simulated game, for both teams: moving to the next
// batter and sending up a pinch hitter (for the pitcher's place also deciding whether the
// pitcher bats after all), and putting better fielders in when protecting a late lead.
// next_batter runs at the start of every plate appearance, late_defensive_changes at the start
// of every half-inning.
//
// Everything works on the game being played: game_record, batting_team / fielding_team,
// current_batter and the pinch-hitter state of engine/playstate.h. All player records read
// here are the playing-block (block 4) records. Slots above 39 mean none and are never looked
// up.
#pragma once

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// Advances the batting side's place (255 -> 0, after the ninth back to 0), points
// current_batter at its man and, from the sixth inning on, may send up a pinch hitter: then
// pinch_hitter_up / pinch_hitter_slot name him and current_batter is his record, while the
// lineup already holds the man who takes the place afterwards.
void next_batter();

// On-base plus slugging against the pitcher hand, the slugging counted twice with a runner on.
int pinch_score(const PlayerRecord& player, int pitcher_hand);

// The bench player who could take the position: not yet in the game, healthy (injury byte 0),
// able to play it (position_fit not 2), with the best on-base plus slugging over both splits
// (the first of equals); 255 when none. For the pitcher (0): 1 when a reliever is available,
// else 255.
int best_bench_fielder(const TeamRecord& team, int position, int side);

// From the eighth inning on, when the fielding side leads but not safely: better fielders from
// the bench replace weaker ones at positions 1..8 unless they hit much worse.
void late_defensive_changes();

// The player's fielding percentage at the position: at his own position in full, at a second
// position he covers halved, 0 where he cannot play.
int defensive_value(const PlayerRecord& player, int position);

} // namespace vellamore
