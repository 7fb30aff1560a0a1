// The computer's pitching decisions during a simulated game, for both sides: when relievers
// start warming up and which two, when the current pitcher is taken out and who comes in, how
// many pitches a new pitcher may throw, and how many days a pitcher rests after he leaves.
//
// Everything works on the game record and the two team records of the game. Each operation
// comes in two forms: one over an explicit PitchingGame (the game and its two teams, so a test
// can hand-build them), and one with the engine's own signature that works on the game being
// played (game_record, visiting_team, home_team).
//
// Side s: 0 visitors, 1 home; the other side is 1 - s; the side in the field is 1 - the side at
// bat. Slots 0..39; 255 (and any other value above 39) means none and is never looked up.
//
// The pitcher leash is the "LEAVE 'EM IN" / "YANK 'EM" setting of the manager profile (0..100,
// 50 by default): a larger value keeps pitchers in longer. A side's decisions use its own
// team's setting.
//
// Byte counters kept here (warm-up counters and states, rest days added to an injury byte)
// stop at 255 instead of wrapping.
#pragma once

#include <array>
#include <cstdint>

#include "engine/initgame.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// Returned by start_warming_relievers when nobody is left to warm up.
constexpr int NO_RELIEVER = 255;

// Rest codes: 128 + d keeps a pitcher resting for d more days (he can still be used).
constexpr std::uint8_t REST_CODE_BASE = 128;

// The game and its teams: team[0] the visitors, team[1] the home side.
struct PitchingGame {
    GameRecord* game;
    std::array<TeamRecord*, 2> team;
};

// The game being played: game_record with visiting_team and home_team.
PitchingGame current_pitching_game();

// ---- pitcher limits ----

// Pitches a pitcher may throw: by endurance (1..10: 15, 25, 30, 35, 40, 50, 70, 100, 110,
// 125). A starter (flag 1) counts endurance at least 2; a resting pitcher (injury byte above
// 128) loses a step of endurance for every day of rest left.
int pitch_allowance(const PlayerRecord& pitcher, int flag);

// Batters a reliever must see warming up before he is ready, by endurance: 1-2 need 2, 3 needs
// 3, 4-6 need 4, anything else 5.
int warmup_need(int endurance);

// Days of rest a pitcher needs after a game, as a rest code, by the pitches of the side's
// current pitcher: below 20 pitches 130 or 0, below 40 0 or 130, below 60 130 or 131, below 80
// 131 or 132, below 100 132 or 133 (one draw), from 100 on 133 without a draw.
std::uint8_t pitcher_rest_code(const PitchingGame& g, int side);
std::uint8_t pitcher_rest_code(int side);

// Sets the current pitcher's pitches (his accumulated warm-up) and pitch allowance when he
// enters; flag 1 for a starting pitcher.
void enter_pitcher_counts(const PitchingGame& g, int slot, int side, int flag);
void enter_pitcher_counts(int slot, int side, int flag);

// ---- the score ----

// The lead of the side, counting the innings still to play, is out of reach (more than 3).
bool lead_is_safe(const PitchingGame& g, int side);
bool lead_is_safe(int side);
// Either side's lead is safe.
bool game_margin_safe(const PitchingGame& g);
bool game_margin_safe();
bool side_trails(const PitchingGame& g, int side);
bool side_trails(int side);

// ---- fatigue tests ----

// The side's pitcher is tiring or struggling enough that relievers should warm up.
bool should_warm_relievers(const PitchingGame& g, int side);
bool should_warm_relievers(int side);
// After the half-inning: the warmers keep warming (the fatigue rules without those of the
// half-inning just ended and without the late-inning reliever).
bool keep_warming_after_half(const PitchingGame& g, int side);
bool keep_warming_after_half(int side);
// A starter late in the game has done enough for the late-inning reliever to replace him.
bool starter_tired_late(const PitchingGame& g, int side);
bool starter_tired_late(int side);

// ---- the bullpen ----

// The slot is set, has not appeared and is not resting (block-0 injury byte 128 or more).
bool reliever_available(const PitchingGame& g, int side, int slot);
// Relief-list entries and the closer who have not appeared, resting or not.
int count_available_relievers(const PitchingGame& g, int side);
int count_available_relievers(int side);

// 255 when no reliever is available, else 1. With store 1 and nobody warming yet it also
// chooses and stores the two warming pitchers (place 0 the left-hander, place 1 the
// right-hander); with store 0 it only tests.
int start_warming_relievers(const PitchingGame& g, int side, int store);
int start_warming_relievers(int side, int store);

// Warming pitcher i (0, 1) exists and has warmed up enough: counter >= need - state / 2.
bool warmer_ready(const PitchingGame& g, int side, int i);
bool warmer_ready(int side, int i);
// He has warmed up more than 8 batters beyond that.
bool warmer_overwarmed(const PitchingGame& g, int side, int i);
bool warmer_overwarmed(int side, int i);

// Both warmers sit down; one who was ready keeps his warm-up in his state (charged as pitches
// if he enters later).
void sit_down_warmers(const PitchingGame& g, int side);
void sit_down_warmers(int side);
// The same, only for warmers who are overwarmed.
void sit_down_overwarmed(const PitchingGame& g, int side);
void sit_down_overwarmed(int side);

// Every warming pitcher of both sides has warmed up for one more batter.
void advance_warmups(const PitchingGame& g);
void advance_warmups();

// Brings the better of the side's warming pitchers in, unless the side has only one reliever
// left and the game is not close enough to need him yet. The outgoing pitcher gets his rest
// code. When the game is the one being played (game_record), his entry is recorded, the other
// side's head-to-head lines are read against him and, when he comes in for the side in the
// field, the engine's current_pitcher points at his record at once.
void change_pitcher(const PitchingGame& g, int side);
void change_pitcher(int side);

// ---- the half-inning engine's calls, for the side in the field ----

// At the start of a half-inning: warm-ups, and the late-inning reliever protecting a lead of
// 1 to 3 runs (or a tie at home) from the ninth inning on, once per game.
void manage_pitching_before_half(const PitchingGame& g);
void manage_pitching_before_half();
// Before every plate appearance: warm-ups and the change of a tired pitcher.
void manage_pitching_during_half(const PitchingGame& g);
void manage_pitching_during_half();

} // namespace vellamore
