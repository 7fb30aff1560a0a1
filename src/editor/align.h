// Divisional alignment: the universe's teams placed into the divisions of both leagues, and
// the rewrite of the league tables, team codes, divisions and players that a saved alignment
// (or a team removal) makes.
//
// Two layouts of slots. The three-division screen has 48 slots, 2 leagues x 3 columns x 8:
// within a league (r = slot mod 24) slots 0..7 are division 1 (team indexes 10..17), 8..15
// division 2 (20..27) and 16..23 division 0 (0..7). The one-division screen has 20 slots:
// 0..9 the first league's division 0 (indexes 0..9), 10..19 the second league's. A slot holds
// the list index and the pool index of its team, 255 when empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

constexpr int ALIGNMENT_LIST_SIZE = 64;
constexpr int ALIGNMENT_SLOTS = 48;
constexpr int ALIGNMENT_LEAGUE_SLOTS = 24;
constexpr int ALIGNMENT_COLUMN_SLOTS = 8;
constexpr int ALIGNMENT_10_SLOTS = 20;
constexpr int ALIGNMENT_10_COLUMN_SLOTS = 10;
constexpr std::uint8_t ALIGNMENT_EMPTY = 255;
// The free space a copied team needs, as for a new team.
constexpr std::uint64_t TEAM_COPY_BYTES = sizeof(TeamRecord);

// The team list: names and pool indexes of the universe's readable team files.
extern std::array<std::array<char, 15>, ALIGNMENT_LIST_SIZE> alignment_team_names;
extern std::array<std::uint8_t, ALIGNMENT_LIST_SIZE> alignment_team_pool_index;
extern std::uint8_t alignment_team_count;
// The three-division screen's slots.
extern std::array<std::uint8_t, ALIGNMENT_SLOTS> alignment_slot_team;
extern std::array<std::uint8_t, ALIGNMENT_SLOTS> alignment_slot_pool_index;
// The one-division screen's slots.
extern std::array<std::uint8_t, ALIGNMENT_10_SLOTS> alignment_10_slot_team;
extern std::array<std::uint8_t, ALIGNMENT_10_SLOTS> alignment_10_slot_pool_index;
extern std::uint8_t alignment_league_shown;
// 1 once a placement or removal was made on either screen; only RESTORE clears it.
extern std::uint8_t alignment_changed;

// The league (0, 1) and the team index a slot gives its team.
int alignment_slot_league(int slot);
int alignment_slot_index(int slot);
int alignment_10_slot_league(int slot);
int alignment_10_slot_index(int slot);

// Fills the team list from the universe's pool: every non-empty entry whose team file reads
// whole, in pool order. Returns the count.
int list_alignment_teams();

// Fill the slots from the team cache: each cached team goes to its league half and its
// division (cache slot mod 30 / 10) at the next position of that column. A column holds 8
// (three divisions) or 10 (one division) teams; the names of teams that do not fit are
// returned, and those teams stay unplaced. The list index is the first list entry of the same
// name, the pool index the first pool entry of the same stem (both 255 when none).
std::vector<std::string> load_alignment_from_leagues();
std::vector<std::string> load_alignment_10_from_leagues();

// Closes up the used slots of each column towards its top; marks alignment_changed.
void compact_alignment_slots();
void compact_alignment_10_slots();

// How many of the 48 (20) slots hold the pool index.
int count_slot_uses(std::uint8_t pool_index);
int count_slot_uses_10(std::uint8_t pool_index);

// Copies team file q into a new team file (a new numeric stem, the universe's abbreviation as
// its tag) and a free pool entry; returns that entry, or 255 when there is no free entry, too
// little disk space, or team q cannot be read.
std::uint8_t copy_team_for_second_slot(std::uint8_t pool_index);

// 1 when a change of structure is allowed: direction 1 (three divisions to one) when the left
// and middle columns of both leagues are empty on the three-division screen, direction 3 (one
// to three) when no league holds more than eight teams on the one-division screen.
int league_structure_change_allowed(int direction);

// Empties the league's team names, abbreviations, stems and tags.
void clear_league_tables(LeagueRecord& league);
// The number of teams in divisions 0, 1, 2 into the league and the universe header.
void count_division_sizes(int league);

// Saves the slots into the universe and the team files: every cached team leaves its league,
// the cache is written and released, a team placed twice is copied for its second place, and
// each placed team gets its league, code and division (stamped into all its players), its
// league-table entry, a place in the cache and its file written. Division sizes and the
// leagues in use follow. Returns the names of placements that were dropped (no room for a
// copy, a team file that cannot be read). The caller resets the season and writes the
// universe.
std::vector<std::string> apply_alignment();
std::vector<std::string> apply_alignment_10();

// After teams left the league tables: every cached team is renumbered within its division of
// ten in cache order (team k of division d gets index 10 d + k), gets its league-table entry,
// its code stamped into its players and its file written; the division sizes and leagues in
// use follow and the cache is loaded again.
void rebuild_league_tables();

} // namespace vellamore
