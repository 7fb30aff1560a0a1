// State the engine's operations share while a game is simulated.
#include "engine/playstate.h"

namespace vellamore {

// The starting values match those reset_play_state gives, so state read before the first reset
// looks like a fresh plate appearance.
std::uint8_t play_batter = PLAY_NONE;
std::uint8_t play_pitcher = PLAY_NONE;
std::uint8_t play_fielder = PLAY_NONE;
std::uint8_t play_receiver = PLAY_NONE;
std::uint8_t play_error = 0;
std::uint8_t injury_this_play = 0;
int runs_on_this_play = 0;
std::uint8_t play_code = PLAY_CODE_NONE;
std::uint32_t play_advance = 0;
std::uint8_t pinch_hitter_up = 0;
std::uint8_t pinch_hitter_slot = PLAY_NONE;
std::uint8_t play_intentional_walk = 0;

std::uint8_t batted_ball_on_ground = 0;
std::uint8_t batted_ball_direction = 1;
std::uint8_t batted_ball_depth = 0;
std::uint8_t play_infield_hit = 0;

// Null until a game sets them, so code that may run earlier tests them first, as engine_ready in
// engine/prepitch.cpp does.
TeamRecord* batting_team = nullptr;
TeamRecord* fielding_team = nullptr;
PlayerRecord* current_batter = nullptr;
PlayerRecord* current_pitcher = nullptr;

// Leaves the four pointers alone because they outlive a plate appearance. A new per-play value
// needs a line here too, or it carries into the next play.
void reset_play_state() {
    play_batter = PLAY_NONE;
    play_pitcher = PLAY_NONE;
    play_fielder = PLAY_NONE;
    play_receiver = PLAY_NONE;
    play_error = 0;
    injury_this_play = 0;
    runs_on_this_play = 0;
    play_code = PLAY_CODE_NONE;
    play_advance = 0;
    pinch_hitter_up = 0;
    pinch_hitter_slot = PLAY_NONE;
    play_intentional_walk = 0;
    batted_ball_on_ground = 0;
    batted_ball_direction = 1;
    batted_ball_depth = 0;
    play_infield_hit = 0;
}

} // namespace vellamore
