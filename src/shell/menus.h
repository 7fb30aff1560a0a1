// The menu handlers, the game launchers and the hand-off to the play program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/universe.h"

namespace vellamore {

// 1 when the universe is a general-manager copy (its directory name begins with "GM_"), else
// 0. The directory name is upper-cased in place first, so a copy made as "gm_0" reads (and is
// stored from then on) as "GM_0"; directory names are matched without regard to case.
int is_gm_universe(UniverseRecord& universe);

// Menu codes the handlers return.
constexpr int MENU_TITLE_SCREEN = 0x4000;
constexpr int MENU_GM_SET_UP = 112; // GM Options, "GM Set Up"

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
