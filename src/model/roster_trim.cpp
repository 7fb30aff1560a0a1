// The computer's roster limit. Kept apart from the roster lists so that code using only the
// lists does not need the computer manager linked in.
#include "engine/manager.h"
#include "model/roster.h"

namespace vellamore {

void trim_active_roster(TeamRecord& team) {
    trim_position_players(team);
    trim_pitchers(team);
}

} // namespace vellamore
