// Exact balances of a finished game record, for tests, the headless season tool and the play
// stand-in: whatever the plays were, the line score, the batters' and the pitchers' counters,
// the fielders' putouts and the decisions must agree with one another. Each fault found is
// described in one line of text; an empty list means the game is consistent.
#pragma once

#include <string>
#include <vector>

#include "engine/initgame.h"

namespace vellamore {

struct InvariantOptions {
    // The decisions have been settled (pitchers of record set, the save given): check that
    // the winner and the loser each have a pitcher of record and no save goes wrong.
    bool decisions_settled = true;
    // The game was played to its end: it is over, not tied, and each side batted its full
    // half-innings (the home side's last one may end early on a walk-off).
    bool finished = true;
};

// The balances of one game:
// - runs: the game total = the line score total = the runs scored by the side's batters =
//   the runs allowed by the opposing pitchers; earned runs never exceed runs allowed;
// - hits, doubles, triples, home runs, walks and strikeouts of the batters = those allowed
//   by the opposing pitchers; the game's hits = the batters' hits;
// - batters faced = at-bats + walks + hit batsmen of the opposing batters (a sacrifice fly
//   or bunt is neither); hit batsmen, intentional walks, double plays and the batted-ball
//   tallies of the batters = those of the opposing pitchers;
// - the situational counters (late and close, runner in scoring position) balance the same
//   way, and no player's exceed his game's counts;
// - fielding: the side's errors = its fielders' errors; its double plays = its pitchers'
//   double plays induced, each credited to three fielders; the steal attempts against its
//   catchers = the opponents' stolen bases + the runners its catchers caught;
// - outs: the putouts of a side = the outs its pitchers recorded (innings in thirds; a full
//   counter of 25.2 innings holds no more, so then at least), and for a finished game 3 per
//   half-inning the opponents batted (fewer only in a walk-off);
// - decisions: a pitcher of record on each side who pitched, no save for the losing side
//   and none to the winner's pitcher of record;
// - lineups: nine distinct batters per side holding positions 1 to 8 once each, with the
//   pitcher's place or the designated hitter as the ninth.
std::vector<std::string> check_game_invariants(const GameRecord& game,
                                               const InvariantOptions& options = {});

// Outs from an innings-pitched counter (x 10, the last digit counting thirds).
int innings_to_outs(int innings_x10);

} // namespace vellamore
