// The replacement of a retiring player by a newly generated one of the same position.
#pragma once

namespace vellamore {

struct TeamRecord;

// Puts a new player into the slot (0..39) of the team: generated for the primary position of
// the slot's playing record (a pitcher for that record's pitcher role), given a simulated
// previous season as his historical line (block 0), his rating record (block 3), his aged
// playing record (block 4) and empty simulated and career blocks (1, 2) that carry his
// identity. He gets the team's code, every month of availability, own counts and no
// head-to-head id. The name lists must be open; the caller stores the team. A slot outside
// 0..39 changes nothing.
void replace_with_new_player(TeamRecord& team, int slot);

} // namespace vellamore
