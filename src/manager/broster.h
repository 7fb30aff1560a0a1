// The player roster (position players) and the pitching staff: the rules by which the user
// exchanges an active player with a reserve, as functions over a team record so that they
// run the same with the screens or without them.
//
// The rows of either screen list the team's players with the reserve-list players last
// ("EMPTY" placeholders included); the upper rows (15 position players, 10 pitchers) are the
// active group, the rest the reserve group, by row number alone.
#pragma once

#include <cstdint>

#include "model/team.h"

namespace vellamore {

constexpr int ROSTER_ROWS = 24;          // 15 active position players and 9 reserves
constexpr int ROSTER_ACTIVE_ROWS = 15;
constexpr int STAFF_ROWS = 16;           // 10 active pitchers and 6 reserves
constexpr int STAFF_ACTIVE_ROWS = 10;

// A slot entry of a team table as a player slot: 0..39, or 255 for any other value (a
// damaged table reads as nobody).
std::uint8_t checked_slot(std::uint8_t entry);

// Every `from` in the four batting orders and the four bench lists becomes `to`, and every
// `to` becomes `from`, in one pass (255 is never swapped in for a player by this: when one of
// them is 255 only the other's entries change).
void swap_in_lineups(TeamRecord& team, std::uint8_t from, std::uint8_t to);
// The same over the reserve list.
void swap_in_reserve_list(TeamRecord& team, std::uint8_t a, std::uint8_t b);

// Removes an "EMPTY" placeholder from the team (every block, lineups, benches, reserve list)
// and from the rotation, relief lists and closer, whose tables are then normalised, so that
// no later player put into the slot inherits a role.
void remove_placeholder(TeamRecord& team, int slot);

// Empty rotation places behind the filled ones; in each relief list empty entries last and
// reserve-list pitchers behind the active ones. Order is otherwise kept.
void normalise_pitching_tables(TeamRecord& team);

// The roster screen's exchange of position players A (active) and R (reserve): they change
// places in every batting order, bench list and the reserve list; an "EMPTY" A exchanged for
// a real R leaves the team. Nothing happens for a 255 or unused slot.
void exchange_roster_players(TeamRecord& team, std::uint8_t active, std::uint8_t reserve);

// The pitching staff's exchange of pitchers A (active) and R (reserve): A's role (rotation,
// long or short relief, closer; the last table holding him counts) passes to R and R's to A,
// then they change places in the reserve list, and an "EMPTY" A leaves the team.
void exchange_staff_pitchers(TeamRecord& team, std::uint8_t active, std::uint8_t reserve);

// The exchange of two rows of the roster (pitchers 0: rows 0..23) or staff (pitchers 1:
// rows 0..15) screen, given their row list: 1 when the rows lie in different groups and both
// hold players (the exchange is made), 0 otherwise (nothing changes).
int exchange_rows(TeamRecord& team, int pitchers, const std::uint8_t rows[TEAM_PLAYER_SLOTS],
                  int row_a, int row_b);

} // namespace vellamore
