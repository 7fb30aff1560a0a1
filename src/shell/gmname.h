// The general manager's name popup (screen 45): before GM Set Up hands a team to a human
// general manager it asks for his name. The entry starts with the team's name; DONE writes
// the entry into the team's general-manager record, the menu bar leaves the team as it was.
#pragma once

#include <cstddef>

#include "model/team.h"

namespace vellamore {

constexpr int GM_NAME_OVERLAY = 47;
constexpr int GM_NAME_X = 165;
constexpr int GM_NAME_Y = 105;
constexpr std::size_t GM_NAME_LENGTH = sizeof(GmRecord::name) - 1; // 23 characters

// The popup's fields.
constexpr int GM_NAME_TEAM_FIELD = 0;
constexpr int GM_NAME_ENTRY_FIELD = 1;
constexpr int GM_NAME_DONE_FIELD = 2;

// Runs the popup over the current screen. DONE: the entry becomes the general manager's name
// (team +250) and the result is RESULT_STAY; a menu code chosen in the bar is returned as it
// came and the team is not touched. The caller stores the team.
int ask_gm_name(TeamRecord& team);

// Puts the popup under SCREEN_GM_NAME and makes it the one GM Set Up asks.
void register_gm_name_screen();

} // namespace vellamore
