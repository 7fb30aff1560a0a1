// What the ballpark screens tell about a park: the wind of a game as speed and direction (the
// game record keeps only the vector), the hand adjustments of the wind, and a piece of trivia
// chosen by the stadium's name.
#pragma once

#include <cstdint>

#include "engine/initgame.h"
#include "model/stload.h"

namespace vellamore {

// The integer nearest to the square root of n (0 for 0).
std::uint32_t isqrt(std::uint32_t n);
// The rounded length of a wind vector, as a byte.
std::uint8_t vector_length(std::int8_t x, std::int8_t y);

// Wind directions: 0 blowing out, then clockwise in steps of 45 degrees (2 toward right field,
// 4 blowing in, 6 toward left field); 8 calm.
constexpr int WIND_CALM = 8;
constexpr int WIND_MAX_SPEED = 75;
int direction8(std::int8_t x, std::int8_t y);
// "BLOWING OUT" .. "CALM" for a direction (an empty text past 8).
const char* wind_direction_text(int direction);

// One step of wind speed up or down in the same direction (calm goes to (0, 1), blowing out;
// speed 1 down to calm; nothing above WIND_MAX_SPEED or below calm).
void change_wind_speed(GameRecord& game, bool up);
// One step of direction forward (clockwise) or back at the same speed; calm stays calm.
void rotate_wind(GameRecord& game, bool forward);

// The number the trivia of a stadium is chosen by, drawn when the ballpark screen opens.
extern std::uint16_t trivia_pick;
// Draws trivia_pick (0..65534).
void draw_trivia_pick();
constexpr int TRIVIA_LINE_SIZE = 64;
// Copies line 0 or 1 of the stadium's fact into the buffer (TRIVIA_LINE_SIZE bytes); leaves it
// as it is for a stadium without trivia. Names are compared without regard to case.
void stadium_trivia_line(const StadiumConfigRecord& stadium, int line, char* buffer);

} // namespace vellamore
