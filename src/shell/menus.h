// The menu handlers: one per menu of the menu bar, each running what its items stand for and
// returning the next menu code. Also the operations that change the state of the whole
// program: loading and copying universes, starting and leaving the general-manager mode
// ("DU Radarevud"), and the fantasy draft. The game launchers are in shell/launch.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "generic/cursor.h" // CURSOR_BUSY
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {

// Menu codes the handlers return.
constexpr int MENU_TITLE_SCREEN = 0x4000;
constexpr int MENU_GM_SET_UP = 112; // GM Options, "GM Set Up"

// Free space asked for a copy of a read-only universe into the working tree and for adding or
// removing teams.
constexpr std::uint64_t UNIVERSE_COPY_DISK_SPACE = 8242395;
// Copies of read-only universes go to "teams35\<n>\" for the first free n up to this.
constexpr int UNIVERSE_COPY_LAST_NUMBER = 253;

// The six menu handlers: each runs what its item stands for and returns the next menu code,
// MENU_TITLE_SCREEN for the title screen. Items outside a menu give MENU_TITLE_SCREEN, and so
// does an item whose screen does not exist yet (after the screen runner's refusal) or whose
// operation is not written yet (after a message saying so).
int main_menu_command(int item);
int league_menu_command(int item);
int season_menu_command(int item);
int manager_menu_command(int item);
int utilities_menu_command(int item);
int gm_menu_command(int item);

// The user's current team for an item that works on it: when none is loaded and the system
// record names a cached team, that team is copied into current_team; when the record names
// no cached team its code is forgotten; when still none is loaded, the user picks one ("CHOOSE
// A TEAM"). RESULT_ACCEPT when current_team holds the team, else the picker's result.
int ensure_current_team();

// League "Load/Erase Universe" (gm_menu = false) and GM Options "Load/Erase Universe" (true):
// the universe selection, then loading the chosen universe of the working tree or copying
// the chosen read-only universe into it. The next menu code.
int load_or_copy_universe(bool gm_menu);
// Makes the working tree's universe `directory` current: the changed teams and the old
// universe are written and released, the new one and its teams read; the user's current team,
// trade teams and followed team are forgotten; in the general-manager mode the human list is
// rebuilt.
void load_chosen_universe(const std::string& directory);
// Copies the read-only universe `source` into a new directory of the working tree and makes
// the copy current (as load_chosen_universe). The League variant asks for free space first and
// names the copy after the first free number 0..253; the GM variant tries the universe's own
// name first. `result` is returned when no name is free; MENU_TITLE_SCREEN otherwise (also
// after a copy that failed: it is removed again, the old universe stays current, a message
// says so).
int copy_chosen_universe(const std::string& source, bool gm_menu, int result);
// The directory a copy of `source` goes to: the first of (the GM variant: `source`, then) "0"
// to "253" that "teams35\" does not hold; empty when every one is taken.
std::string free_copy_directory(const std::string& source, bool gm_menu);

// League "Divisional Alignment": the two alignment screens in turn, starting with the
// single-division one when both leagues have one division, for as long as they ask for each
// other. Their last result.
int run_alignment_screens();
// Main "Fantasy Draft": refused with a message when the universe has at most one team,
// otherwise the run state becomes RUN_STATE_DRAFT. MENU_TITLE_SCREEN.
int start_fantasy_draft();

// Highest k tried for a general-manager copy "gm_<k>" (the name then fills all 8 places).
constexpr int GM_COPY_LAST_NUMBER = 99999;
// Free space asked for a general-manager copy of a universe.
constexpr std::uint64_t GM_COPY_DISK_SPACE = 8218236;
// The record-book template in the program's current directory and its size.
inline constexpr const char* RECORDS_TEMPLATE_FILE = "records.set";
constexpr std::size_t RECORDS_TEMPLATE_SIZE = 2444;

// The directory name "gm_<k>" of the first k = 0, 1, ... for which "teams35\" has no such
// directory; empty when every k up to GM_COPY_LAST_NUMBER is taken.
std::string first_free_gm_directory();

// Copies the template "records.set" (2444 bytes) of the current directory to the universe's
// "teams35\<universe>\records.use". A template that cannot be read writes nothing and logs
// "cant read records"; a book that cannot be written logs "cant write records". 1 when written.
int copy_records_template(const UniverseRecord& universe);

// Turns the current universe into a general-manager universe and starts the mode. A universe
// that is not a general-manager copy yet is copied first (its changed teams are saved, the
// copy goes to the first free "gm_<k>" and gets its own record book); then every team's
// general-manager record is reset, the season erased, a blank minor-league file made and the
// general-manager ratings built. Returns MENU_GM_SET_UP, or MENU_TITLE_SCREEN when the mode is
// on already or the copy cannot be made (with a message).
int start_gm_challenge();

} // namespace vellamore
