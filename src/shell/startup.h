// The program's spine: the start-up that brings the platform, the universe and the team
// cache up in a fixed order, the main-menu loop that turns every menu code into a call of a
// menu handler, and the shut-down that writes everything back and ends with the run state as
// the exit code.
//
// The program never starts another program: it leaves what the next one needs in "game.35"
// and "system.35" and names it by its exit code (3 the play program, 6 the fantasy draft, 8
// back to the system); a launcher outside acts on the code and starts this program again.
#pragma once

#include <iosfwd>
#include <string>

namespace vellamore {

// The one argument the program takes, as --help and the start-up's fatal errors show it.
inline constexpr const char* PROGRAM_USAGE = "usage: vellamore [DATA_DIRECTORY]";
// The exit code of a command line the program does not take (an unknown option).
constexpr int EXIT_BAD_COMMAND_LINE = 2;

// The whole program: the command line and the headless script checked, then start_up,
// main_menu_loop, shut_down. Returns the exit code (the run state; 0 after --help,
// EXIT_BAD_COMMAND_LINE, or the headless script's SCRIPT_EXIT_BAD_SCRIPT when none is named).
// A missing essential file ends the process at once with exit code 8 and "SYSTEM ERROR"
// naming the file and where it was looked for on the standard error stream.
int program_main(int argc, char** argv);

// What the command line settles before anything starts: --help (or -h) prints the usage on
// `out` and gives 0; an argument that starts with '-' and is no option of the program prints
// its name and the usage on `err` and gives EXIT_BAD_COMMAND_LINE; otherwise -1 (start).
int check_command_line(int argc, char** argv, std::ostream& out, std::ostream& err);

// A run on the headless backend takes its input from the script VELLAMORE_SCRIPT names; without
// one it could never end. False (with the reason on `err`) when the headless backend is chosen
// and no script is named.
bool headless_run_has_script(std::ostream& err);

// The lines a fatal error at start-up adds after the file it could not access: the directory
// it was looked for in (the data directory for read-only data, else the working directory),
// and the usage.
std::string describe_start_up_file(const char* path);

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
// not load whole named), the human-managed teams in the general-manager mode, the head-to-head
// file and the take-back of a game the play program finished (a game it cannot book is kept,
// and a message box says why). Before all of it a save an earlier run left half made is
// completed or undone.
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
// menu codes for as long as the run state is RUN_STATE_MENU. Returns the run state.
int main_menu_loop();

// Shut-down in its order: the head-to-head file closed, the changed teams staged when the
// program ends for the play program, the draft or the system, the user's team back into the
// cache, the cache released, the introduction marked as seen, music, fonts and sprites
// released, the universe and "system.35" staged and the three saved together (all or nothing),
// the fade-out (not when a game waits for the play program), the display released, the
// platform shut down. Returns the run state.
int shut_down();

} // namespace vellamore
