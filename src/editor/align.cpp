/*
 * Moves teams between the league tables and the slots of two alignment screens, one with three
 * divisions to a league and one with a single division. A slot holds a pool index, and a
 * SlotLayout lets the same loading, closing-up and saving code serve both screens.
 * list_alignment_teams has to run before the slots are loaded, because they also refer to rows of
 * its list. A save takes every team out of the leagues on disk, then reads the placed teams back
 * from their files and gives each the code, division and table entry of its slot. Rebuilding goes
 * the other way, renumbering the cached teams without using the slots.
 */
#include "editor/align.h"

#include <cstring>
#include <memory>
#include <span>

#include "editor/editsvc.h"
#include "editor/teamfile.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/utility.h"

namespace vellamore {

std::array<std::array<char, 15>, ALIGNMENT_LIST_SIZE> alignment_team_names = {};
// Runs parallel to alignment_team_names: the pool entry that each listed row came from.
std::array<std::uint8_t, ALIGNMENT_LIST_SIZE> alignment_team_pool_index = {};
std::uint8_t alignment_team_count = 0;
// A slot has two parallel values, the team's row in the alignment list here and its pool index in
// the next array. The saves go by the pool index alone, so code that moves a team must move both.
std::array<std::uint8_t, ALIGNMENT_SLOTS> alignment_slot_team = {};
std::array<std::uint8_t, ALIGNMENT_SLOTS> alignment_slot_pool_index = {};
std::array<std::uint8_t, ALIGNMENT_10_SLOTS> alignment_10_slot_team = {};
std::array<std::uint8_t, ALIGNMENT_10_SLOTS> alignment_10_slot_pool_index = {};
std::uint8_t alignment_league_shown = 0;
std::uint8_t alignment_changed = 0;

namespace {

using SlotPlace = int (*)(int slot);

// One screen's slots as the save and the loaders see them.
struct SlotLayout {
    // The spans refer to the global slot arrays, so writing through a layout, even one passed as
    // const, changes the screen's own state.
    std::span<std::uint8_t> teams;
    std::span<std::uint8_t> pools;
    // These two turn a slot number into a league and an index in that league's tables. Both are
    // needed because the order of the columns need not be the order of the divisions.
    SlotPlace league;
    SlotPlace index;
    int column_slots;
};

SlotLayout three_division_layout() {
    return {alignment_slot_team, alignment_slot_pool_index, alignment_slot_league,
            alignment_slot_index, ALIGNMENT_COLUMN_SLOTS};
}

SlotLayout one_division_layout() {
    return {alignment_10_slot_team, alignment_10_slot_pool_index, alignment_10_slot_league,
            alignment_10_slot_index, ALIGNMENT_10_COLUMN_SLOTS};
}

std::uint8_t division_of_index(int index) { return static_cast<std::uint8_t>(index / DIVISION_TEAMS); }

// The first slot of the column that holds a team of this league and division.
int first_slot_of_column(const SlotLayout& layout, int league, int division) {
    // The column is found through the layout's own mapping, since on the three-division screen
    // slot 0 belongs to index 10, which is division 1. A division that the screen does not show
    // gives -1.
    for (int slot = 0; slot < static_cast<int>(layout.pools.size()); ++slot)
        if (layout.league(slot) == league && division_of_index(layout.index(slot)) == division)
            return slot;
    return -1;
}

// When several listed teams share a name, the first row is the answer.
std::uint8_t list_index_of_name(std::string_view name) {
    for (int i = 0; i < alignment_team_count; ++i)
        if (same_name_ignoring_case(field_text(alignment_team_names[i].data(), 15), name))
            return static_cast<std::uint8_t>(i);
    return ALIGNMENT_EMPTY;
}

std::uint8_t pool_index_of_stem(std::string_view stem) {
    // Without this test an empty stem would match the first unused pool entry and pass for a team.
    if (stem.empty()) return ALIGNMENT_EMPTY;
    for (int i = 0; i < TEAM_POOL_SIZE; ++i)
        if (same_name_ignoring_case(field_text(current_universe->team_pool[i]), stem))
            return static_cast<std::uint8_t>(i);
    return ALIGNMENT_EMPTY;
}

// A team without a name is still reported, by its file stem.
std::string name_for_message(const TeamRecord& team) {
    if (!field_empty(team.name)) return std::string(field_text(team.name));
    return std::string(field_text(team.file_stem));
}

// Each cached team goes to its own column, by its cache slot; a full column leaves it out.
std::vector<std::string> load_slots(const SlotLayout& layout, bool lists_too) {
    std::fill(layout.pools.begin(), layout.pools.end(), ALIGNMENT_EMPTY);
    if (lists_too) std::fill(layout.teams.begin(), layout.teams.end(), ALIGNMENT_EMPTY);
    std::vector<std::string> left_out;
    // The next free position in each column, by league and division. It advances only for a placed
    // team, so gaps between cache slots do not become gaps on the screen.
    int placed[2][DIVISIONS] = {};
    for (int cache_slot = 0; cache_slot < TEAM_CACHE_SLOTS; ++cache_slot) {
        const TeamRecord* team = cached_team(cache_slot);
        if (team == nullptr) continue;
        // Cache slots run league by league and, within a league, division by division. The slot
        // number alone therefore gives the place, and the codes stored in the record are not
        // consulted.
        const int league = cache_slot / LEAGUE_TEAMS;
        const int division = (cache_slot % LEAGUE_TEAMS) / DIVISION_TEAMS;
        const int first = first_slot_of_column(layout, league, division);
        int& position = placed[league][division];
        // A ninth team for a column of eight slots ends here, as does a team whose division has no
        // column on this screen. The caller gets the names of those left out.
        if (first < 0 || position >= layout.column_slots) {
            left_out.push_back(name_for_message(*team));
            continue;
        }
        const auto slot = static_cast<std::size_t>(first + position++);
        layout.pools[slot] = pool_index_of_stem(field_text(team->file_stem));
        if (lists_too) layout.teams[slot] = list_index_of_name(field_text(team->name));
    }
    return left_out;
}

void compact_slots(const SlotLayout& layout) {
    // The mark is set even when no team has to move.
    alignment_changed = 1;
    const int columns = static_cast<int>(layout.pools.size()) / layout.column_slots;
    // Each pass carries one gap to the end of its column, so the next pass can stop one position
    // earlier. From empty, 5, empty, 7 the first pass makes 5, empty, 7, empty and the second 5,
    // 7, empty, empty. Positions start at 1, so the look at the slot before never reaches into the
    // neighbouring column, and the teams keep their order.
    for (int pass = 0; pass < layout.column_slots; ++pass)
        for (int column = 0; column < columns; ++column)
            for (int position = 1; position < layout.column_slots - pass; ++position) {
                const auto slot = static_cast<std::size_t>(column * layout.column_slots + position);
                if (layout.pools[slot] == ALIGNMENT_EMPTY || layout.pools[slot - 1] != ALIGNMENT_EMPTY)
                    continue;
                layout.pools[slot - 1] = layout.pools[slot];
                layout.teams[slot - 1] = layout.teams[slot];
                layout.pools[slot] = ALIGNMENT_EMPTY;
                layout.teams[slot] = ALIGNMENT_EMPTY;
            }
}

int count_uses(std::span<const std::uint8_t> pools, std::uint8_t pool_index) {
    int uses = 0;
    for (std::uint8_t p : pools)
        if (p == pool_index) ++uses;
    return uses;
}

void empty_slot(const SlotLayout& layout, std::size_t slot) {
    layout.pools[slot] = ALIGNMENT_EMPTY;
    layout.teams[slot] = ALIGNMENT_EMPTY;
}

// The pool stem of an entry as a team name for messages.
std::string pool_stem(std::uint8_t pool_index) {
    // ALIGNMENT_EMPTY and other values outside the pool give an empty text instead of a read past
    // the table.
    if (pool_index >= TEAM_POOL_SIZE) return std::string();
    return std::string(field_text(current_universe->team_pool[pool_index]));
}

// Team codes name a place in the leagues, and those places are about to be dealt out again, so a
// remembered code could come to mean another team. Without a system record only the loaded-team
// flag is cleared.
void forget_user_teams() {
    current_team_loaded = 0;
    if (system_record == nullptr) return;
    system_record->current_team_code = NO_TEAM;
    system_record->trade_teams[0] = NO_TEAM;
    system_record->trade_teams[1] = NO_TEAM;
    system_record->box_score_team = NO_TEAM;
}

void copy_league_entry(LeagueRecord& league, int index, const TeamRecord& team) {
    // The sizes are those of the team record's fields, so each table field must be at least as
    // large as its counterpart there.
    std::memcpy(league.team_names[index], team.name, sizeof team.name);
    std::memcpy(league.team_abbreviations[index], team.abbreviation, sizeof team.abbreviation);
    std::memcpy(league.team_stems[index], team.file_stem, sizeof team.file_stem);
    std::memcpy(league.team_tags[index], team.tag, sizeof team.tag);
}

// Changes the record and the league table in memory only; writing the team file is left to the
// caller. The code, division and table entry all come from the same index, so they agree: index 23
// lies in division 2.
void place_team(TeamRecord& team, int league, int index) {
    team.league = static_cast<std::uint8_t>(league);
    team.team_code = make_team_code(league, index);
    team.division = division_of_index(index);
    stamp_team_code(team);
    copy_league_entry(current_universe->leagues[league], index, team);
}

// Steps common to both saves: every team leaves the leagues, the cache is written and let go.
void take_all_teams_out_of_leagues() {
    forget_user_teams();
    for (LeagueRecord& league : current_universe->leagues) clear_league_tables(league);
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        TeamRecord* team = cached_team(slot);
        // The stand-in of a team that did not load keeps its code, so it is never written.
        if (team == nullptr || team_cache_unread[static_cast<std::size_t>(slot)] == 1) continue;
        // Teams that no slot holds keep these values in their files and so end up outside the
        // leagues. A placed team gets new ones when apply_slots reads it back.
        team->team_code = NO_TEAM;
        team->league = NO_TEAM;
        team->division = NO_TEAM;
    }
    // The records were changed directly, so the flag is raised before the save. The cache is let
    // go only after that, because its slots follow the old places and the next steps work from the
    // files.
    teams_modified = 1;
    save_all_teams();
    free_all_teams();
}

// A team placed twice becomes two teams: each further slot of a pool index takes a copy.
void copy_teams_placed_twice(const SlotLayout& layout, std::vector<std::string>& dropped) {
    for (std::size_t slot = 0; slot < layout.pools.size(); ++slot) {
        const std::uint8_t q = layout.pools[slot];
        if (q == ALIGNMENT_EMPTY || count_uses(layout.pools, q) < 2) continue;
        std::size_t second = slot + 1;
        while (layout.pools[second] != q) ++second;
        const std::uint8_t copy = copy_team_for_second_slot(q);
        // A copy that cannot be made costs only the further placement: the original keeps its
        // slot, and the caller is told its stem.
        if (copy == ALIGNMENT_EMPTY) {
            dropped.push_back(pool_stem(q));
            empty_slot(layout, second);
        } else {
            layout.pools[second] = copy;
        }
    }
}

// Counts what stands in the league tables, so it must follow the last place_team.
void finish_league_counts() {
    count_division_sizes(0);
    count_division_sizes(1);
    current_universe->leagues_in_use = static_cast<std::uint8_t>(count_leagues_in_use(*current_universe));
}

std::vector<std::string> apply_slots(const SlotLayout& layout) {
    std::vector<std::string> dropped;
    take_all_teams_out_of_leagues();
    // Copies come before the reading pass, so that a new copy is tested like any other team before
    // it is placed.
    copy_teams_placed_twice(layout, dropped);
    auto team = std::make_unique<TeamRecord>();
    // This pass only finds out which teams can be read. Placing waits for the next one, because a
    // team's index follows from its slot and a dropped team shifts those below it: of 4, 9, 6 with
    // 9 unreadable, 6 must first move up to the second slot.
    for (std::size_t slot = 0; slot < layout.pools.size(); ++slot) {
        const std::uint8_t q = layout.pools[slot];
        if (q == ALIGNMENT_EMPTY || read_team_file(pool_stem(q), *team) == 1) continue;
        dropped.push_back(pool_stem(q));
        empty_slot(layout, slot);
    }
    // A dropped placement leaves no gap in its division.
    if (!dropped.empty()) compact_slots(layout);
    for (std::size_t slot = 0; slot < layout.pools.size(); ++slot) {
        const std::uint8_t q = layout.pools[slot];
        // The file is read again because the single buffer held only the last team of the pass
        // before. An empty slot is passed over and leaves its table entry empty.
        if (q == ALIGNMENT_EMPTY || read_team_file(pool_stem(q), *team) != 1) continue;
        const int s = static_cast<int>(slot);
        place_team(*team, layout.league(s), layout.index(s));
        store_team(*team);
        write_team_file(*team);
    }
    finish_league_counts();
    return dropped;
}

} // namespace

int alignment_slot_league(int slot) { return slot < ALIGNMENT_LEAGUE_SLOTS ? 0 : 1; }

int alignment_slot_index(int slot) {
    // Within a league the columns stand in the order division 1, division 2, division 0. With 24
    // slots to a league, slot 33 gives r = 9 and index 21, the second place of division 2, while r
    // = 16 gives index 0. A division has ten table places but eight slots here, so indexes such as
    // 8 and 18 have no slot.
    const int r = slot % ALIGNMENT_LEAGUE_SLOTS;
    if (r < 8) return r + 10;
    if (r < 16) return r + 12;
    return r - 16;
}

int alignment_10_slot_league(int slot) { return slot < ALIGNMENT_10_COLUMN_SLOTS ? 0 : 1; }
int alignment_10_slot_index(int slot) { return slot % ALIGNMENT_10_COLUMN_SLOTS; }

int list_alignment_teams() {
    for (auto& name : alignment_team_names) name.fill('\0');
    alignment_team_pool_index.fill(ALIGNMENT_EMPTY);
    alignment_team_count = 0;
    auto team = std::make_unique<TeamRecord>();
    for (int j = 0; j < TEAM_POOL_SIZE; ++j) {
        const std::string_view stem = field_text(current_universe->team_pool[j]);
        // Unused entries and teams that cannot be read take no row, so rows and pool indexes drift
        // apart: if entry 1 is unused, entry 2 is row 1.
        if (stem.empty() || read_team_file(stem, *team) != 1) continue;
        const std::size_t n = alignment_team_count++;
        alignment_team_pool_index[n] = static_cast<std::uint8_t>(j);
        // The whole name field is copied, so it must fit the 15 bytes of a row; the zero put at
        // the end afterwards closes a name that fills them all.
        std::memcpy(alignment_team_names[n].data(), team->name, sizeof team->name);
        alignment_team_names[n][14] = '\0';
    }
    return alignment_team_count;
}

// The rows stored beside the pool indexes are looked up in the alignment list, so
// list_alignment_teams must have filled it for the current pool.
std::vector<std::string> load_alignment_from_leagues() { return load_slots(three_division_layout(), true); }
std::vector<std::string> load_alignment_10_from_leagues() { return load_slots(one_division_layout(), true); }

void compact_alignment_slots() { compact_slots(three_division_layout()); }
void compact_alignment_10_slots() { compact_slots(one_division_layout()); }

int count_slot_uses(std::uint8_t pool_index) { return count_uses(alignment_slot_pool_index, pool_index); }
int count_slot_uses_10(std::uint8_t pool_index) { return count_uses(alignment_10_slot_pool_index, pool_index); }

std::uint8_t copy_team_for_second_slot(std::uint8_t pool_index) {
    // Room in the pool and on the disk is tested before the file is read, and every failure gives
    // the same ALIGNMENT_EMPTY. On success the answer is the copy's own pool index, which the
    // caller puts in the further slot.
    if (pool_index >= TEAM_POOL_SIZE || first_free_pool_entry() == TEAM_POOL_FULL) return ALIGNMENT_EMPTY;
    if (enough_disk_space(TEAM_COPY_BYTES) != 1) return ALIGNMENT_EMPTY;
    auto team = std::make_unique<TeamRecord>();
    if (read_team_file(pool_stem(pool_index), *team) != 1) return ALIGNMENT_EMPTY;
    const int entry = store_new_team(*team);
    return entry == TEAM_POOL_FULL ? ALIGNMENT_EMPTY : static_cast<std::uint8_t>(entry);
}

int league_structure_change_allowed(int direction) {
    if (direction == 1) {
        // Going to one division needs divisions 1 and 2 empty in both leagues. Only the first slot
        // of each of those columns is looked at, which is enough once the columns are closed up.
        for (int slot : {0, 8, 24, 32})
            if (alignment_slot_pool_index[static_cast<std::size_t>(slot)] != ALIGNMENT_EMPTY) return 0;
        return 1;
    }
    // Going to three divisions needs at most eight teams in a column. These are the ninth and
    // tenth slots of the two columns of ten, the ones for which a column of eight has no room.
    for (int slot : {8, 9, 18, 19})
        if (alignment_10_slot_pool_index[static_cast<std::size_t>(slot)] != ALIGNMENT_EMPTY) return 0;
    return 1;
}

void clear_league_tables(LeagueRecord& league) {
    std::memset(league.team_names, 0, sizeof league.team_names);
    std::memset(league.team_abbreviations, 0, sizeof league.team_abbreviations);
    std::memset(league.team_stems, 0, sizeof league.team_stems);
    std::memset(league.team_tags, 0, sizeof league.team_tags);
}

void count_division_sizes(int league) {
    LeagueRecord& record = current_universe->leagues[league];
    for (int d = 0; d < DIVISIONS; ++d) {
        std::uint8_t teams = 0;
        // Occupied places are counted wherever they stand, so gaps do not matter. The result is
        // kept twice, in the league record and in the universe record, and both must be set
        // together.
        for (int k = 0; k < DIVISION_TEAMS; ++k)
            if (!field_empty(record.team_stems[d * DIVISION_TEAMS + k])) ++teams;
        record.division_teams[d] = teams;
        current_universe->division_teams[league][d] = teams;
    }
}

std::vector<std::string> apply_alignment() { return apply_slots(three_division_layout()); }
std::vector<std::string> apply_alignment_10() { return apply_slots(one_division_layout()); }

void rebuild_league_tables() {
    forget_user_teams();
    for (LeagueRecord& league : current_universe->leagues) clear_league_tables(league);
    // Whether a record was read whole goes by the slot it comes from, not by the one its new
    // code names: a stand-in is never written, a team read whole always is.
    const auto unread = team_cache_unread;
    team_cache_unread.fill(0);
    for (int league = 0; league < 2; ++league)
        for (int d = 0; d < DIVISIONS; ++d) {
            // Counts the teams found so far in this division, so gaps close up: teams in places 0,
            // 2 and 3 of a division get 0, 1 and 2. It never runs ahead of `i`, so a team only
            // moves down.
            int k = 0;
            for (int i = 0; i < DIVISION_TEAMS; ++i) {
                const int slot = league * LEAGUE_TEAMS + d * DIVISION_TEAMS + i;
                TeamRecord* team = cached_team(slot);
                if (team == nullptr) continue;
                place_team(*team, league, d * DIVISION_TEAMS + k++);
                if (unread[static_cast<std::size_t>(slot)] == 0) write_team_file(*team);
            }
        }
    finish_league_counts();
    // The records still sit in the slots of their old places while their codes name the new ones.
    // Letting them go and loading again from the rebuilt tables brings slots and codes back
    // together.
    free_all_teams();
    load_all_teams();
}

} // namespace vellamore
