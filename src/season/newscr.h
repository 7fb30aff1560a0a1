// The start-new-season screen: the user chooses the schedule mode the league structure allows,
// the number of games, the series lengths of the post-season rounds, the designated-hitter
// rule of each league, injuries, head-to-head statistics and the rating option, and starts the
// season after a confirmation that the current one will be erased (and a question about an
// All-Star game where one can be played). In the general-manager mode the same menu item
// closes the year once a season is set up, and the next season starts with the settings kept.
// Menu code 32 (Play League Games) follows a started season.
#pragma once

namespace vellamore {

constexpr int NEW_SEASON_PICTURE = 13;

// The fields.
constexpr int NEW_SEASON_MODE_NAME = 0;
constexpr int NEW_SEASON_FIRST_MODE = 1; // 1..5: modes 0..4
constexpr int NEW_SEASON_GAMES_MINUS = 6;
constexpr int NEW_SEASON_FIRST_LENGTH_MINUS = 9; // 9, 12, 15: the three rounds
constexpr int NEW_SEASON_FIRST_DH = 18;          // 18, 19: first and second league
constexpr int NEW_SEASON_INJURIES = 20;
constexpr int NEW_SEASON_START = 21;
constexpr int NEW_SEASON_FIRST_LEAGUE_NAME = 22;
constexpr int NEW_SEASON_STRUCTURE = 24;
constexpr int NEW_SEASON_HEAD_TO_HEAD = 25;
constexpr int NEW_SEASON_FIRST_RATING = 26; // 26..28: options 0..2
constexpr int NEW_SEASON_FIELDS = 29;

// Season menu "Start New Season".
int start_new_season();

// Clears the universe's All-Star flag and, with two leagues in use in a mode that can hold an
// All-Star game (not round robin, not post-season only), asks whether one is to be played:
// YES sets the flag. RESULT_STAY after YES or NO, else the menu code chosen.
int ask_all_star_game(int mode);

// Draws the check mark at the field's top left.
void draw_check_mark(int field);

// how 1: the background screen copied back; 2: the picture loaded again; then every field.
void redraw_new_season(int how);

// Puts the screen under SCREEN_NEW_SEASON.
void register_new_season_screen();

} // namespace vellamore
