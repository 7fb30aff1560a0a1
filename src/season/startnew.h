// Starting a new season: erasing the old one and setting up the next.
#pragma once

#include "model/team.h"

namespace vellamore {

// Makes the team's other designated-hitter setting from its own (the DH setting when its
// league uses the designated hitter, else the pitcher-bats setting), for both pitcher hands:
// batting orders, positions and benches are copied; towards the pitcher-bats setting the last
// DH place is taken out (the DH becomes the last bench entry), the places behind it move up
// and the ninth place becomes the pitcher's; towards the DH setting the ninth place becomes
// the DH, taken from the bench by the best batting average against that hand. Every place of
// the pitcher-bats setting whose position is the pitcher's then holds no player.
void sync_dh_lineups(TeamRecord& team);

} // namespace vellamore
