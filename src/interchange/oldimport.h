// Importing the team and universe files of the two older versions: a ".V20" or ".T30" team
// joins the loaded universe's team pool as a team of no league; a ".MAJ" universe (with the
// ".V20" files beside it) or an ".M30" universe (with its ".t30" files) becomes a new
// directory under "teams35\". A universe is written whole or not at all.
//
// Each import takes the path of the older file and returns whether it wrote anything; when it
// did not, `message` holds the lines to show (separated by '\n'), else it is empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellamore {

// Free space a team import and a universe import ask for (before the 5 MB margin).
constexpr std::uint64_t IMPORT_TEAM_DISK_SPACE = 84944;
constexpr std::uint64_t IMPORT_UNIVERSE_DISK_SPACE = 5494930;
// Source year an imported older universe records.
constexpr std::uint16_t IMPORTED_SOURCE_YEAR = 1994;

inline constexpr const char* IMPORT_DISK_SPACE_MESSAGE =
    "YOU DO NOT HAVE ENOUGH HARD DISK\nSPACE TO DO THIS.";
inline constexpr const char* IMPORT_POOL_FULL_MESSAGE =
    "THERE ISN'T ANY SPACE\nAVAILABLE IN THE CURRENT TEAM\nPOOL FOR ANOTHER TEAM.";

// Teams into the loaded universe (current_universe). The ".V20" team's players get the year
// 1994 and portrait 0; the two ".V20" imports differ in the scouting emphasis they set.
bool import_v20_team(std::string_view path, std::string& message);
bool import_v20_team_alt(std::string_view path, std::string& message);
bool import_t30_team(std::string_view path, std::string& message);

// New universes: a ".MAJ" of two divisions per league (58917 bytes, or 58789 without norm
// tables) or of three (59771 bytes), and an ".M30" (58512 bytes).
bool import_maj_universe(std::string_view path, std::string& message);
bool import_maj3_universe(std::string_view path, std::string& message);
bool import_m30_universe(std::string_view path, std::string& message);

} // namespace vellamore
