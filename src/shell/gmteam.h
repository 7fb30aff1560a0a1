// The working team of the general manager's screens (scouting emphasis, call-ups): a copy of
// a human-managed team that the screen changes, and the saved copy that RESTORE goes back to.
// The cache gets the working team when another team is chosen or the screen is left.
#pragma once

#include <memory>

#include "model/team.h"

namespace vellamore {

extern std::unique_ptr<TeamRecord> callup_team;
extern std::unique_ptr<TeamRecord> callup_team_saved;

// Allocates both and copies the first human-managed cached team (slot order) into them;
// false, both freed, when no team is human-managed.
bool take_first_human_team();
void free_working_team();

// "CHOOSE A TEAM" for one team. On acceptance the working team goes into the cache (its
// lineup gaps filled first when asked) and the chosen team becomes the working team; a
// computer-managed one is refused with "THAT TEAM IS COMPUTER MANAGED." and the previous team
// comes back. RESULT_ACCEPT once the working team went into the cache (whether the chosen
// team was taken or refused), RESULT_CANCEL when nothing was chosen, or the menu code chosen
// inside the picker.
int choose_working_team(bool fill_gaps);

// After the working team went into the cache: the user's team again from the cache when it
// is the same team (file stem compared without regard to case).
void reload_user_team_if_working();

} // namespace vellamore
