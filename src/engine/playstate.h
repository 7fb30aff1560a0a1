// State the engine's operations share while a game is simulated.
//
// Per-play state lives for one plate appearance: the half-inning loop calls reset_play_state()
// at the start of every plate appearance (before the next batter is chosen), so nothing of a
// previous play - an injury, an intentional walk, an error, a handler - leaks into the next.
// The half-inning's play count (plays_this_half, engine/playlog.h) lives for one half-inning,
// and the engine pointers for the whole game: they are set by the change of sides at the start
// of each half-inning and by the next-batter and pitcher-change operations.
//
// Positions are the fielding codes 0 P .. 8 RF (9 DH); slots 0..39; 255 means none.
#pragma once

#include <cstdint>

#include "engine/playlog.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

constexpr std::uint8_t PLAY_NONE = 255;       // no slot, no fielder, no play code yet
constexpr std::uint8_t PLAY_CODE_NONE = 255;  // play_code before the play set one

// ---- per-play state (reset at the start of every plate appearance) ----

// The batter's and the pitcher's slots of this plate appearance. (The names play_batter_slot
// and play_pitcher_slot belong to the log-entry accessors of engine/playlog.h, so the per-play
// values are play_batter and play_pitcher.)
// Slot of the batter (the pinch hitter while one bats), batting side.
extern std::uint8_t play_batter;
// Slot of the fielding side's current pitcher.
extern std::uint8_t play_pitcher;
// Position code of the fielder who handles the ball (255 none).
extern std::uint8_t play_fielder;
// Position code of the fielder who takes the throw for a putout (255 none).
extern std::uint8_t play_receiver;
// 1 when the play had an error.
extern std::uint8_t play_error;
// 1 once a player was hurt in this plate appearance; a second injury is not drawn.
extern std::uint8_t injury_this_play;
// Runs scored on the play.
extern int runs_on_this_play;
// Play code (0..82) and advance word for the scoring-play log. play_code is 255 until the
// play sets one; only bits 0-11 of the advance word are used.
extern std::uint8_t play_code;
extern std::uint32_t play_advance;
// 1 while a pinch hitter bats in this plate appearance, and his slot (255 none).
extern std::uint8_t pinch_hitter_up;
extern std::uint8_t pinch_hitter_slot;
// 1 when the defence walks the batter intentionally in this plate appearance (the walk is then
// logged with its own code).
extern std::uint8_t play_intentional_walk;

// Where the batted ball went (set when the ball is placed).
extern std::uint8_t batted_ball_on_ground; // 1 ground ball, 0 in the air
extern std::uint8_t batted_ball_direction; // 0 left side, 1 middle, 2 right side
extern std::uint8_t batted_ball_depth;     // in the air: 0 infield pop-up, 1 line/shallow, 2 deep
extern std::uint8_t play_infield_hit;      // 1 when a single stays in the infield

// ---- engine pointers (the game being simulated) ----

// The team records of the side at bat and the side in the field; set by set_batting_sides.
extern TeamRecord* batting_team;
extern TeamRecord* fielding_team;
// The playing-block records (block 4) of the man at the plate (the pinch hitter while one
// bats) and of the fielding side's current pitcher.
extern PlayerRecord* current_batter;
extern PlayerRecord* current_pitcher;

// Resets every per-play value above to its start-of-plate-appearance value: slots, fielders and
// the play code to 255; flags, runs and the advance word to 0; the batted ball to direction 1
// (middle), depth 0, not on the ground, no infield hit.
void reset_play_state();

} // namespace vellamore
