/*
 * Lists team files for an add-and-remove screen, changes the current universe's team pool, league
 * tables and files, and can undo the visit from a copy of the whole directory. The two listing
 * functions fill global row lists that are snapshots: adding or removing a team does not update
 * them, so a row number is good only for the latest listing. Changes reach the universe record in
 * memory first and are then saved to its majors file. The backup has to be made before the first
 * change, because restoring puts back the files as they stood at that moment and loads the
 * universe and its teams again.
 */
#include "editor/addteams.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "editor/editsvc.h"
#include "editor/teamfile.h"
#include "model/datapath.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

std::array<std::array<char, 15>, ADD_TEAMS_LIST_SIZE> universe_team_names = {};
std::array<std::array<char, 9>, ADD_TEAMS_LIST_SIZE> universe_team_stems = {};
std::uint8_t universe_team_count = 0;
std::array<std::array<char, 15>, ADD_TEAMS_LIST_SIZE> source_team_names = {};
std::array<std::array<char, 9>, ADD_TEAMS_LIST_SIZE> source_team_stems = {};
std::uint8_t source_team_count = 0;
std::array<char, 9> add_source_dir = {};
std::array<char, 15> add_source_name = {};
std::uint8_t teams_removed = 0;

namespace {

constexpr std::string_view TEAM_EXTENSION = ".t35";

// The whole field is zeroed first, so that no characters of a longer earlier text stay behind a
// shorter new one.
template <std::size_t N> void put(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    set_field_text(field.data(), N, text);
}

// Holds the team reads on the hard disk while the universe's own files are read.
struct OwnTreeReads {
    // This initializer runs before the constructor's body, so it keeps the caller's value and not
    // the 0 set there. The destructor puts it back on every way out of the scope, an exception
    // included.
    std::uint8_t before = source_on_cd;
    OwnTreeReads() { source_on_cd = 0; }
    ~OwnTreeReads() { source_on_cd = before; }
};

std::string universe_directory_path() {
    return "teams35\\" + std::string(field_text(current_universe->directory));
}

std::string backup_path() { return std::string("teams35\\") + ADD_TEAMS_BACKUP; }

// Gives bare file names, not paths. The names are collected before a caller deletes or compares,
// so the directory is not being listed while it changes.
std::vector<std::string> files_of(const std::string& directory) {
    std::vector<std::string> names;
    for (const std::string& name : host::list_matching(directory + "\\*.*", false))
        if (host::is_safe_path_component(name)) names.push_back(name);
    return names;
}

void delete_files_of(const std::string& directory) {
    for (const std::string& name : files_of(directory)) host::remove_file(directory + "\\" + name);
}

// Only the first byte of each text is zeroed, which makes the entry read as empty; the place
// itself stays as a gap until compact_league_tables closes it.
void clear_league_entry(LeagueRecord& league, int index) {
    league.team_stems[index][0] = '\0';
    league.team_abbreviations[index][0] = '\0';
    league.team_names[index][0] = '\0';
}

// Overwrites the target entry and zeroes the source, so the caller must make sure that the target
// is free. The gap then stands at `from`, where the next step of compact_league_tables can fill
// it.
void move_league_entry(LeagueRecord& league, int from, int to) {
    std::memcpy(league.team_stems[to], league.team_stems[from], sizeof league.team_stems[to]);
    std::memcpy(league.team_abbreviations[to], league.team_abbreviations[from],
                sizeof league.team_abbreviations[to]);
    std::memcpy(league.team_names[to], league.team_names[from], sizeof league.team_names[to]);
    std::memset(league.team_stems[from], 0, sizeof league.team_stems[from]);
    std::memset(league.team_abbreviations[from], 0, sizeof league.team_abbreviations[from]);
    std::memset(league.team_names[from], 0, sizeof league.team_names[from]);
}

// Lets the cached record of a team go, found by its file stem.
void release_cached_team(std::string_view stem) {
    // The search goes on after a match, so a stem cached in several slots leaves all of them. The
    // three flags belong to the slot and are cleared with the record, or the next team in that
    // slot would inherit them.
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team == nullptr || !same_name_ignoring_case(field_text(team->file_stem), stem)) continue;
        const auto s = static_cast<std::size_t>(slot);
        team_cache[s].reset();
        team_cache_loaded[s] = 0;
        team_cache_unread[s] = 0;
        team_cache_repaired[s] = 0;
    }
}

// The lowest free entry wins. The answer for a full pool shares the return value with the entry
// numbers, so ADD_TEAM_POOL_FULL must never be a usable entry.
int first_empty_pool_entry() {
    for (int i = 0; i < TEAM_POOL_SIZE; ++i)
        if (current_universe->team_pool[i][0] == '\0') return i;
    return ADD_TEAM_POOL_FULL;
}

} // namespace

std::string source_directory_path(std::string_view directory) {
    // The result carries no closing separator; callers add it before the file name. The tree
    // follows source_on_cd at the moment of the call, so a listing and a later add need the same
    // setting to meet the same files.
    const std::string tree = source_on_cd == 1 ? data_path() + "vell35\\teams35\\" : "teams35\\";
    return tree + std::string(directory);
}

int list_source_teams(std::string_view directory) {
    for (auto& name : source_team_names) name.fill('\0');
    for (auto& stem : source_team_stems) stem.fill('\0');
    source_team_count = 0;
    // The lists are already empty here, so a refused directory name leaves no rows of an earlier
    // source behind.
    if (!host::is_valid_file_stem(directory)) return 0;
    const std::string path = source_directory_path(directory);
    auto universe = std::make_unique<UniverseRecord>();
    // The name is replaced only when the majors file reads whole; otherwise add_source_name keeps
    // its former text and the team files are listed all the same.
    if (host::read_exact(path + "\\" + std::string(directory) + ".m35", universe.get(), sizeof *universe))
        put(add_source_name, field_text(universe->display_name));
    auto team = std::make_unique<TeamRecord>();
    for (const std::string& file : host::list_matching(path + "\\*.t35", false)) {
        if (source_team_count >= ADD_TEAMS_LIST_SIZE) break;
        // The pattern guarantees the four characters of the extension, so the subtraction cannot
        // wrap: "12.t35" has 6 characters and gives the stem "12".
        const std::string stem = file.substr(0, file.size() - TEAM_EXTENSION.size());
        if (!host::is_valid_file_stem(stem)) continue;
        if (!host::read_exact(path + "\\" + file, team.get(), sizeof *team)) continue;
        // The row is taken only after the file has passed both checks, so skipped files leave no
        // gaps in the list.
        const std::size_t n = source_team_count++;
        put(source_team_names[n], field_text(team->name));
        // The stem comes from the file's name and not from the record inside it, because
        // add_team_from_source opens the file again by this stem.
        put(source_team_stems[n], stem);
    }
    return source_team_count;
}

int list_universe_teams() {
    for (auto& name : universe_team_names) name.fill('\0');
    for (auto& stem : universe_team_stems) stem.fill('\0');
    universe_team_count = 0;
    const OwnTreeReads own_tree;
    auto team = std::make_unique<TeamRecord>();
    for (const auto& entry : current_universe->team_pool) {
        const std::string_view stem = field_text(entry);
        if (stem.empty()) continue;
        // Rows close up over empty pool entries, so a row is not a pool index: with entries 0 and
        // 5 in use, entry 5 becomes row 1.
        const std::size_t n = universe_team_count++;
        // A team whose file cannot be read is listed by its stem, so that it can be removed.
        put(universe_team_names[n], read_team_file(stem, *team) == 1 ? field_text(team->name) : stem);
        put(universe_team_stems[n], stem);
    }
    return universe_team_count;
}

int add_team_from_source(int row) {
    if (row < 0 || row >= source_team_count) return ADD_TEAM_UNREADABLE;
    const int entry = first_empty_pool_entry();
    if (entry == ADD_TEAM_POOL_FULL) return ADD_TEAM_POOL_FULL;
    const std::string stem = make_team_file_name();
    // The path is built from add_source_dir, not from the directory given to list_source_teams, so
    // both must name the same universe when a row is added.
    const std::string file = source_directory_path(field_text(add_source_dir.data(), 9)) + "\\" +
                             std::string(field_text(source_team_stems[static_cast<std::size_t>(row)].data(), 9)) +
                             std::string(TEAM_EXTENSION);
    auto team = std::make_unique<TeamRecord>();
    // Neither the pool nor the league tables have been touched yet, so a file that does not read
    // whole leaves the universe as it was.
    if (!host::read_exact(file, team.get(), sizeof *team)) {
        debug_log("cant load team " + file);
        return ADD_TEAM_UNREADABLE;
    }
    repair_team_header(*team);
    // The pool entry and the record must carry the same new stem: the pool leads to the file by
    // it, and release_cached_team finds the cached record by its file_stem.
    set_field_text(current_universe->team_pool[entry], stem);
    set_field_text(team->file_stem, stem);
    team->team_code = NO_TEAM;
    store_team(*team);
    save_universe_record(*current_universe);
    return ADD_TEAM_DONE;
}

void remove_team(std::string_view stem) {
    // The stem becomes part of the path of a file to delete, so an unusable one ends the call
    // before anything is changed.
    if (!host::is_valid_file_stem(stem)) return;
    const std::string file = universe_directory_path() + "\\" + std::string(stem) + std::string(TEAM_EXTENSION);
    // The cached record goes even when the file is already gone (the stand-in of a team that
    // did not load), so that the renumbering on leaving does not put it back.
    release_cached_team(stem);
    if (host::file_exists(file)) {
        teams_removed = 1;
        host::remove_file(file);
    }
    for (auto& entry : current_universe->team_pool)
        if (same_name_ignoring_case(field_text(entry), stem)) std::memset(entry, 0, sizeof entry);
    for (LeagueRecord& league : current_universe->leagues) {
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            if (!same_name_ignoring_case(field_text(league.team_stems[index]), stem)) continue;
            clear_league_entry(league, index);
            // The leagues must be renumbered on leaving even when the file was already gone.
            teams_removed = 1;
        }
        // Closing up waits until the whole league has been searched. Done inside the loop, with
        // the stem at indexes 3 and 4, clearing 3 would pull entry 4 down to 3 while the search
        // moved on to 4, and the second entry would survive.
        compact_league_tables(league);
    }
    save_universe_record(*current_universe);
}

void compact_league_tables(LeagueRecord& league) {
    // Each pass moves a team at most one place down, and the passes outnumber the places in a
    // division, so gaps of any width close. With A, empty, empty, B the first pass brings B to
    // place 2 and the second to place 1. Teams keep their order, and the skipped last place keeps
    // a team from crossing into the division before it.
    for (int pass = 0; pass < LEAGUE_TEAMS; ++pass)
        for (int j = 0; j < LEAGUE_TEAMS - 1; ++j) {
            if (j % DIVISION_TEAMS == DIVISION_TEAMS - 1) continue; // the last of a division
            if (field_empty(league.team_stems[j]) && !field_empty(league.team_stems[j + 1]))
                move_league_entry(league, j + 1, j);
        }
}

bool make_add_teams_backup() {
    // The backup is a copy of files, so changes held only in memory are written first.
    save_all_teams();
    save_universe_record(*current_universe);
    const std::string own(field_text(current_universe->directory));
    // A universe that itself lives in the backup directory is refused here, before the next step
    // would delete its files.
    if (same_name_ignoring_case(own, ADD_TEAMS_BACKUP)) return false;
    // An old backup is emptied, since a file left over from it would be copied into the universe
    // by a later restore.
    if (host::directory_exists(backup_path()))
        delete_files_of(backup_path());
    else if (!host::make_directory(backup_path()))
        return false;
    if (copy_universe(own, ADD_TEAMS_BACKUP) != 0) {
        // restore_add_teams_backup asks only whether the directory exists, so a partial copy must
        // not stay.
        erase_add_teams_backup();
        return false;
    }
    return true;
}

bool restore_add_teams_backup() {
    if (!host::directory_exists(backup_path())) return false;
    const std::string own(field_text(current_universe->directory));
    // The backup's files go back over the universe's first: a copy that fails deletes nothing.
    if (copy_universe(ADD_TEAMS_BACKUP, own) != 0) return false;
    const std::vector<std::string> kept = files_of(backup_path());
    for (const std::string& name : files_of(universe_directory_path())) {
        bool in_backup = false;
        for (const std::string& k : kept) in_backup = in_backup || same_name_ignoring_case(k, name);
        // What is left over here came after the backup, such as the file of a team added since.
        // Names are compared without regard to case, so a file that differs only in case counts as
        // kept.
        if (!in_backup) host::remove_file(universe_directory_path() + "\\" + name);
    }
    const OwnTreeReads own_tree;
    // The cache and the universe record still describe the changed state, so the cached teams are
    // let go and everything is read again from the restored files. The universe is loaded before
    // its teams because its tables name them.
    free_all_teams();
    load_universe();
    load_all_teams();
    return true;
}

void erase_add_teams_backup() {
    if (!host::directory_exists(backup_path())) return;
    delete_files_of(backup_path());
    host::remove_directory(backup_path());
}

} // namespace vellamore
