// Choosing a universe: the selection popup lists the universes of one source, the hard disk
// ("teams35\") or the read-only universes of the game data ("<data root>vell35\teams35\"), and
// lets the user pick one to load (the caller loads it, or copies it from the read-only tree
// first) or erase one from the hard disk. A universe is a directory holding its majors file
// "<directory>.m35" and its team files; a directory without a readable majors file is no
// universe and is not listed.
//
// Also here: copying a read-only universe into a new numbered directory, and the two prompts
// that ask the user to swap discs for the stadium import.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vellamore {

constexpr int UNIVERSE_LIST_SIZE = 250;
constexpr int UNIVERSE_ROWS = 10;
constexpr int UNIVERSE_SELECTION_PICTURE = 44;

// Sources of the list.
constexpr std::uint8_t UNIVERSE_SOURCE_HARD_DISK = 0;
constexpr std::uint8_t UNIVERSE_SOURCE_CD = 1;
constexpr std::uint8_t UNIVERSE_SOURCE_COPY = 2; // the read-only tree, copied on "copy"
constexpr std::uint8_t UNIVERSE_SOURCE_NONE = 255;
constexpr std::uint8_t NO_UNIVERSE = 255;

// The popup's fields.
constexpr int UNIVERSE_CD_BUTTON = 10;
constexpr int UNIVERSE_HD_BUTTON = 11;
constexpr int UNIVERSE_LOAD_BUTTON = 12;
constexpr int UNIVERSE_CANCEL_BUTTON = 13;
constexpr int UNIVERSE_ERASE_BUTTON = 14;

// The colour of the universe in use in the hard-disk list.
constexpr std::uint8_t UNIVERSE_IN_USE_INK = 99;

// Free space a universe copy needs (beyond the margin every write keeps).
constexpr std::uint64_t UNIVERSE_COPY_BYTES = 8242395;

struct UniverseListEntry {
    std::string directory;    // as found on disk: 1 to 8 characters
    std::string display_name; // from the majors file, up to 14 characters
};

// The list of the last listing, in directory-search order (at most UNIVERSE_LIST_SIZE).
extern std::vector<UniverseListEntry> universe_list;
// The popup's source and selection (a list index, NO_UNIVERSE for none).
extern std::uint8_t universe_source;
extern std::uint8_t universe_selection;
// While a caller holds it at 1, the accept button chooses the highlighted universe even where
// it would otherwise copy it.
extern std::uint8_t universe_chooser_only;

// Lists the universes of a source (the hard disk, or the read-only tree for any other source,
// which stops the music while the tree is read). Directory names that are not valid file stems
// (1-8 characters of A-Z, a-z, 0-9, '_', '-') are left out. Returns the number listed.
int list_universes(int source);

// Runs the popup. RESULT_STAY after LOAD or CANCEL, or the menu code that left it. After LOAD
// with a universe chosen, source is UNIVERSE_SOURCE_HARD_DISK or UNIVERSE_SOURCE_CD and both
// names are filled; in every other case source is UNIVERSE_SOURCE_NONE and the names stay.
int choose_universe(std::string& directory, std::string& display_name, int& source);

// Deletes every regular file of "teams35\<directory>\" and then the directory itself; no
// question asked. Nothing is touched unless the name is a valid file stem naming a real
// directory (not a link) under "teams35\". True when the directory is gone.
bool erase_universe(std::string_view directory);

// Copies the read-only universe "<data root>vell35\teams35\<directory>\" into the first of
// "teams35\0" .. "teams35\253" that does not exist, and makes the copy's majors file
// "<n>.m35" naming n as its directory. Too little disk space is told in a message box; a copy
// that cannot be completed is removed again. 1 when the copy was made, else 0.
int copy_universe_from_cd(std::string_view directory);

// Asks for the sibling product's disc, at most three times: 1 when it is found, 0 after Esc or
// three tries. The music is held meanwhile.
int ask_for_sibling_cd();
// Asks for the game's own disc again until the sibling product's disc has left the drive.
void ask_for_game_cd();

// Puts the popup under SCREEN_SELECT_UNIVERSE (choose_universe does it too).
void register_universe_screen();

} // namespace vellamore
