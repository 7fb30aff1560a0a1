// The call-up screens: the roster's position players above the team's batting prospects
// (screen 46) and its pitchers above the pitching prospects (screen 47). A prospect dragged
// onto a roster row is called up into that slot (an empty row: the first free slot), the
// player there leaving the majors; a right click on a prospect opens the scout's report, in
// which KEEP marks him kept. Both screens work on one copy of a human-managed team, which
// goes into the cache, with the displaced players recorded, when screen 46 is left or
// another team is chosen.
#pragma once

namespace vellamore {

constexpr int CALLUP_BATTERS_PICTURE = 48;
constexpr int CALLUP_PITCHERS_PICTURE = 49;
constexpr int CALLUP_ROSTER_ROWS = 16;
constexpr int CALLUP_FIRST_PROSPECT_ROW = 16;
constexpr int CALLUP_PROSPECT_ROWS = 6;
constexpr int CALLUP_ROW_LEFT = 20;
constexpr int CALLUP_ROSTER_TOP = 106;
constexpr int CALLUP_PROSPECT_TOP = 350;
constexpr int CALLUP_ROW_PITCH = 14;

// Runs screen 46 and returns the menu code it was left with.
int run_callup_screen();

void register_callup_screens();

} // namespace vellamore
