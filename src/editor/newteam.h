// Building a team from the players of a universe on the hard disk: the new team record, the
// pools of position players and pitchers gathered from every team file of the universe loaded
// as the source, copying a pool player into a team, closing up the roster, and the roster
// check before a team is stored. The create-team wizard and the roster editor share them.
//
// A pool entry keeps a copy of the player's historical record and the universe, team file and
// slot it came from, so that a copy or a card reads that very record again even when another
// universe is loaded meanwhile or two players share a name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/player.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// Slots of a created team: pitchers in 0..15, position players in 16..39.
constexpr int NEW_TEAM_PITCHER_SLOTS = 16;
constexpr int NEW_TEAM_BATTER_SLOTS = 24;
constexpr int NEW_TEAM_FIRST_BATTER_SLOT = 16;
// The least numbers a created team must have.
constexpr int NEW_TEAM_MIN_BATTERS = 15;
constexpr int NEW_TEAM_MIN_PITCHERS = 10;

struct PoolEntry {
    PlayerRecord record{};  // his block-0 record as the pool was built
    std::string directory;  // the universe under "teams35\" it was read from
    std::string stem;       // his team file
    std::uint8_t slot = 0;  // his slot there
};

extern std::vector<PoolEntry> batter_pool;
extern std::vector<PoolEntry> pitcher_pool;
extern bool batter_pool_built;
extern bool pitcher_pool_built;

// The universe current when the wizard or the roster editor started, its general-manager flag,
// and the loaded universe's own flag (the own flag stands in for it while it is loaded).
extern std::string own_universe_dir;
extern std::uint8_t own_gm_flag;
extern std::uint8_t loaded_universe_gm_flag;
// The least numbers of position players and pitchers the team being edited must keep.
extern int min_batters;
extern int min_pitchers;

// A team record with no players, the names "NEW TEAM", "HOME TOWN", "NEW", the stem
// "NEWTEAM", every slot list empty, scouting emphasis 30 and manager profile 50.
void init_new_team(TeamRecord& team);

// Takes the current universe as the own one (directory and general-manager flag); no pools.
void begin_roster_editing();

// Builds a pool from the team files of the loaded universe (first league's index i, then the
// second's, for i = 0..29): the used slots holding position players (or pitchers). Changed
// cached teams are written first, so the files hold what the user sees. A team file that does
// not read whole is left out. The batter pool is sorted by position then name, the pitcher
// pool by name. Returns the number of team files left out.
int fill_batter_pool(std::vector<PoolEntry>& pool);
int fill_pitcher_pool(std::vector<PoolEntry>& pool);
// Builds the pool a page needs when it is not built yet; the number of team files left out.
int build_pool(bool pitchers);
void release_pools();

// Primary position ascending (catchers first), keeping the order of equal positions.
void sort_pool_by_position(std::vector<PoolEntry>& pool);
// Within each run of equal position: last name, then first name, without regard to case.
void sort_pool_by_name(std::vector<PoolEntry>& pool);

// Reads the entry's team file again and gives his five records (blocks 0..4) from the slot he
// came from, when that slot still holds a player of his names. False when the file does not
// read whole or he is gone.
bool read_pool_player(const PoolEntry& entry, TeamRecord& buffer, int& slot);

// Copies pool entry `index` into the new team at team row `row` (slot row + 16 for a position
// player, row for a pitcher), replacing whoever stands there, then closes up the roster. False
// (nothing changed) when the entry or row is out of range or his record cannot be read.
bool copy_pool_player_to_new_team(TeamRecord& team, const std::vector<PoolEntry>& pool, int row,
                                  int index);
// Moves pitchers up towards slot 0 and position players towards slot 16 over empty slots.
void compact_new_team(TeamRecord& team);
// Empties slot row + 16 (row) in all five blocks, then closes up the roster.
void remove_new_team_batter(TeamRecord& team, int row);
void remove_new_team_pitcher(TeamRecord& team, int row);
// An empty slot: last name emptied and team code 255 in all five blocks.
void empty_team_slot(TeamRecord& team, int slot);

// What a team lacks for the roster check: nothing, position players (checked first), pitchers.
enum class RosterShortage { none, batters, pitchers };
RosterShortage roster_shortage(const TeamRecord& team);
// The roster editor's least counts: the team's own counts, at most 15 and 10.
void set_least_roster_counts(const TeamRecord& team);

// 1 when the team has at least min_batters position players and min_pitchers pitchers, else 0
// with the message naming what is missing. With reset the team gets colour presets 0, the
// stadium "FENWAY" and code, league and division 255. Then the staff, reserve list and lineups
// are rebuilt.
int validate_team_roster(TeamRecord& team, bool reset);

// Whether "teams35\<directory>\<directory>.m35" reads whole (a universe that can be loaded).
bool universe_readable(std::string_view directory);
// Puts the loaded universe away (its own general-manager flag back, written) and loads
// `directory` in its place, keeping its flag in loaded_universe_gm_flag and giving it
// own_gm_flag. The pools are released. False, nothing changed, when its majors file does not
// read whole.
bool load_source_universe(std::string_view directory);
// Whether the loaded universe is the own one.
bool own_universe_loaded();
// Puts the loaded universe away and loads the own one again.
void restore_own_universe();

// The roster editor: pool entry `index` into `slot` of the team (255: the first empty slot,
// which also goes onto the reserve list), his five records over the slot's, each with the
// team's code. False when nothing was added (a full team, an entry out of range, a record
// that cannot be read).
bool add_player_from_pool(TeamRecord& team, const std::vector<PoolEntry>& pool, int slot,
                          int index);
// The used slots of the team's position players (pitchers) in slot order, 255 after the last.
void list_shown_batters(const TeamRecord& team, std::uint8_t (&slots)[NEW_TEAM_BATTER_SLOTS]);
void list_shown_pitchers(const TeamRecord& team, std::uint8_t (&slots)[NEW_TEAM_PITCHER_SLOTS]);

} // namespace vellamore
