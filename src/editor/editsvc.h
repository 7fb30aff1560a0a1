// Services of the universe-building and editing screens that the rest of the program shares:
// the flag that sends team-file reads to the read-only tree, the count of leagues in use, the
// stadium lister and (from editor/colors.h) the colour preset setters.
#pragma once

#include <cstdint>

#include "editor/colors.h"
#include "model/stload.h"

namespace vellamore {

struct UniverseRecord;

// add_teams_from_cd (model/stload.h) is 1 while the universe that the team-adding and
// team-creating screens have loaded comes from the read-only tree; team files are then read
// from "<data prefix>vell35\teams35\<universe>\". Those screens clear it again before they
// put the working universe back. source_on_cd is the same flag under the name the
// team-creation screens use.
inline std::uint8_t& source_on_cd = add_teams_from_cd;

// The number (0..2) of the two leagues whose three division team counts do not add up to 0.
int count_leagues_in_use(const UniverseRecord& universe);

// The stadium list that the stadium screens fill: names are the first field of each stadium's
// configuration record, keys the configuration file names without ".cfg".
constexpr int STADIUM_LIST_SIZE = 60;
constexpr int STADIUM_NAME_SIZE = 30;
constexpr int STADIUM_KEY_SIZE = 9;

// Lists the stadium configurations "sdms35\*.cfg": first those under the data prefix, then
// those of the current directory, each directory in name order, at most STADIUM_LIST_SIZE in
// all (further files are ignored). Entry n gets the stadium's name and its key. A stadium
// present in both places is listed twice; when the data prefix is the current directory
// itself, its files are listed once. Files whose name without ".cfg" is not a valid key (1 to
// 8 letters, digits, '_' or '-') are passed over; a configuration that cannot be read whole
// is listed with an empty name. Returns the number of entries filled; the arrays are
// cleared first. When from_data_prefix is given it gets the number of entries listed from the
// data prefix: those come first, the rest are read from the current directory.
std::uint8_t list_stadiums(char (*names)[STADIUM_NAME_SIZE], char (*keys)[STADIUM_KEY_SIZE],
                           std::uint8_t* from_data_prefix = nullptr);

} // namespace vellamore
