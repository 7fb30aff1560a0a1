// The Add/Remove Teams screen: the current universe's teams beside the team files of a source
// universe. A source team dragged onto the universe's list is copied in under a new file name
// (in no league until an alignment places it); a universe team dragged off the list is
// removed with its file. RESTORE brings back the universe as it was on entry. Leaving after a
// removal renumbers the leagues and resets the season.
#pragma once

namespace vellamore {

constexpr int ADD_TEAMS_PICTURE = 45;

// The League menu's "Add/Remove Teams": the backup of the universe, then the screen. A backup
// that cannot be made whole is told and the screen does not open (the title screen follows).
int run_add_teams_screen();

void register_add_teams_screen();

} // namespace vellamore
