// Events before the pitch: before the outcome of a plate appearance is drawn, each of these gets
// its chance, in this order: balk, pick-off throw, steal of second, passed ball, wild pitch, the
// defence's intentional walk, hit by pitch and the batting side's bunt. The runner events can
// follow one another in the same plate appearance; an intentional walk, a hit batsman or a bunt
// settles it.
//
// Each event is a chance per 1000 drawn with random_below(1000); most come in two forms, one
// from the player's own counts and one from his ratings (draw_from_ratings). Everything works
// on the game being played: game_record, batting_team / fielding_team, current_batter /
// current_pitcher (block-4 records) and the per-play state of engine/playstate.h.
#pragma once

namespace vellamore {

// ---- runner events (each may change runners, outs and score, and logs its play) ----

void try_balk();
void try_pickoff();
void try_steal_second();
void try_passed_ball();
void try_wild_pitch();

// ---- events that settle the plate appearance ----

// 1 when the defence walks the batter intentionally (counted here, applied as a walk by the
// outcome's runner moves); it also sets play_intentional_walk.
int decide_intentional_walk();
// 1 when the batter was hit by the pitch (applied here: forced runners, counts, log, injury).
int try_hit_by_pitch();
// 0 no bunt, else the number of yes decisions (sacrifice, squeeze): 1 or 2.
int decide_bunt();
// Plays the bunt: a sacrifice (runners up, batter out) or a failed bunt. Returns 1.
int execute_bunt();

// ---- runner moves shared with the plays ----

// Every runner moves up one base (a runner on third scores). Sets runs_on_this_play to the
// runs, adds them to the batting side and the half-inning; no runs batted in.
void advance_all_runners();
// The batter takes first with the current pitcher responsible and forced runners move up.
// Returns the runs forced home (0 or 1), also left in runs_on_this_play; the caller adds them
// to the score.
int force_runners();
// 0 left, 1 right: the side the batter bats from; a switch hitter bats left against a
// right-handed pitcher and right against a left-handed one.
int batter_side();

} // namespace vellamore
