// Naming and storing the new team files of the current universe: the first free numeric stem,
// the first free entry of the universe's team pool, and the check that the pool is full.
// Creating a team, adding a copy of a team and importing one all name their files this way.
#pragma once

#include <string>

#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// store_new_team's answer when no pool entry is free.
constexpr int TEAM_POOL_FULL = 64;

// 1 when each of the 64 pool entries, taken in order, names an existing team file of the
// universe's directory; 0 at the first entry that does not (an empty entry never does).
int team_pool_full(const UniverseRecord& universe);

// The first decimal text n = 0, 1, 2 ... that is none of the current universe's 64 pool
// entries (compared without regard to case) and no file "teams35\<universe>\<n>.t35".
std::string make_team_file_name();

// The first pool index of the current universe whose entry names no existing team file, or
// TEAM_POOL_FULL.
int first_free_pool_entry();

// Gives the team a new stem (make_team_file_name), the universe's abbreviation as its tag and
// the first free pool entry, then writes its file. Returns the pool index, or TEAM_POOL_FULL
// with nothing written or changed. The pool entry lasts once the universe is next written.
int store_new_team(TeamRecord& team);

} // namespace vellamore
