// Saved games: Main "Load Saved Game" lists the games the play program saved part-way in the
// universe directory ("teams35\<universe>\game.<n>", whole game records), shows the chosen
// one's score and state, and hands it to the play program as a newly set-up game is handed:
// the record goes to "game.35" and the run state becomes RUN_STATE_PLAY_GAME. Saved games are
// only read here, never written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/initgame.h"

namespace vellamore {

constexpr int LOAD_GAME_PICTURE = 23;
constexpr int SAVED_GAME_SLOTS = 25;
constexpr int SAVED_GAME_NAME_BYTES = 14; // 13 characters and the terminating zero
constexpr std::uint8_t NO_SAVED_GAME = 255;

// The screen's fields.
constexpr int LOAD_GAME_ROWS = 10;          // fields 0-9: the list
constexpr int LOAD_GAME_FIRST_DETAIL = 10;  // fields 10-14: the chosen game
constexpr int LOAD_GAME_DETAIL_LINES = 5;
constexpr int LOAD_GAME_BUTTON = 15;        // "LOAD GAME"
constexpr int LOAD_GAME_FIELDS = 16;

// The listing: file names (an empty name ends the list), how many, and the chosen entry.
struct SavedGameTable {
    std::array<std::array<char, SAVED_GAME_NAME_BYTES>, SAVED_GAME_SLOTS> names{};
    std::uint8_t count = 0;
    std::uint8_t chosen = NO_SAVED_GAME;
};
extern SavedGameTable saved_games;

// Lists the normal files "game.*" of the current universe's directory in name order, at most
// SAVED_GAME_SLOTS of them; names too long for an entry are passed over. "game.0", when
// listed, changes places with the first entry. Returns the count.
int list_saved_games();

// Reads a listed saved game whole. A file that is missing, or not exactly one game record
// long, or a name that is not a plain file name, gives false and a record whose two team
// codes are NO_TEAM (nothing else of it is to be used).
bool read_saved_game(std::string_view name, GameRecord& game);

// The name of a team of a saved game: a named team of either league, or for the two All-Star
// codes the name of their league. Empty for every other code.
std::string saved_game_team_name(std::uint8_t code);
// The list row of a saved game ("<visitors> at <home> <runs> to <runs>") and its five detail
// lines (teams, kind, score, inning, day or night), in capitals. Empty when either team has
// no name.
std::string saved_game_row(const GameRecord& game);
std::array<std::string, LOAD_GAME_DETAIL_LINES> saved_game_details(const GameRecord& game);

// Hands a listed saved game to the play program: only a whole record that the hand-off
// accepts (two different teams of this universe or the two All-Star teams, sound player
// slots) is written to "game.35". False otherwise; then no "game.35" is left.
bool hand_over_saved_game(std::string_view name);

// Main "Load Saved Game": runs screen 24. After LOAD GAME the run state is
// RUN_STATE_PLAY_GAME and the result RESULT_STAY (the main-menu loop then ends); any other
// result, a menu code, is returned.
int load_saved_game();

// Removes "<n>.sav" from the current directory; true when it was there and is gone. Kept
// for the play program's save files; no screen calls it.
bool remove_numbered_save_file(int n);

// Puts the screen under SCREEN_LOAD_GAME.
void register_load_game_screen();

} // namespace vellamore
