// Three bookkeeping duties of the engine that cut across the plays of a half-inning:
//
// - Scoring the runner on third and deciding whether his run is earned. After the first error
//   of a half-inning the rest of the half-inning is replayed on the shadow bases of the game
//   record as if the error had not happened; from then on a run is earned only when it scores
//   both in that replay and on the real bases, charged to the same pitcher (a runner the
//   replay scores but who was stranded for real gives no earned run).
// - Keeping each side's pitcher of record while the lead changes hands.
// - Testing players for injuries after a plate appearance and taking an injured man out.
//
// Everything works on the game being played: game_record, the engine pointers and the per-play
// state of engine/playstate.h (play_batter, play_fielder, runs_on_this_play, injury_this_play),
// the system record (injuries on) and the current universe. Slots above 39 mean none and are
// never looked up; byte counters stop at 255 instead of wrapping.
#pragma once

#include <cstdint>

#include "engine/initgame.h"
#include "model/team.h"

namespace vellamore {

// The replay counter (game byte 21118): outs of the replay, this value while no replay runs
// in the half-inning, REPLAY_OVER once the replay has made three outs.
constexpr std::uint8_t REPLAY_NONE = 255;
constexpr std::uint8_t REPLAY_OVER = 3;

// ---- runs ----

// The runner on third scores: a run allowed to his responsible pitcher, earned unless a replay
// runs (then earned only when the replay scores a run for that pitcher too), a run scored for
// him, then the pitchers of record. The caller has counted the run into runs_on_this_play and
// empties third afterwards.
void score_runner();

// An error (or a pick-off throw thrown away) starts the replay unless one runs already: the
// shadow bases take the real runners and their pitchers, and the replay's outs are the outs so
// far plus out_on_play (1 when the play would have been an out).
void start_earned_run_replay(int out_on_play);

// Replays one outcome (0..7) on the shadow bases while the replay runs; a run that scores
// there is an earned run for its pitcher once a real run of his pairs with it (before or
// after), and counts nothing else.
void replay_earned_runs(int outcome);

// After a run, with the runs of this play so far: a tie clears both pitchers of record; a lead
// taken from a tie makes the batting side's pitcher of the half-inning's start and the pitcher
// responsible for the runner scoring from third the two pitchers of record.
void update_pitchers_of_record();

// ---- injuries during play ----

// The injury tests of one plate appearance (only with injuries on): the fielder who handled
// the ball (the pitcher on a walk or strikeout), the batter unless he is a pitcher, and the
// pitcher. Only the first injury of a plate appearance counts.
void check_injuries();

// One test of the side's player at a fielding position (0 = the side's current pitcher). An
// injured fielder gives his place to the best bench substitute (he stays in when there is
// none); an injured pitcher is relieved when a reliever is left. He is out 2 to 25 days; in
// the general-manager mode, rarely, 127 days and perhaps for good.
void check_injury(int side, TeamRecord& team, int position);

// The injury test of the batter of the play: the test of his place's position, unless he is a
// pinch hitter whose place already holds another man; then he himself is tested, and nobody
// replaces him (he leaves the game anyway).
void check_batter_injury(int side, TeamRecord& team);

// One of the first seven bench entries has not appeared and is healthy (injury byte 0).
int bench_substitute_available(int side, const TeamRecord& team);
// Some entry of either relief list or the closer has not appeared and is healthy.
int reliever_available(int side, const TeamRecord& team);

// The days out of an injury from one draw r of random_below(100): 2, 3, 5, 10, 15, 20 or 25.
int injury_days_for_draw(int r);

} // namespace vellamore
