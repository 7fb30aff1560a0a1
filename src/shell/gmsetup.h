// The human- and computer-managed teams of the general-manager mode: the two lists of team
// cache slots, the reset of a team's general-manager record when the team changes hands, and
// the GM Set Up screen (44), which shows both lists side by side. Dragging a computer team
// onto the human list asks for its general manager's name and makes it human-managed;
// dragging a human team anywhere off its row gives it back to the computer. Changed teams
// go into the team cache and are written with the others at the end.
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

constexpr int GM_SETUP_PICTURE = 46;
constexpr int GM_SETUP_ROWS = 16;             // rows of each list
constexpr int GM_SETUP_FIRST_COMPUTER_ROW = 16; // fields 0-15 human rows, 16-31 computer rows
constexpr int GM_SETUP_FIELDS = 32;

// The general manager's name popup the set-up asks before a team becomes human-managed:
// RESULT_STAY when the name was written into the team's general-manager record, otherwise
// the code that left it (the team untouched). The program sets it to ask_gm_name
// (shell/gmname.h); until then the screen runner's refusal of its screen stands for the user
// leaving it: nothing changes and the set-up stays.
extern int (*gm_name_popup)(TeamRecord& team);

// Moves the entries of a list to its front, keeping their order.
void pack_team_list(std::array<std::uint8_t, TEAM_CACHE_SLOTS>& list);

// Puts the GM Set Up screen under SCREEN_GM_SETUP.
void register_gm_setup_screen();

} // namespace vellamore
