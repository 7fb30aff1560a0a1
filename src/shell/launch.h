// The three game launchers: an exhibition between two teams the user picks, a league game the
// user manages himself, and the All-Star game. Each sets the game up through the configuration,
// pre-game options and lineup exchange screens and, when the user presses PLAY BALL, hands the
// game to the play program: the whole game record goes to "game.35" and the run state becomes
// RUN_STATE_PLAY_GAME, so the main-menu loop ends and the program exits with code 3. At the
// next start the program takes the finished game back.
#pragma once

#include "engine/initgame.h"
#include "model/universe.h"

namespace vellamore {

// An exhibition: the user picks the visiting team, then the home team. MENU_TITLE_SCREEN after
// a hand-off, else the result that ended the picker or the set-up.
int play_exhibition_game();

// A league game marked user-managed (kind GAME_KIND_REGULAR, or GAME_KIND_POSTSEASON after the
// last regular-season day). RESULT_CANCEL after a hand-off, else the result that ended the
// set-up; a set-up left for the title screen gives MENU_MAIN_MENU, so the season day loop that
// called it stops instead of offering the same game again. The entry is never changed; when the
// game is not handed off both teams get their next-starter index back.
int play_league_game(const ScheduleEntry& entry, int kind);

// The All-Star game between the two All-Star teams built into home_team and visiting_team
// (build_all_star_teams): in an odd season year the first league's team is at home, in an even
// year the second league's. RESULT_CANCEL after a hand-off, else the set-up's result. The two
// All-Star records are freed either way.
int play_all_star_game();

// Writes the game whole (GAME_RECORD_SIZE bytes) to "game.35" through a temporary file. The
// game must name real teams: two different cached league teams, or the two All-Star codes for
// an All-Star game; and its player slots must be sound (validate_game_record). False when the
// game is refused or the file cannot be written; then no "game.35" is left behind, so the next
// start cannot take back an older game by mistake.
bool write_handed_game(const GameRecord& game);

// Runs a screen of the game set-up (or of a loop that chooses its next screen by result). A
// screen that is not in the screen table is refused by the runner with its message; that
// counts as the user leaving (MENU_TITLE_SCREEN), never as the runner's RESULT_NO_SCREEN, which
// a set-up would read as PLAY BALL and a browsing loop as the name of its next screen.
int run_setup_screen(int number);

} // namespace vellamore
