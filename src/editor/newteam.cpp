/*
 * Fills a new or existing team with players copied out of the teams of a universe on disk.
 * begin_roster_editing comes first, as it records which universe is the user's own;
 * load_source_universe may then swap in another, and restore_own_universe brings the own one back.
 * build_pool lists the batters or pitchers of the loaded universe's teams. The copying functions
 * take an index into such a list and read the player's team file again, since a pool entry holds
 * just one of the player's record blocks. validate_team_roster then checks the roster size.
 */
#include "editor/newteam.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "editor/colors.h"
#include "engine/backgame.h"
#include "generic/msgbox.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

std::vector<PoolEntry> batter_pool;
std::vector<PoolEntry> pitcher_pool;
// A pool can be built and still be empty, so this flag, not the size, tells build_pool whether the
// files were read.
bool batter_pool_built = false;
bool pitcher_pool_built = false;
std::string own_universe_dir;
std::uint8_t own_gm_flag = 0;
// The gm_mode that belongs in the loaded universe's file. A source universe has own_gm_flag
// written over its gm_mode in memory, so this value must go back before that universe is saved.
std::uint8_t loaded_universe_gm_flag = 0;
int min_batters = NEW_TEAM_MIN_BATTERS;
int min_pitchers = NEW_TEAM_MIN_PITCHERS;

namespace {

constexpr std::uint8_t SCOUTING_EMPHASIS_START = 30;
constexpr std::uint8_t PROFILE_START = 50;

std::string loaded_directory() {
    if (system_record == nullptr) return {};
    return std::string(field_text(system_record->universe_directory));
}

std::string team_file_of(std::string_view directory, std::string_view stem) {
    return "teams35\\" + std::string(directory) + "\\" + std::string(stem) + ".t35";
}

// The whole team file of a hard-disk universe, with slot bytes that name no player set to none.
bool read_team_at(std::string_view directory, std::string_view stem, TeamRecord& buffer) {
    std::memset(&buffer, 0, sizeof buffer);
    if (!host::is_valid_file_stem(directory) || !host::is_valid_file_stem(stem)) return false;
    if (!host::read_exact(team_file_of(directory, stem), &buffer, sizeof buffer)) {
        debug_log("team " + std::string(stem) + " of universe " + std::string(directory) +
                  " is left out of the pools: it does not read whole");
        std::memset(&buffer, 0, sizeof buffer);
        return false;
    }
    repair_team_header(buffer);
    return true;
}

// A name that begins a longer one sorts first: SMITH before SMITHSON. toupper is undefined for
// most negative values, hence the casts to unsigned char.
int compare_folded(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = std::toupper(static_cast<unsigned char>(a[i]));
        const int y = std::toupper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool name_before(const PoolEntry& a, const PoolEntry& b) {
    const int last = compare_folded(field_text(a.record.last_name), field_text(b.record.last_name));
    if (last != 0) return last < 0;
    return compare_folded(field_text(a.record.first_name), field_text(b.record.first_name)) < 0;
}

bool same_names(const PlayerRecord& a, const PlayerRecord& b) {
    return same_name_ignoring_case(field_text(a.last_name), field_text(b.last_name)) &&
           same_name_ignoring_case(field_text(a.first_name), field_text(b.first_name));
}

// Moves the player's records in all blocks but adjusts no list that names players by slot number,
// such as the rotation or the batting orders.
void move_slot(TeamRecord& team, int from, int to) {
    for (int block = 0; block < PLAYER_BLOCKS; ++block) team.players[block][to] = team.players[block][from];
    empty_team_slot(team, from);
}

int fill_pool(std::vector<PoolEntry>& pool, bool pitchers) {
    pool.clear();
    if (current_universe == nullptr) return 0;
    // The files must hold what the cache holds when the own universe is the source.
    if (teams_modified != 0 && own_universe_loaded()) save_all_teams();
    const std::string directory = loaded_directory();
    auto team = std::make_unique<TeamRecord>();
    int left_out = 0;
    // Goes through team index 0 of each league, then index 1 and so on. The later sorts are
    // stable, so players with equal position and name stay in this order.
    for (int index = 0; index < LEAGUE_TEAMS; ++index) {
        for (const LeagueRecord& league : current_universe->leagues) {
            const std::string_view stem = field_text(league.team_stems[index]);
            if (stem.empty()) continue;
            if (!read_team_at(directory, stem, *team)) {
                ++left_out;
                continue;
            }
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                if (!team_slot_used(*team, slot) || team_slot_is_pitcher(*team, slot) != pitchers) continue;
                PoolEntry entry;
                entry.record = team->players[PLAYER_BLOCK_HISTORICAL][slot];
                // Directory and stem travel with the entry, so it still finds its file after
                // another universe has been loaded.
                entry.directory = directory;
                entry.stem = std::string(stem);
                entry.slot = static_cast<std::uint8_t>(slot);
                pool.push_back(std::move(entry));
            }
        }
    }
    return left_out;
}

} // namespace

// Zero would name player slot 0 in the rotation, batting and bench lists, so after the clearing
// they are set to TEAM_NO_PLAYER. The colours stay zero until validate_team_roster is called with
// reset.
void init_new_team(TeamRecord& team) {
    std::memset(&team, 0, sizeof team);
    set_field_text(team.name, "NEW TEAM");
    set_field_text(team.home_town, "HOME TOWN");
    set_field_text(team.abbreviation, "NEW");
    set_field_text(team.file_stem, "NEWTEAM");
    team.rotation_pointer = TEAM_NO_PLAYER;
    std::memset(team.rotation, TEAM_NO_PLAYER, sizeof team.rotation);
    std::memset(team.long_relievers, TEAM_NO_PLAYER, sizeof team.long_relievers);
    std::memset(team.short_relievers, TEAM_NO_PLAYER, sizeof team.short_relievers);
    team.closer = TEAM_NO_PLAYER;
    std::memset(team.batting_orders, TEAM_NO_PLAYER, sizeof team.batting_orders);
    std::memset(team.batting_positions, TEAM_NO_PLAYER, sizeof team.batting_positions);
    std::memset(team.bench, TEAM_NO_PLAYER, sizeof team.bench);
    std::memset(team.reserve_list, TEAM_NO_PLAYER, sizeof team.reserve_list);
    std::memset(team.gm.scouting_emphasis, SCOUTING_EMPHASIS_START, sizeof team.gm.scouting_emphasis);
    std::memset(team.manager_profile, PROFILE_START, sizeof team.manager_profile);
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) empty_team_slot(team, slot);
}

void begin_roster_editing() {
    release_pools();
    own_universe_dir = loaded_directory();
    own_gm_flag = current_universe != nullptr ? current_universe->gm_mode : 0;
    loaded_universe_gm_flag = own_gm_flag;
}

int fill_batter_pool(std::vector<PoolEntry>& pool) {
    const int left_out = fill_pool(pool, false);
    sort_pool_by_position(pool);
    sort_pool_by_name(pool);
    return left_out;
}

int fill_pitcher_pool(std::vector<PoolEntry>& pool) {
    const int left_out = fill_pool(pool, true);
    sort_pool_by_name(pool);
    return left_out;
}

// The count of unreadable teams comes back just from the call that does the reading; once the pool
// is built, further calls return 0.
int build_pool(bool pitchers) {
    int left_out = 0;
    if (pitchers && !pitcher_pool_built) {
        left_out = fill_pitcher_pool(pitcher_pool);
        pitcher_pool_built = true;
    } else if (!pitchers && !batter_pool_built) {
        left_out = fill_batter_pool(batter_pool);
        batter_pool_built = true;
    }
    return left_out;
}

void release_pools() {
    batter_pool.clear();
    pitcher_pool.clear();
    batter_pool_built = false;
    pitcher_pool_built = false;
}

void sort_pool_by_position(std::vector<PoolEntry>& pool) {
    std::stable_sort(pool.begin(), pool.end(), [](const PoolEntry& a, const PoolEntry& b) {
        return a.record.position < b.record.position;
    });
}

// Sorts by name inside each run of neighbours with equal position, so fill_batter_pool must sort
// by position first. Positions 2, 2, 3 with SMITH, JONES, ADAMS become JONES, SMITH, ADAMS: ADAMS
// stays last because its run is separate.
void sort_pool_by_name(std::vector<PoolEntry>& pool) {
    auto run = pool.begin();
    while (run != pool.end()) {
        const std::uint8_t position = run->record.position;
        auto end = std::find_if(run, pool.end(), [position](const PoolEntry& e) { return e.record.position != position; });
        std::stable_sort(run, end, name_before);
        run = end;
    }
}

// The team file may have changed since the pool was built, so the slot must still be in use and
// hold a player of the same first and last name. The slot is set even when the result is false.
bool read_pool_player(const PoolEntry& entry, TeamRecord& buffer, int& slot) {
    slot = entry.slot;
    if (slot >= TEAM_PLAYER_SLOTS || !read_team_at(entry.directory, entry.stem, buffer)) return false;
    return team_slot_used(buffer, slot) &&
           same_names(buffer.players[PLAYER_BLOCK_HISTORICAL][slot], entry.record);
}

// The row counts within the player's own group, and the pool record decides which group that is. A
// player already in the target slot is replaced. Compaction may then move the newcomer up: with
// pitchers in rows 0 to 2, one copied to row 6 ends in row 3. The team is unchanged on false.
bool copy_pool_player_to_new_team(TeamRecord& team, const std::vector<PoolEntry>& pool, int row,
                                  int index) {
    if (index < 0 || index >= static_cast<int>(pool.size()) || row < 0) return false;
    const PoolEntry& entry = pool[static_cast<std::size_t>(index)];
    const bool pitcher = player_is_pitcher(entry.record);
    if (row >= (pitcher ? NEW_TEAM_PITCHER_SLOTS : NEW_TEAM_BATTER_SLOTS)) return false;
    const int target = pitcher ? row : row + NEW_TEAM_FIRST_BATTER_SLOT;
    auto source = std::make_unique<TeamRecord>();
    int slot = 0;
    if (!read_pool_player(entry, *source, slot)) return false;
    for (int block = 0; block < PLAYER_BLOCKS; ++block) team.players[block][target] = source->players[block][slot];
    compact_new_team(team);
    return true;
}

// Changes two fields in every block; the rest of the old record stays in place until another
// player is copied over it.
void empty_team_slot(TeamRecord& team, int slot) {
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        team.players[block][slot].last_name[0] = '\0';
        team.players[block][slot].team_code = NO_TEAM;
    }
}

// Closes gaps without changing the players' order, pitchers and batters apart. Each pass moves the
// players behind a gap up by one and carries an empty slot to the end, so the next pass can stop
// one slot earlier. Five slots A, -, -, B, C become A, -, B, C, - and then A, B, C, -, -.
void compact_new_team(TeamRecord& team) {
    for (int pass = 0; pass < NEW_TEAM_PITCHER_SLOTS - 1; ++pass)
        for (int j = 1; j <= NEW_TEAM_PITCHER_SLOTS - 1 - pass; ++j)
            if (team_slot_used(team, j) && !team_slot_used(team, j - 1)) move_slot(team, j, j - 1);
    for (int pass = 0; pass < NEW_TEAM_BATTER_SLOTS - 1; ++pass)
        for (int j = NEW_TEAM_FIRST_BATTER_SLOT + 1; j <= TEAM_PLAYER_SLOTS - 1 - pass; ++j)
            if (team_slot_used(team, j) && !team_slot_used(team, j - 1)) move_slot(team, j, j - 1);
}

// Later batters move up a row, so row numbers a caller holds from before the removal no longer
// fit.
void remove_new_team_batter(TeamRecord& team, int row) {
    if (row < 0 || row >= NEW_TEAM_BATTER_SLOTS) return;
    empty_team_slot(team, row + NEW_TEAM_FIRST_BATTER_SLOT);
    compact_new_team(team);
}

void remove_new_team_pitcher(TeamRecord& team, int row) {
    if (row < 0 || row >= NEW_TEAM_PITCHER_SLOTS) return;
    empty_team_slot(team, row);
    compact_new_team(team);
}

RosterShortage roster_shortage(const TeamRecord& team) {
    if (count_position_players(team) < min_batters) return RosterShortage::batters;
    if (count_pitchers(team) < min_pitchers) return RosterShortage::pitchers;
    return RosterShortage::none;
}

// Lets a team that is already short pass with the players it has, without asking more of a larger
// one. Were the constant 14, a team of 12 batters would get a minimum of 12 and a team of 16 would
// get 14.
void set_least_roster_counts(const TeamRecord& team) {
    min_batters = std::min(count_position_players(team), NEW_TEAM_MIN_BATTERS);
    min_pitchers = std::min(count_pitchers(team), NEW_TEAM_MIN_PITCHERS);
}

// The size check precedes every change, so a result of 0 leaves the team as it was. When both
// groups are short, the message names the batters.
int validate_team_roster(TeamRecord& team, bool reset) {
    switch (roster_shortage(team)) {
    case RosterShortage::batters:
        show_message("THIS TEAM DOES NOT HAVE", "ENOUGH BATTERS. PLEASE,", "FILL OUT THE ROSTER.", 1);
        return 0;
    case RosterShortage::pitchers:
        show_message("THIS TEAM DOES NOT HAVE", "ENOUGH PITCHERS. PLEASE,", "FILL OUT THE ROSTER.", 1);
        return 0;
    case RosterShortage::none: break;
    }
    if (reset) {
        set_primary_colors(team, 0);
        set_secondary_colors(team, 0);
        set_field_text(team.stadium, "FENWAY");
        team.team_code = NO_TEAM;
        team.league = NO_TEAM;
        team.division = NO_TEAM;
    }
    remanage_team(team);
    return 1;
}

// Reads into a scratch record, so the loaded universe is not touched; a file shorter than a
// UniverseRecord fails.
bool universe_readable(std::string_view directory) {
    if (!host::is_valid_file_stem(directory)) return false;
    auto record = std::make_unique<UniverseRecord>();
    return host::read_exact("teams35\\" + std::string(directory) + "\\" + std::string(directory) + ".m35",
                            record.get(), sizeof(UniverseRecord));
}

bool own_universe_loaded() { return same_name_ignoring_case(loaded_directory(), own_universe_dir); }

bool load_source_universe(std::string_view directory) {
    // Tested before the current universe is closed, so a refusal leaves it loaded.
    if (system_record == nullptr || !universe_readable(directory)) return false;
    if (current_universe != nullptr) {
        current_universe->gm_mode = loaded_universe_gm_flag;
        save_and_close_universe();
    }
    set_field_text(system_record->universe_directory, directory);
    load_universe();
    loaded_universe_gm_flag = current_universe->gm_mode;
    // While the source is loaded, gm_mode shows the setting of the user's own universe.
    current_universe->gm_mode = own_gm_flag;
    // The pools list players of the universe just closed; releasing them makes the next build_pool
    // read the new one.
    release_pools();
    return true;
}

void restore_own_universe() {
    if (system_record == nullptr) return;
    if (current_universe != nullptr) {
        current_universe->gm_mode = loaded_universe_gm_flag;
        save_and_close_universe();
    }
    set_field_text(system_record->universe_directory, own_universe_dir);
    load_universe();
    loaded_universe_gm_flag = current_universe->gm_mode;
}

// With slot TEAM_NO_PLAYER the player goes to the first free slot; any other slot has its player
// replaced. Either way the records take this team's code.
bool add_player_from_pool(TeamRecord& team, const std::vector<PoolEntry>& pool, int slot, int index) {
    if (index < 0 || index >= static_cast<int>(pool.size())) return false;
    const bool new_slot = slot == TEAM_NO_PLAYER;
    if (new_slot) {
        slot = TEAM_NO_PLAYER;
        for (int s = 0; s < TEAM_PLAYER_SLOTS && slot == TEAM_NO_PLAYER; ++s)
            if (!player_present(team.players[PLAYER_BLOCK_HISTORICAL][s])) slot = s;
        if (slot == TEAM_NO_PLAYER) return false;
    }
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return false;
    auto source = std::make_unique<TeamRecord>();
    int from = 0;
    if (!read_pool_player(pool[static_cast<std::size_t>(index)], *source, from)) return false;
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        team.players[block][slot] = source->players[block][from];
        team.players[block][slot].team_code = team.team_code;
    }
    // A replacement keeps the slot number, so lists naming that slot stay valid; a newly filled
    // slot is entered in the reserve list if that has a free entry.
    if (new_slot) {
        auto free_entry = std::find(std::begin(team.reserve_list), std::end(team.reserve_list), TEAM_NO_PLAYER);
        if (free_entry != std::end(team.reserve_list)) *free_entry = static_cast<std::uint8_t>(slot);
    }
    return true;
}

// Maps screen rows to slots for teams whose batters may stand anywhere. With a pitcher in slot 0,
// batters in 1 and 3 and slot 2 empty, the result is 1, 3, then TEAM_NO_PLAYER to the end.
void list_shown_batters(const TeamRecord& team, std::uint8_t (&slots)[NEW_TEAM_BATTER_SLOTS]) {
    std::fill(std::begin(slots), std::end(slots), TEAM_NO_PLAYER);
    int n = 0;
    for (int s = 0; s < TEAM_PLAYER_SLOTS && n < NEW_TEAM_BATTER_SLOTS; ++s)
        if (team_slot_used(team, s) && !team_slot_is_pitcher(team, s)) slots[n++] = static_cast<std::uint8_t>(s);
}

// The search stops once the array is full, so pitchers in later slots are not listed.
void list_shown_pitchers(const TeamRecord& team, std::uint8_t (&slots)[NEW_TEAM_PITCHER_SLOTS]) {
    std::fill(std::begin(slots), std::end(slots), TEAM_NO_PLAYER);
    int n = 0;
    for (int s = 0; s < TEAM_PLAYER_SLOTS && n < NEW_TEAM_PITCHER_SLOTS; ++s)
        if (team_slot_is_pitcher(team, s)) slots[n++] = static_cast<std::uint8_t>(s);
}

} // namespace vellamore
