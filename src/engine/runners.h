// Runners and scoring on a play.
//
// Each outcome of a plate appearance, after the fielders have had their say, goes to one of the
// apply_ operations below. Each moves the batter and the runners, decides the extra-base tries
// and throw-outs, force plays, double plays and sacrifice flies, scores the runs (earned or not,
// through score_runner), counts outs and the pitcher's thirds of an inning, and books the
// batter's and the pitcher's box counters. It also sets play_code and play_advance for the
// scoring-play log.
//
// Hand and side arguments: h is the pitcher's throwing hand (0 left, 1 right), the split of the
// batter's counters; s is the side the batter hits from (batter_side), the split of the
// pitcher's counters. Mind the argument order, which differs between the operations.
//
// Everything works on the game being played: game_record (runners with their responsible
// pitchers, outs, score, half-inning counts, box counters), batting_team (the runners' speed
// and the aggressive-running setting) and the per-play state of engine/playstate.h (play_batter,
// play_pitcher, play_fielder, the batted ball, play_error). Before scoring a runner the run is
// counted into runs_on_this_play, so the pitchers of record see the go-ahead run. A play never
// puts out a runner once the side has three outs, and byte counters stop at 255.
#pragma once

#include <cstdint>

namespace vellamore {

// Hits: the batter and the runners move up bases (1..4) with the extra-base tries of a single
// or double, the runs are scored, and hit, at-bat, runs batted in and the extra-base counters
// are booked (no hit and no runs batted in when the batter reached on an error).
void apply_single(int pitcher_hand, int batter_side, int walkoff_allowed);
void apply_double(int pitcher_hand, int batter_side, int walkoff_allowed);
void apply_triple(int pitcher_hand, int batter_side, int walkoff_allowed);
void apply_home_run(int pitcher_hand, int batter_side, int walkoff_allowed);

// A walk (intentional when play_intentional_walk is set): forced runners move up.
void apply_walk(int batter_side, int pitcher_hand);
// A strikeout: the catcher's putout.
void apply_strikeout(int batter_side, int pitcher_hand);
// A deep fly caught in the outfield: sacrifice fly from third, tag-up from second.
void apply_fly_out(int pitcher_hand, int batter_side);
// Any other out: a ball caught in the air or a grounder, with force plays, double plays and the
// runner on third's try for home.
void apply_other_out(int pitcher_hand, int batter_side);

// Moves the batter and the runners `bases` (1..4) bases for a hit. With a walk-off possible the
// runners stop once the winning run is in (except on a home run). A single may send the runner
// from second home and the runner from first to third, a double the runner from first home;
// they can be thrown out. Returns the runs to credit: on a walk-off only as many as win the
// game.
int advance_on_hit(int bases, int walkoff_allowed);

// The log code of a hit of `bases` (1..4) from the handling fielder (one draw for the spot of an
// extra-base hit); the codes of reaching on an error when play_error is set. Also stored in
// play_code.
int choose_hit_play_code(int bases);

// Sets field `runner` (0 the runner who began on first, 1 second, 2 third) of play_advance to
// value and leaves the other fields.
void set_runner_advance(int runner, int value);

// The advance word of a walk or hit batsman with the bases as they stand before the batter
// takes first: 585 (every runner one base) with the bases loaded, 521 (the runners on first and
// second one base) with first and second occupied and third empty, otherwise 513 (a runner on
// first one base, the batter to first).
std::uint32_t walk_advance_word();

} // namespace vellamore
