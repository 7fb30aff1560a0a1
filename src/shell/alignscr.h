// The two divisional-alignment screens: three divisions of up to eight teams in each league
// (one league shown at a time), or one division of up to ten teams in each league (both shown).
// Teams are dragged from the universe's team list into a division's slots and out of them;
// leaving through the menu bar after a change asks whether to save the alignment, which
// rewrites the league tables and the team files and resets the season. Each screen can switch
// the universe to the other structure.
#pragma once

#include <string>
#include <vector>

namespace vellamore {

constexpr int ALIGNMENT_PICTURE = 42;
constexpr int ALIGNMENT_10_PICTURE = 105;

// Shows names of teams in a message box under a first line, as many as fit two lines.
void tell_team_names(const char* line1, const std::vector<std::string>& names);

// Writes every cached team and the majors file in one save, so that the league tables and the
// team files always agree on disk.
void write_universe_and_teams();

void register_alignment_screens();

} // namespace vellamore
