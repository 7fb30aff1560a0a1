// The menu handlers, the game launchers and the hand-off to the play program.
#pragma once

#include "model/universe.h"

namespace vellamore {

// 1 when the universe is a general-manager copy (its directory name begins with "GM_"), else
// 0. The directory name is upper-cased in place first, so a copy made as "gm_0" reads (and is
// stored from then on) as "GM_0"; directory names are matched without regard to case.
int is_gm_universe(UniverseRecord& universe);

} // namespace vellamore
