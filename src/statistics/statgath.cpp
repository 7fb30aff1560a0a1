// Gathering the leaders' list: the players of the cached teams, of the working team or of the
// post-season copies, or one team total a team, in league, team and slot order before the
// sort. Which slots are used and which hold pitchers is always decided on block 0 of the team
// or copy; the records themselves come from the block of the statistics kind.
#include <memory>

#include "model/stload.h"
#include "model/stutil.h"
#include "model/universe.h"
#include "statistics/statlead.h"

namespace vellamore {

// Filling the list takes two passes: the first counts the matching players, replace_leader_rows
// then makes exactly that many blank rows, and the second appends records in order through
// next_fill. Both passes must select players by the same test, or rows would stay blank or be
// dropped. gather_leaders chooses the source from leader_view and the statistics kind. If a player
// count comes out as zero it returns early, and the previous list stays in place.
std::uint8_t leader_players = LEADER_LIST_BATTERS;
std::uint8_t leader_league = LEADER_BOTH_LEAGUES;
std::uint8_t leader_split = LEADER_SPLIT_BOTH;
std::uint8_t leader_category = 0;
int leader_column_count = BATTING_CATEGORIES;

namespace {

// The next entry an append fills. Lists are filled by position, so a record without a name
// (a team total, a nameless block record) never makes the next one overwrite it.
int next_fill = 0;

// These two kinds are read from separate team copies; for the others the kind itself serves as the
// block number within the team record.
bool is_kind_of_copies(std::uint8_t kind) {
    return kind == LEADER_KIND_PLAYOFFS || kind == LEADER_KIND_CHAMPIONSHIP;
}

// The one filter behind both counting and appending. With pitchers false it takes every used slot
// that does not hold a pitcher.
bool slot_matches(const TeamRecord& team, int slot, bool pitchers) {
    return team_slot_used(team, slot) && team_slot_is_pitcher(team, slot) == pitchers;
}

int count_team_players(const TeamRecord& team, bool pitchers) {
    int n = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (slot_matches(team, slot, pitchers)) ++n;
    return n;
}

void append_team_players(const TeamRecord& team, bool pitchers, int block) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (slot_matches(team, slot, pitchers)) append_leader_row(team_player(team, block, slot));
}

// The cache holds league 0 in its first LEAGUE_TEAMS slots and league 1 in the next LEAGUE_TEAMS.
int first_slot_of(int league) { return league == 0 ? 0 : LEAGUE_TEAMS; }

// Empty cache slots add nothing, and a league number other than 0 or 1 counts as empty.
int count_league(int league, bool pitchers) {
    if (league != 0 && league != 1) return 0;
    int n = 0;
    for (int slot = first_slot_of(league); slot < first_slot_of(league) + LEAGUE_TEAMS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team != nullptr) n += count_team_players(*team, pitchers);
    }
    return n;
}

// Appends only, so the list must already be sized. Each cached team is copied into the one scratch
// record, and a slot that yields no copy is passed over.
void gather_league(int league, bool pitchers, int block) {
    if (league != 0 && league != 1) return;
    auto scratch = std::make_unique<TeamRecord>();
    for (int slot = first_slot_of(league); slot < first_slot_of(league) + LEAGUE_TEAMS; ++slot) {
        if (copy_cached_team(slot, *scratch, 255) == 0) continue;
        append_team_players(*scratch, pitchers, block);
    }
}

// Without a loaded working team the count is 0, which makes gather_leaders keep the old list.
int count_current(bool pitchers) {
    if (current_team == nullptr || current_team_loaded == 0) return 0;
    return count_team_players(*current_team, pitchers);
}

void gather_current(bool pitchers, int block) {
    if (current_team == nullptr || current_team_loaded == 0) return;
    append_team_players(*current_team, pitchers, block);
}

// Reads every copy of the league just to count; gather_league_copies reads them again to fill the
// rows. One buffer is reused, so a copy is valid only until the next read.
int count_league_copies(int league, std::uint8_t kind, bool pitchers) {
    if (league != 0 && league != 1) return 0;
    auto copy = std::make_unique<TeamRecord>();
    int n = 0;
    for (int index = 0; index < LEAGUE_TEAMS; ++index)
        if (read_postseason_copy(kind, make_team_code(league, index), *copy))
            n += count_team_players(*copy, pitchers);
    return n;
}

void gather_league_copies(int league, std::uint8_t kind, bool pitchers) {
    if (league != 0 && league != 1) return;
    auto copy = std::make_unique<TeamRecord>();
    // The block is fixed because the kind has already chosen the copy; it does not name a block as
    // it does for cached teams.
    for (int index = 0; index < LEAGUE_TEAMS; ++index)
        if (read_postseason_copy(kind, make_team_code(league, index), *copy))
            append_team_players(*copy, pitchers, PLAYER_BLOCK_SIMULATED);
}

int count_one_copy(std::uint8_t code, std::uint8_t kind, bool pitchers) {
    auto copy = std::make_unique<TeamRecord>();
    return read_postseason_copy(kind, code, *copy) ? count_team_players(*copy, pitchers) : 0;
}

// Unlike the other gather functions here it sizes the list itself, after the read succeeds, so a
// failed read leaves the rows untouched.
void gather_one_copy(std::uint8_t code, std::uint8_t kind, bool pitchers) {
    auto copy = std::make_unique<TeamRecord>();
    if (!read_postseason_copy(kind, code, *copy)) return;
    replace_leader_rows(count_team_players(*copy, pitchers));
    append_team_players(*copy, pitchers, PLAYER_BLOCK_SIMULATED);
}

// The leagues of a selection in the order they are gathered.
int first_league_of(std::uint8_t leagues) { return leagues == 1 ? 1 : 0; }
// With first_league_of this gives the range 0 to 0 for league 0, 1 to 1 for league 1, and 0 to 1
// for any other value, which is how both leagues are selected.
int last_league_of(std::uint8_t leagues) { return leagues == 0 ? 0 : 1; }

int count_selection(std::uint8_t leagues, std::uint8_t kind, bool pitchers) {
    int n = 0;
    for (int league = first_league_of(leagues); league <= last_league_of(leagues); ++league)
        n += is_kind_of_copies(kind) ? count_league_copies(league, kind, pitchers)
                                     : count_league(league, pitchers);
    return n;
}

// Must walk the same leagues and sources as count_selection. For cached teams the kind is handed
// on as the block, so those kind values have to equal the block numbers.
void gather_selection(std::uint8_t leagues, std::uint8_t kind, bool pitchers) {
    for (int league = first_league_of(leagues); league <= last_league_of(leagues); ++league) {
        if (is_kind_of_copies(kind))
            gather_league_copies(league, kind, pitchers);
        else
            gather_league(league, pitchers, kind);
    }
}

// The next BY TEAM row: the first not yet filled, never past the rows counted.
void put_team_total(const TeamRecord& team, int block) {
    if (next_fill >= leader_count || next_fill >= static_cast<int>(leader_rows.size())) return;
    PlayerRecord& row = leader_rows[static_cast<std::size_t>(next_fill)];
    team_totals(team, block, row);
    // Set after team_totals has filled the row, so the row carries the team's code whatever the
    // totals wrote there.
    row.team_code = team.team_code;
    ++next_fill;
}

} // namespace

const char* postseason_copy_name(std::uint8_t kind) {
    if (kind == LEADER_KIND_PLAYOFFS) return "playoffs";
    if (kind == LEADER_KIND_CHAMPIONSHIP) return "series";
    return "";
}

// False covers a kind without copies, a code that is no league team and a read that fails; callers
// treat all three as a team with no copy and skip it.
bool read_postseason_copy(std::uint8_t kind, std::uint8_t code, TeamRecord& buffer) {
    if (!is_kind_of_copies(kind) || !is_league_team_code(code)) return false;
    return read_team_copy(postseason_copy_name(kind), buffer, code) == 1;
}

void replace_leader_rows(int count) {
    // A negative count cast to std::size_t would ask for an enormous list.
    if (count < 0) count = 0;
    leader_rows.assign(static_cast<std::size_t>(count), PlayerRecord{});
    leader_count = count;
    // Filling restarts at the first row; a leftover position would leave blanks at the top and
    // drop records at the end.
    next_fill = 0;
}

// Stores a copy of the record. Once the counted rows are full, further records are ignored: after
// a count of 25, a 26th append does nothing.
void append_leader_row(const PlayerRecord& record) {
    if (next_fill >= leader_count || next_fill >= static_cast<int>(leader_rows.size())) return;
    leader_rows[static_cast<std::size_t>(next_fill)] = record;
    ++next_fill;
}

int count_league_batters(int league) { return count_league(league, false); }
int count_league_pitchers(int league) { return count_league(league, true); }
// This and the next function only append; call replace_leader_rows first with the matching count.
void gather_league_batters(int league, int block) { gather_league(league, false, block); }
void gather_league_pitchers(int league, int block) { gather_league(league, true, block); }

int count_current_team_batters() { return count_current(false); }
int count_current_team_pitchers() { return count_current(true); }
void gather_current_team_batters(int block) { gather_current(false, block); }
void gather_current_team_pitchers(int block) { gather_current(true, block); }

int count_league_copy_batters(int league, std::uint8_t kind) {
    return count_league_copies(league, kind, false);
}
int count_league_copy_pitchers(int league, std::uint8_t kind) {
    return count_league_copies(league, kind, true);
}
void gather_league_copy_batters(int league, std::uint8_t kind) {
    gather_league_copies(league, kind, false);
}
void gather_league_copy_pitchers(int league, std::uint8_t kind) {
    gather_league_copies(league, kind, true);
}

int count_copy_batters(std::uint8_t code, std::uint8_t kind) {
    return count_one_copy(code, kind, false);
}
int count_copy_pitchers(std::uint8_t code, std::uint8_t kind) {
    return count_one_copy(code, kind, true);
}
// Needs no sizing beforehand, since gather_one_copy replaces the rows itself.
void gather_copy_batters(std::uint8_t code, std::uint8_t kind) { gather_one_copy(code, kind, false); }
void gather_copy_pitchers(std::uint8_t code, std::uint8_t kind) { gather_one_copy(code, kind, true); }

// Counts teams rather than players, because the by-team list has one row for each copy.
int count_postseason_copies(int league, std::uint8_t kind) {
    if (league != 0 && league != 1) return 0;
    auto copy = std::make_unique<TeamRecord>();
    int n = 0;
    for (int index = 0; index < LEAGUE_TEAMS; ++index)
        if (read_postseason_copy(kind, make_team_code(league, index), *copy)) ++n;
    return n;
}

// Looks through the copies of both leagues for one holding the working team, and returns the code
// it was read under, the one needed to read it again. The first match wins; NO_TEAM means no team
// is loaded or no copy matches.
std::uint8_t current_team_postseason_code(std::uint8_t kind) {
    if (current_team == nullptr || current_team_loaded == 0) return NO_TEAM;
    auto copy = std::make_unique<TeamRecord>();
    for (int league = 0; league < 2; ++league)
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            const std::uint8_t code = make_team_code(league, index);
            if (read_postseason_copy(kind, code, *copy) &&
                copy->team_code == current_team->team_code)
                return code;
        }
    return NO_TEAM;
}

// Keeps the number of rows but marks each with NO_TEAM, so a row that no total fills later can be
// told from a real team.
void clear_leader_rows() {
    for (PlayerRecord& record : leader_rows) {
        record = PlayerRecord{};
        record.team_code = NO_TEAM;
    }
    next_fill = 0;
}

// Rows are filled one after another, so a missing team leaves no gap between two totals.
void gather_league_team_totals(int league, int block) {
    if (league != 0 && league != 1) return;
    for (int slot = first_slot_of(league); slot < first_slot_of(league) + LEAGUE_TEAMS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team != nullptr) put_team_total(*team, block);
    }
}

void gather_copy_team_totals(int league, std::uint8_t kind) {
    if (league != 0 && league != 1) return;
    auto copy = std::make_unique<TeamRecord>();
    for (int index = 0; index < LEAGUE_TEAMS; ++index)
        if (read_postseason_copy(kind, make_team_code(league, index), *copy))
            put_team_total(*copy, PLAYER_BLOCK_SIMULATED);
}

void gather_by_team(std::uint8_t leagues, std::uint8_t kind) {
    if (is_kind_of_copies(kind)) {
        int copies = 0;
        for (int league = first_league_of(leagues); league <= last_league_of(leagues); ++league)
            copies += count_postseason_copies(league, kind);
        // There is no early return for zero here: without copies the list becomes empty.
        replace_leader_rows(copies);
        clear_leader_rows();
        for (int league = first_league_of(leagues); league <= last_league_of(leagues); ++league)
            gather_copy_team_totals(league, kind);
        return;
    }
    if (current_universe == nullptr) return;
    int teams = 0;
    // The row count comes from the universe but the totals from the cache, so if fewer teams are
    // cached than counted, the last rows keep NO_TEAM.
    for (int league = first_league_of(leagues); league <= last_league_of(leagues); ++league)
        teams += league_team_count(current_universe->leagues[league]);
    if (teams == 0) return;
    replace_leader_rows(teams);
    clear_leader_rows();
    for (int league = first_league_of(leagues); league <= last_league_of(leagues); ++league)
        gather_league_team_totals(league, kind);
}

// The by-team view ignores the choice of batters or pitchers. The one-team view ignores the
// leagues and uses the working team or its post-season copy. Every other view lists the whole
// selection.
void gather_leaders(std::uint8_t leagues, std::uint8_t players, std::uint8_t kind) {
    const bool pitchers = players == LEADER_LIST_PITCHERS;
    if (leader_view == LEADER_VIEW_BY_TEAM) {
        gather_by_team(leagues, kind);
        return;
    }
    if (leader_view == LEADER_VIEW_TEAM) {
        if (is_kind_of_copies(kind)) {
            const std::uint8_t code = current_team_postseason_code(kind);
            // Checked before gathering, so a team without a copy or without matching players
            // leaves the list as it was.
            if (code == NO_TEAM || count_one_copy(code, kind, pitchers) == 0) return;
            gather_one_copy(code, kind, pitchers);
            return;
        }
        const int n = count_current(pitchers);
        if (n == 0) return;
        replace_leader_rows(n);
        gather_current(pitchers, kind);
        return;
    }
    // The by-position view also comes here and gets all players; the position filter acts later,
    // on the sort keys, and removes nobody.
    const int n = count_selection(leagues, kind, pitchers);
    if (n == 0) return;
    replace_leader_rows(n);
    gather_selection(leagues, kind, pitchers);
}

} // namespace vellamore
