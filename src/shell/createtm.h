// The create-team wizard: a new team of 40 slots filled from the player pools of a universe on
// the hard disk, named in a popup and stored as a new team file of the current universe, in no
// league until the alignment puts it into one.
#pragma once

#include "model/team.h"

namespace vellamore {

constexpr int NEW_TEAM_NAME_PICTURE = 63; // "namepop.cmp", an overlay
constexpr int NEW_TEAM_NAME_X = 200;
constexpr int NEW_TEAM_NAME_Y = 100;
// The popup's fields.
constexpr int NEW_TEAM_NAME_FIELD = 0;
constexpr int NEW_TEAM_TOWN_FIELD = 1;
constexpr int NEW_TEAM_ABBREVIATION_FIELD = 2;
constexpr int NEW_TEAM_ACCEPT_FIELD = 3;

// The bytes a team file takes, before the margin every free-space test adds.
constexpr unsigned NEW_TEAM_DISK_SPACE = sizeof(TeamRecord);

// Utilities "Create Team": RESULT_STAY when the wizard ended (stored or refused), or the menu
// code that left it (the team is then discarded).
int create_team();

// The name popup on the team record: RESULT_ACCEPT after "ACCEPT" (an empty name becomes
// "NO NAME"), else the menu code, the names unchanged.
int ask_new_team_names(TeamRecord& team);

void register_create_team_screens();

} // namespace vellamore
