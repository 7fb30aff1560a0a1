// Batted balls, fielders and errors.
//
// Once the outcome of a plate appearance is drawn, this module decides where the ball went: on
// the ground or in the air, to which side of the field, how deep, and which fielder handled it.
// The handler's range and arm can then turn a hit into an out or an out into a hit, and he is
// tested for an error. It also books the fielding credits: putouts, assists, errors and double
// plays, and the batted-ball tallies of the batter and the pitcher.
//
// The half-inning loop calls, in this order: place_batted_ball, defensive_adjustment,
// hit_through_infield, then (after the injury tests) fielding_error. The runner module then
// applies the result to the bases; the events before the pitch use the error test and the
// credits for throws on the bases.
//
// Everything works on the game being played: game_record, fielding_team and batting_team, and
// the per-play state of engine/playstate.h (play_batter, play_pitcher, play_fielder,
// play_receiver, play_error, the batted ball). Positions are the fielding codes 0 P, 1 C,
// 2 1B, 3 2B, 4 3B, 5 SS, 6 LF, 7 CF, 8 RF (9 DH); 255 means none. A position or slot that
// names nobody is never looked up: credits to nobody are dropped, and a missing fielder has no
// arm, no range and commits no error. Byte counters stop at 255 instead of wrapping.
//
// Range and arm come from the fielder's historical record (block 0); the fielding percentage
// and the chances of the error test from his playing record (block 4).
#pragma once

#include <cstdint>

#include "model/player.h"

namespace vellamore {

// Penalty units for playing a fielded position (columns C, 1B, 2B, 3B, SS, LF, CF, RF) with a
// given position code as the row (rows C, 1B, 2B, 3B, SS, LF, CF, RF, DH):
// position_penalty_table[row - 1][position - 1].
inline constexpr std::uint8_t position_penalty_table[9][8] = {
    {0, 3, 6, 7, 5, 5, 6, 5}, // C
    {4, 0, 2, 3, 3, 4, 5, 4}, // 1B
    {6, 3, 0, 2, 3, 4, 5, 4}, // 2B
    {6, 3, 2, 0, 2, 4, 5, 4}, // 3B
    {5, 3, 3, 2, 0, 4, 5, 4}, // SS
    {7, 4, 5, 5, 5, 0, 2, 2}, // LF
    {7, 4, 5, 5, 5, 1, 0, 1}, // CF
    {7, 4, 5, 5, 5, 2, 2, 0}, // RF
    {8, 6, 6, 6, 6, 6, 6, 6}, // DH
};

// The table row of a position code: 1..9 themselves, 10 (OF) the left fielder's row 6, 11 (IF)
// the shortstop's row 5, 12 (OF/IF) the second baseman's row 3; 0 for a code without a row of
// its own (0 P, 13 C/OF, 14 C/IF, 15 C/FB and anything else).
int penalty_row(int code);

// The table value of playing `position` (1..8) with the position code `code`. A code without a
// row takes its best covered row: C/OF the better of the catcher's and the left fielder's
// rows, C/IF of the catcher's and the shortstop's, C/FB of the catcher's and the first
// baseman's; a pitcher (or an unknown code) the designated hitter's row. 0 for a position
// outside 1..8 (the pitcher's mound and the DH are never penalised).
int penalty_table_value(int code, int position);

// Penalty units of the player at a position: when he is out of position there (position_fit
// 2), the smaller table value of his primary and his second position's rows; otherwise 0.
int position_penalty(const PlayerRecord& player, int position);

// The fielding percentage per 1000 of a player out of position: the larger of his primary
// position's percentage less 50 per penalty unit of that row and his second position's less
// 50 per unit of its row, never below 0.
int out_of_position_fielding_pct(const PlayerRecord& player, int position);
// The same for the fielding side's player at the position (playing record); 0 when nobody
// plays there.
int out_of_position_fielding_pct(int position);

// Slot of the fielding side's player at a position: the current pitcher for 0, otherwise the
// player of the first batting place with that position; 255 when there is none.
int fielder_at_position(int position);

// The arm of the fielding side's player at the position (the current pitcher for 0) less his
// position penalty there; signed. 0 when nobody plays there.
int fielder_arm(int position);

// Where the ball went, for an outcome 0..7. Sets play_fielder, batted_ball_on_ground,
// batted_ball_depth, batted_ball_direction and play_infield_hit, and counts the batter's and
// the pitcher's ground balls and pulled or opposite-field balls. A walk or strikeout leaves the
// handler at the pitcher with no tallies and no draws. Returns the direction (0 left side,
// 1 middle, 2 right side).
int place_batted_ball(int outcome);

// The handler's range and arm may turn a single, double or triple into another out (7), or a
// fly out or other out into a single, double or triple. Home runs, walks and strikeouts stay.
// Fielder, direction and depth stay as placed. Returns the outcome.
int defensive_adjustment(int outcome);

// A hit (0..3) handled by the first or second baseman, third baseman or shortstop goes through
// to the outfielder behind him (play_fielder = direction + 6); the pitcher and catcher keep
// theirs. Returns the outcome unchanged.
int hit_through_infield(int outcome);

// Tests play_fielder for an error: 1 (booked: play_error, his errors, the side's and the
// half-inning's errors) or 0. Never an error when there is no handler.
int fielding_error();

// Putout to the fielding side's player at play_receiver, and an assist to the player at
// play_fielder when he is another man. Position 0 is the current pitcher.
void credit_putout_assist();

// A double play each to the players at the three positions in this order (the same man may be
// credited twice), and the fielding side's double plays + 1.
void credit_double_play(int handler, int receiver, int third);

} // namespace vellamore
