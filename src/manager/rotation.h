// The pitching roles of the current team (five-man rotation, long- and short-relief lists,
// closer): the counts and the exchange of two fields with its refusals, as functions over a
// team record.
#pragma once

#include <cstdint>

#include "model/team.h"

namespace vellamore {

enum class StaffTable : std::uint8_t { rotation, long_relief, short_relief, closer };

// One entry of a table: rotation 0..4, relief lists 0..7, closer 0.
struct StaffField {
    StaffTable table;
    int index;
};

// Rotation places whose pitcher is used and not on the reserve list.
int count_active_starters(const TeamRecord& team);

// The rows a relief list's scroll bar counts: its filled entries (reserve-list pitchers too),
// one more below 8, so that a pitcher can be put after the last one.
int relief_list_rows(const TeamRecord& team, StaffTable table);

// Exchanges the entries of two fields; refused (0, nothing changes) when it would leave fewer
// than four active starters out of exactly four, put a reserve-list pitcher into an empty
// rotation place, or empty the closer. When both hold pitchers they also change places on the
// reserve list. The tables are normalised afterwards. 1 when made.
int exchange_staff_fields(TeamRecord& team, StaffField a, StaffField b);

} // namespace vellamore
