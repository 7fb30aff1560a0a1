// The human- and computer-managed teams of the general-manager mode: the two lists of team
// cache slots the GM set-up screen shows side by side, and the reset of a team's
// general-manager record when the team changes hands.
#pragma once

#include <array>
#include <cstdint>

#include "model/stload.h"
#include "model/team.h"

namespace vellamore {

// Cache slots of the human-managed and of the computer-managed teams, in cache order at the
// front of each list, NO_CACHE_SLOT after them; and their counts.
extern std::array<std::uint8_t, TEAM_CACHE_SLOTS> human_list;
extern std::array<std::uint8_t, TEAM_CACHE_SLOTS> computer_list;
extern std::uint8_t human_list_count;
extern std::uint8_t computer_list_count;

// Rebuilds the human list from the team cache and returns its count (also human_list_count).
// Empty cache slots belong to neither list.
int count_human_teams();
// The same for the computer-managed teams.
int list_computer_teams();

// A team's general-manager record as when the team changes hands: a computer team's manager
// takes the team's name; no seasons, no best or worst season yet (255), every count zero. The
// scouting emphasis stays.
void reset_gm_record(TeamRecord& team);
// Resets the record of every cached team and marks the cache changed.
void reset_all_gm_records();

} // namespace vellamore
