// Smaller operations of the season day loop's module that nothing in the program calls: team
// buffers for a game outside the cache, the user-managed test of a day, a single poll, the
// width of a sprite-font text, the game's file names, the code shift, the booking of the final
// in the second league's schedule, and the insertion of division play-off games, a first-round
// series and the final series. They keep the day loop's rules so that a later caller finds
// them ready.
#pragma once

#include <cstdint>

#include "model/universe.h"

namespace vellamore {

// Two team records owned here, home_team and visiting_team pointed at them (zeroed); freeing
// them sets the pointers that point at them to null. Allocating again first frees.
void allocate_game_team_buffers();
void free_game_team_buffers();
// Puts home_team and visiting_team back into their cache slots (store_team), each that is set.
void store_game_teams();

// 1 when an entry of the current day in either league is marked to be managed by the user.
int any_marked_game_today();

// Polls the input once; RESULT_STAY.
int poll_once();

// The width of the text in the sprite font (TextStyle font byte 0x80 + k): per character the
// width of its glyph + 1; a blank is measured by glyph 65, which sprite fonts always draw.
// Characters without a glyph add nothing; a font that is no sprite font gives 0.
int sprite_text_width(std::uint8_t font, const char* text);

// The universe's directory and the file stems of the game's home and visiting teams (from
// their leagues' team tables) into the name fields of game_record. A code that names no
// league team leaves its stem as it is.
void copy_game_file_names();

// v - 8 from 32 on, else v.
int code_minus_eight(int v);

// The final is played in the first league's schedule; when the second league's schedule
// holds it too, the first unplayed entry of the current day there, when it involves the first
// league's final opponent (slot 7), is marked played with the result of game_record.
void book_final_in_second_league();

// For divisions 0 and 1 of the league: when the division's second team in standings order is
// 0 games behind its first, one game between the two on the last regular-season day (the
// first the visitor unless one draw, random_below (1000) > 500, swaps them), unplayed and
// without flags. When a game was inserted the current day becomes the last regular-season day.
void schedule_division_playoff_games(LeagueRecord& league);

// A first-round series between the leaders of the league's divisions 0 and 1 from the first
// round's day with its length, and the final series between the codes a and b in the first
// league's schedule from the final's day with its length. The first named hosts the first
// block unless one draw, random_below (1000) > 500, swaps them; the blocks are those of
// every series (playoffs.h). The current day becomes the series' first day.
void schedule_first_round_series(LeagueRecord& league);
void schedule_final_series(std::uint8_t a, std::uint8_t b);

} // namespace vellamore
