// The half-inning loop of a simulated game: one half-inning plate appearance by plate
// appearance, in a fixed order of events - next batter and pinch hitter, the pitching manager,
// the events before the pitch, the outcome draw, where the ball goes and what the fielders make
// of it, injuries, errors, the situational tallies, and the outcome applied to runners, score
// and box counters. After the third out (or a walk-off) it closes the half-inning: line score,
// runners left on base, the play log of a scoring half-inning, and the fifth-inning rule for
// the pitcher of record.
//
// Everything works on the game being played: game_record, home_team and visiting_team, with
// the engine state of engine/playstate.h.
#pragma once

#include <cstdint>

#include "engine/initgame.h"
#include "engine/playstate.h"
#include "engine/watchhook.h"

namespace vellamore {

// Line-score arrays store per-inning values for innings 1..39; the totals go on beyond.
constexpr int LINE_SCORE_INNINGS = 40;

// Byte counters of the box score and the situational tallies stop at 255 instead of wrapping.
inline std::uint8_t saturating_add(std::uint8_t value, int add) {
    int sum = value + add;
    if (sum > 255) return 255;
    if (sum < 0) return 0;
    return static_cast<std::uint8_t>(sum);
}

// Plays one half-inning. The last three arguments are the watch state passed through to the
// watch screens' refresh; result enters as the code returned by the previous half-inning and
// comes back as the latest one (RESULT_STAY while the user chose nothing).
int play_half_inning(int walkoff_allowed, std::uint8_t* league, std::uint8_t* selection,
                     std::uint8_t* screen, int result);

// Side at bat from the half-inning counter; batting_team and fielding_team accordingly.
void set_batting_sides();
// Clears the bases, counts the half-inning (and the inning when the visitors come up), resets
// the half-inning state, points current_pitcher at the fielding side's pitcher and makes the
// late defensive changes.
void start_half_inning();
// Outs 0, no earned-run replay, the half-inning's runs, hits, walks and errors 0, bases empty.
void reset_half_inning_state();

// One plate appearance of the loop: the next batter, the pitching manager, the runner events
// before the pitch, then the intentional walk, hit batsman, bunt or pitch. A runner event that
// ends the half-inning (a third out, or a walk-off run) ends the plate appearance there.
void play_plate_appearance(int walkoff_allowed);

// Three outs, or walk-offs allowed and the home side leads.
bool half_inning_over(int walkoff_allowed);
// The home side bats from the ninth inning on and these runs would put it ahead.
bool walkoff_possible(int runs);

// Applies a plate-appearance outcome (0..7) to runners, score and box counters, counts the
// pitches and logs the play.
void apply_outcome(int outcome, int walkoff_allowed);
// Pitches thrown in one plate appearance: 1..7 (one draw).
int pitches_per_plate_appearance();

void update_line_score();
void count_left_on_base();
void keep_half_inning_log();
// After a half of the fifth inning: a leading side's current pitcher becomes its pitcher of
// record (a starter who left earlier cannot win).
void fifth_inning_decision(int side);

// Late and close for the situational tallies: inning 7 or later and the batting side tied or
// behind by up to 3, or by 4 with two runners on (first and second, or two including third).
bool late_and_close();
bool runner_in_scoring_position();
// Counts the outcome into situation 6 or 7 for the batter and the pitcher of this play.
void count_situation(int situation, int outcome);

// Base bits from the runner entries (1 first, 2 second, 4 third).
void update_base_bits();
// 3 when third is occupied, else 2 for second, 1 for first, 0 with the bases empty.
int lead_runner_base();

} // namespace vellamore
