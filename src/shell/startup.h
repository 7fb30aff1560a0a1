// The program's spine: the start-up that brings the platform, the universe and the team
// cache up in a fixed order, the main-menu loop that turns every menu code into a call of a
// menu handler, and the shut-down that writes everything back and ends with the run state as
// the exit code.
//
// The program never starts another program: it leaves what the next one needs in "game.35"
// and "system.35" and names it by its exit code (3 the play program, 6 the fantasy draft, 8
// back to the system); a launcher outside acts on the code and starts this program again.
#pragma once

namespace vellamore {

// The whole program: start_up, main_menu_loop, shut_down. Returns the exit code (the run
// state). A missing essential file ends the process at once with exit code 8 and "SYSTEM
// ERROR" naming the file on the standard error stream.
int program_main(int argc, char** argv);

// The data prefix from the command line: the first argument whole when there is one, else the
// current directory.
void take_command_line(int argc, char** argv);

// Connects the toolkit's hooks to the modules that serve them (menu bar, sound, music, cursor,
// the popups' menu entries, the season's screens and launcher) and registers every screen
// that exists.
void connect_program_services();
void register_program_screens();

// Start-up in its order, up to the main-menu loop: the command line, the generator, the user's
// team buffer, "system.35", the platform, fonts and sprites, the palette and the cursor, the
// universe, the video mode, the team cache (teams repaired at load re-managed, teams that did
// not load whole named), the human-managed teams in the general-manager
// mode, the head-to-head file and the take-back of a game the play program finished.
void start_up(int argc, char** argv);
// Names the teams whose files did not load whole (unread_team_names) in one message box;
// nothing without such a team.
void tell_unread_teams();

// The next menu code after one pass of the main-menu loop with `code`: the handler of its
// menu runs; a Help-menu code or any code of 128 and more (a key passed up by a screen) leads
// back to the title screen; an Opt-menu code becomes the Main-menu item of its number, which
// the next pass runs.
int dispatch_menu_code(int code);

// Plays the introduction once per installation, then shows the title screen and dispatches
// menu codes for as long as the run state is RUN_STATE_MENU; afterwards the changed teams are
// written when the program ends for the play program, the draft or the system. Returns the
// run state.
int main_menu_loop();

// Shut-down in its order: the head-to-head file closed, the user's team back into the cache,
// the cache released, the introduction marked as seen, music, fonts and sprites released, the
// universe written, the fade-out (not when a game waits for the play program), the display
// released, "system.35" written, the platform shut down. Returns the run state.
int shut_down();

} // namespace vellamore
