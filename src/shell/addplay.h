// The roster editor of Utilities "Add Players To Team": the user's team on two pages (position
// players and pitchers) takes players of any team of a hard-disk universe or gives players up;
// RESTORE goes back to the team as it was, F6 switches to another team, and leaving asks
// whether the changed team is to be saved.
#pragma once

namespace vellamore {

// Edits current_team (loaded by the caller): RESULT_STAY or the menu code that left it.
int add_players_to_team();

} // namespace vellamore
