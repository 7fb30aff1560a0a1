// Writing teams and universes as text files (".ujt"). Each file is made whole in memory and
// written in one atomic step, so a failed export leaves no partial file behind.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// The file name an export proposes: the first five characters of the name with blanks left
// out, then "XXX".
std::string proposed_text_file_name(std::string_view name);

// The file an export writes for a typed name: "<name>.ujt" in the working directory, or ""
// when the name is empty or would name anything but a file of that directory.
std::string text_file_for_name(std::string_view name);

// Writes the team as a team file with the statistics of the flag (0 historical, 1 simulated).
bool write_team_text_file(const TeamRecord& team, std::string_view path, int stats_flag);

// Writes the universe and the teams of the 60 cache slots (null: no team) as a universe file.
bool write_universe_text_file(const UniverseRecord& universe,
                              const std::array<const TeamRecord*, 60>& teams,
                              std::string_view path, int stats_flag);

} // namespace vellamore
