// The Utilities menu's text exports: ask for a file name and the statistics, then write the
// chosen team or the loaded universe as a ".ujt" file into the working directory.
#pragma once

#include "model/team.h"

namespace vellamore {

// Exports the team. MENU_TITLE_SCREEN when it ran or was cancelled, else the menu code chosen
// from the name popup's menu bar. Nothing in the team changes.
int export_team_text(const TeamRecord& team);

// Exports the loaded universe with every cached team, the same way.
int export_universe_text();

} // namespace vellamore
