// Universe and team storage.
#include "model/stload.h"

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/initgame.h"
#include "generic/msgbox.h"
#include "generic/system.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/utility.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

// Borrowed pointer to the record that system_record_owner holds below. Null means no system record
// is loaded, and then system_directory_name yields an empty name, so loading or closing a universe
// needs this record in place.
SystemRecord* system_record = nullptr;

// A slot is league * LEAGUE_TEAMS + index within the league; a null entry is a league place
// without a file stem or a cache that is not loaded. The three byte arrays below run parallel to
// it.
std::array<std::unique_ptr<TeamRecord>, TEAM_CACHE_SLOTS> team_cache;
// Set for a slot with a file stem even when its file then fails to read. Both ways of saving clear
// the flags but keep the records, so 0 does not mean that the slot is empty.
std::array<std::uint8_t, TEAM_CACHE_SLOTS> team_cache_loaded = {};
std::array<std::uint8_t, TEAM_CACHE_SLOTS> team_cache_unread = {};
std::array<std::uint8_t, TEAM_CACHE_SLOTS> team_cache_repaired = {};
// Gate for save_all_teams and UniverseSave::add_teams: while it is 0 they write no team, so code
// that changes a cached team has to set it.
std::uint8_t teams_modified = 0;
// Index 0 is the home side, 1 the visitors. release_game_teams stores and clears just the sides
// marked here.
std::array<std::uint8_t, 2> game_team_copied = {};
TeamRecord* current_team = nullptr;
std::uint8_t current_team_loaded = 0;
std::uint8_t add_teams_from_cd = 0;
// Neither game pointer owns its team: it may point into team_cache or at the old all-star records,
// and it must not outlive them.
TeamRecord* home_team = nullptr;
TeamRecord* visiting_team = nullptr;

// Keys 4, 8, 11, 12, 16, 22 and 26 name further parks that the installation supplies.
const std::array<const char*, BUILT_IN_STADIUMS> stadium_keys = {
    "anaheim",  "arlingto", "astrodom", "atlanta",  "bayfront", "camden",   "candle",
    "clevelnd", "citypark", "dodger",   "fenway",   "harbor",   "lakeside", "kingdme",
    "metrodom", "milwauke", "northfld", "oakland",  "montreal", "3rivers",  "riverfnt",
    "royals",   "southfld", "skydome",  "tiger",    "veterans", "summit",   "yankee",
};

// Shares its index with stadium_keys, so a result of find_stadium_index other than NO_STADIUM can
// be used here directly. An entry may be null.
std::array<std::unique_ptr<StadiumConfigRecord>, STADIUM_CONFIG_SLOTS> stadium_configs;

namespace {

std::unique_ptr<SystemRecord> system_record_owner;
std::unique_ptr<UniverseRecord> universe_owner;
std::unique_ptr<UniverseRecord> spare_universe;
std::array<std::unique_ptr<TeamRecord>, 3> spare_teams;
std::array<std::unique_ptr<TeamRecord>, 2> old_all_star_teams;
// When set, enough_disk_space uses this figure and does not ask the host.
std::optional<std::uint64_t> free_space_override;

constexpr const char* SYSTEM_FILE = "system.35";
constexpr const char* GAME_FILE = "game.35";

// "<root>teams35\<d>\<d>.m35"
std::string majors_path(const std::string& root, std::string_view directory) {
    std::string d(directory);
    return root + "teams35\\" + d + "\\" + d + ".m35";
}

std::string system_directory_name() {
    return system_record != nullptr ? std::string(field_text(system_record->universe_directory))
                                    : std::string();
}

std::string universe_directory_name() {
    return current_universe != nullptr ? std::string(field_text(current_universe->directory))
                                       : std::string();
}

// A file below the current universe's directory, spelled even when a name is bad (for
// messages); `valid` tells whether it may be used as a path.
std::string team_file_path(std::string_view file, std::string_view stem, bool& valid) {
    // Only the universe name and the stem are checked, not `file` itself, so a caller must build
    // `file` from that same stem.
    std::string universe = universe_directory_name();
    valid = host::is_valid_file_stem(universe) && host::is_valid_file_stem(stem);
    return "teams35\\" + universe + "\\" + std::string(file);
}

// Never returns, which the callers rely on: the code after a failed name check goes on as if the
// name were good.
[[noreturn]] void fatal_path(const std::string& path) {
    fatal_error(path.c_str(), 0);
}

void write_record_or_die(const std::string& path, const void* record, std::size_t size) {
    if (!host::write_file_atomic(path, record, size)) {
        fatal_path(path);
    }
}

void load_universe_below(const std::string& root) {
    std::string directory = system_directory_name();
    // The path is built before the name is checked so that the fatal message can show it even for
    // a bad name.
    std::string path = majors_path(root, directory);
    if (!host::is_valid_file_stem(directory)) {
        debug_log("bad universe directory name in system.35");
        fatal_path(path);
    }
    auto record = std::make_unique<UniverseRecord>();
    if (!host::read_exact(path, record.get(), sizeof(UniverseRecord))) {
        fatal_path(path);
    }
    // The move frees any universe loaded before, which leaves the current universe pointer stale
    // until the next line sets it. Nothing may use the universe between the two.
    universe_owner = std::move(record);
    set_current_universe(universe_owner.get());
}

// What save_all_teams and the universe save write: every cached team whose file stem can be a
// path, except a stand-in of a team whose file did not read whole (the file may hold it still).
bool team_to_save(const TeamRecord& team) {
    if (!host::is_valid_file_stem(field_text(team.file_stem))) {
        debug_log("cant save team without a valid file name");
        return false;
    }
    // A team without a cache slot has no unread mark, so NO_CACHE_SLOT has to be ruled out before
    // the array is indexed.
    const std::uint8_t slot = team_cache_slot(team);
    if (slot != NO_CACHE_SLOT && team_cache_unread[slot] == 1) {
        debug_log("team " + std::string(field_text(team.file_stem)) +
                  " was not read whole: its file is not written");
        return false;
    }
    return true;
}

// read_team_file with the number of header bytes its checks set to none.
int read_team_file_counting(std::string_view stem, TeamRecord& buffer, int& repaired);

// Keeps 0 to TEAM_PLAYER_SLOTS - 1 and TEAM_NO_PLAYER, and turns other bytes into TEAM_NO_PLAYER.
// `changed` is added to, not reset, so one counter can run through a whole header.
std::uint8_t repaired_slot(std::uint8_t slot, int& changed) {
    if (slot >= TEAM_PLAYER_SLOTS && slot != TEAM_NO_PLAYER) {
        ++changed;
        return TEAM_NO_PLAYER;
    }
    return slot;
}

} // namespace

// ---- System record ----------------------------------------------------------------------------

void load_system_record() {
    auto record = std::make_unique<SystemRecord>();
    if (!host::read_exact(SYSTEM_FILE, record.get(), sizeof(SystemRecord))) {
        fatal_error(SYSTEM_FILE, 0);
    }
    system_record_owner = std::move(record);
    system_record = system_record_owner.get();
}

// Saving also unloads: after the write the record is freed and system_record is null, so a second
// call does nothing. Anything that needs the universe directory name from this record must run
// first.
void save_system_record() {
    if (system_record == nullptr) {
        return;
    }
    write_record_or_die(SYSTEM_FILE, system_record, sizeof(SystemRecord));
    free_system_record();
}

void free_system_record() {
    system_record_owner.reset();
    system_record = nullptr;
}

// ---- Universe ---------------------------------------------------------------------------------

void load_universe() {
    load_universe_below("");
}

void load_universe_from_cd() {
    load_universe_below(data_path() + "vell35\\");
}

// The target directory comes from the system record, not from the universe, so this has to run
// before save_system_record, which frees that record and would leave the name empty.
void save_and_close_universe() {
    if (current_universe == nullptr) {
        return;
    }
    std::string directory = system_directory_name();
    std::string path = majors_path("", directory);
    if (!host::is_valid_file_stem(directory)) {
        debug_log("bad universe directory name in system.35");
        fatal_path(path);
    }
    // The record is freed only after the write has succeeded; a failed write ends the program
    // inside this call.
    write_record_or_die(path, current_universe, sizeof(UniverseRecord));
    close_universe();
}

void close_universe() {
    universe_owner.reset();
    set_current_universe(nullptr);
}

// Goes by the directory named in the record itself and leaves the current universe open, so it can
// write a universe other than the current one.
void save_universe_record(const UniverseRecord& record) {
    std::string directory(field_text(record.directory));
    std::string path = majors_path("", directory);
    if (!host::is_valid_file_stem(directory)) {
        debug_log("bad universe directory name");
        fatal_path(path);
    }
    write_record_or_die(path, &record, sizeof(UniverseRecord));
}

// Expects the directory to carry its new name already. With old_stem "abc" and directory "xyz",
// teams35\xyz\abc.m35 becomes teams35\xyz\xyz.m35. Returns 0 on success, and -1 for a bad name, a
// missing file or a failed rename.
int rename_universe_file(std::string_view old_stem, std::string_view directory) {
    if (!host::is_valid_file_stem(old_stem) || !host::is_valid_file_stem(directory)) {
        return -1;
    }
    std::string from = "teams35\\" + std::string(directory) + "\\" + std::string(old_stem) + ".m35";
    if (!host::file_exists(from)) {
        return -1;
    }
    return host::rename_file(from, majors_path("", directory)) ? 0 : -1;
}

// ---- Team cache -------------------------------------------------------------------------------

TeamRecord* cached_team(int slot) {
    // Callers pass the result of team_code_slot on without checking it, so an out-of-range slot
    // has to give null here and not reach the array.
    if (slot < 0 || slot >= TEAM_CACHE_SLOTS) {
        return nullptr;
    }
    return team_cache[slot].get();
}

int human_team_count() {
    int count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* team = cached_team(slot); team != nullptr && team->human_managed)
            ++count;
    return count;
}

void load_all_teams() {
    teams_modified = 0;
    // Runs before the universe check, so without a universe the call still leaves an empty cache
    // and no stale teams.
    free_all_teams();
    if (current_universe == nullptr) {
        return;
    }
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        // Undoes the slot numbering: slot LEAGUE_TEAMS + 2 is league 1, index 2. The stem at that
        // place decides which file fills the slot.
        int league = slot / LEAGUE_TEAMS;
        int index = slot % LEAGUE_TEAMS;
        std::string stem(field_text(current_universe->leagues[league].team_stems[index]));
        if (stem.empty()) {
            continue;
        }
        auto record = std::make_unique<TeamRecord>();
        team_cache_loaded[slot] = 1;
        int repaired = 0;
        if (read_team_file_counting(stem, *record, repaired) == 0) {
            // A zeroed team in place of the one that could not be read, still known by its
            // league code and (when it can be a file name) its stem. It is never saved: the
            // file may hold the whole team still.
            std::memset(record.get(), 0, sizeof(TeamRecord));
            if (host::is_valid_file_stem(stem)) {
                set_field_text(record->file_stem, stem);
            }
            record->team_code = make_team_code(league, index);
            team_cache_unread[slot] = 1;
        } else {
            if (record->team_code == NO_TEAM) {
                // A code that named no team: the team is the one of the slot it was loaded
                // into, so store_team puts it back there instead of writing its file behind
                // the cache.
                record->team_code = make_team_code(league, index);
                debug_log("team " + stem + ": team code set from its league slot");
            }
            // Also marks a team whose bytes were all legal but whose lineups give a rotation
            // pitcher a fielding position. The check runs after the header repair, so it sees only
            // legal slots.
            if (repaired > 0 || rotation_pitcher_fields(*record)) team_cache_repaired[slot] = 1;
        }
        team_cache[slot] = std::move(record);
    }
}

// Writes the teams one by one, so a failed write ends the program with the earlier teams already
// on disk. UniverseSave stages the files first and commits them together.
void save_all_teams() {
    if (teams_modified == 0) {
        return;
    }
    show_message("Please Wait", "Saving Teams", "", 0);
    for (const auto& team : team_cache) {
        if (team && team_to_save(*team)) {
            write_team_file(*team);
        }
    }
    team_cache_loaded.fill(0);
}

void free_all_teams() {
    for (auto& team : team_cache) {
        // A game that still points at a cached team loses it with the cache.
        if (home_team == team.get()) {
            home_team = nullptr;
        }
        if (visiting_team == team.get()) {
            visiting_team = nullptr;
        }
        team.reset();
    }
    team_cache_loaded.fill(0);
    team_cache_unread.fill(0);
    team_cache_repaired.fill(0);
}

std::vector<std::string> unread_team_names() {
    std::vector<std::string> names;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (team_cache_unread[slot] == 1) {
            names.push_back(team_name_of_code(make_team_code(slot / LEAGUE_TEAMS, slot % LEAGUE_TEAMS)));
        }
    }
    return names;
}

bool team_has_players(const TeamRecord& team) {
    // Only row 0 of the players table is looked at; a player present in another row alone does not
    // count.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (player_present(team.players[0][slot])) {
            return true;
        }
    }
    return false;
}

// The first code wins when both teams are empty. A code whose team is not in the cache is passed
// over, not taken as a team without players, and NO_TEAM means that neither qualified.
std::uint8_t team_without_players(std::uint8_t first, std::uint8_t second) {
    for (const std::uint8_t code : {first, second}) {
        const TeamRecord* team = cached_team(team_code_slot(code));
        if (team != nullptr && !team_has_players(*team)) {
            return code;
        }
    }
    return NO_TEAM;
}

// Falls back from the league's team name to the file stem and then to the number: without a
// universe, code 7 gives "TEAM 7". The index check keeps codes outside the league places from
// reading past the name arrays.
std::string team_name_of_code(std::uint8_t code) {
    const int index = team_code_index(code);
    if (current_universe != nullptr && index < LEAGUE_TEAMS) {
        const LeagueRecord& league = league_of_code(*current_universe, code);
        std::string name(field_text(league.team_names[index]));
        if (name.empty()) {
            name = field_text(league.team_stems[index]);
        }
        if (!name.empty()) {
            return name;
        }
    }
    return "TEAM " + std::to_string(code);
}

// Searches all four batting orders, by dh and hand, for a rotation pitcher with a real position.
// If rotation holds 12 and batting_orders[0][1][3] is 12, position 7 there gives true, while
// position 0 or TEAM_NO_PLAYER lets the search go on.
bool rotation_pitcher_fields(const TeamRecord& team) {
    for (std::uint8_t pitcher : team.rotation) {
        // Such an entry names no player; without this skip an empty rotation place could match an
        // empty batting place.
        if (pitcher >= TEAM_PLAYER_SLOTS) {
            continue;
        }
        for (int dh = 0; dh < 2; ++dh) {
            for (int hand = 0; hand < 2; ++hand) {
                for (int place = 0; place < BATTING_PLACES; ++place) {
                    const std::uint8_t position = team.batting_positions[dh][hand][place];
                    if (team.batting_orders[dh][hand][place] == pitcher && position != 0 &&
                        position != TEAM_NO_PLAYER) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// Returns 0 and leaves the buffer as it was when the slot has no team. A side other than 0 or 1
// makes a plain copy that release_game_teams will not store back.
int copy_cached_team(int slot, TeamRecord& buffer, int side) {
    const TeamRecord* team = cached_team(slot);
    if (team == nullptr) {
        return 0;
    }
    // The buffer may be the cached record itself, and memcpy must not be given overlapping memory.
    if (team != &buffer) {
        std::memcpy(&buffer, team, sizeof(TeamRecord));
    }
    if (side == 0 || side == 1) {
        game_team_copied[side] = 1;
    }
    return 1;
}

// The team's own code picks the slot. A team with a slot changes only in memory and reaches its
// file at the next save; one without a slot is written to its file at once.
void store_team(const TeamRecord& team) {
    std::uint8_t slot = team_cache_slot(team);
    if (slot == NO_CACHE_SLOT) {
        write_team_file(team);
        return;
    }
    if (!team_cache[slot]) {
        team_cache[slot] = std::make_unique<TeamRecord>();
    }
    // The launchers store a game team that points at its cached record: nothing to copy.
    if (team_cache[slot].get() != &team) {
        std::memcpy(team_cache[slot].get(), &team, sizeof(TeamRecord));
    }
}

// Points the game at the cached records themselves, so changes made during play land in the cache
// directly. A side whose slot is empty keeps its former pointer and mark.
void attach_game_teams(int home_slot, int visitor_slot) {
    if (TeamRecord* home = cached_team(home_slot)) {
        home_team = home;
        game_team_copied[0] = 1;
        if (current_team != nullptr && current_team != home) {
            std::memcpy(current_team, home, sizeof(TeamRecord));
        }
    }
    if (TeamRecord* visitors = cached_team(visitor_slot)) {
        visiting_team = visitors;
        game_team_copied[1] = 1;
    }
}

void release_game_teams() {
    TeamRecord** sides[2] = {&home_team, &visiting_team};
    for (int side = 0; side < 2; ++side) {
        if (game_team_copied[side] == 0) {
            continue;
        }
        if (*sides[side] != nullptr) {
            // store_team copes with both kinds of game team: one pointing into the cache is left
            // in place, a separate buffer is copied into its slot. It must run before the pointer
            // is cleared.
            store_team(**sides[side]);
        }
        *sides[side] = nullptr;
        game_team_copied[side] = 0;
    }
}

// ---- Spare buffers ----------------------------------------------------------------------------

void allocate_spare_universe() {
    // The order is allocate, save, restore, free. A restore without a save in between would
    // overwrite the current universe with this blank record.
    spare_universe = std::make_unique<UniverseRecord>();
}

void save_spare_universe() {
    if (spare_universe && current_universe != nullptr) {
        std::memcpy(spare_universe.get(), current_universe, sizeof(UniverseRecord));
    }
}

void restore_spare_universe() {
    if (spare_universe && current_universe != nullptr) {
        std::memcpy(current_universe, spare_universe.get(), sizeof(UniverseRecord));
    }
}

void free_spare_universe() {
    spare_universe.reset();
}

// Allocating again replaces the buffer and loses what was saved in it. A `which` outside 0 to 2 is
// ignored, here and in the other spare team calls.
void allocate_spare_team(int which) {
    if (which >= 0 && which < 3) {
        spare_teams[which] = std::make_unique<TeamRecord>();
    }
}

void save_spare_team(int which) {
    if (which >= 0 && which < 3 && spare_teams[which] && current_team != nullptr) {
        std::memcpy(spare_teams[which].get(), current_team, sizeof(TeamRecord));
    }
}

void restore_spare_team(int which) {
    if (which >= 0 && which < 3 && spare_teams[which] && current_team != nullptr) {
        std::memcpy(current_team, spare_teams[which].get(), sizeof(TeamRecord));
    }
}

void free_spare_team(int which) {
    if (which >= 0 && which < 3) {
        spare_teams[which].reset();
    }
}

void copy_team_record(const TeamRecord& source, TeamRecord& destination) {
    if (&source != &destination) {
        std::memcpy(&destination, &source, sizeof(TeamRecord));
    }
}

// ---- Saves of several files ------------------------------------------------------------------

namespace {

std::string save_directory_name() {
    std::string directory = system_directory_name();
    // The system record's name wins; the universe's own name serves when that record is not loaded
    // or holds an empty name.
    return directory.empty() ? universe_directory_name() : directory;
}

std::string commit_record_path(const std::string& directory) {
    return "teams35\\" + directory + "\\" + SAVE_COMMIT_FILE;
}

// The record must lie in a place that recover_unfinished_saves searches: the current directory or
// a directory directly below teams35. A new location here needs a matching search there.
std::string checked_save_record_path() {
    const std::string directory = save_directory_name();
    if (!host::is_valid_file_stem(directory)) {
        debug_log("bad universe directory name for a save");
        fatal_path(commit_record_path(directory));
    }
    // Without the universe's directory (a save of "system.35" alone) the record goes beside it.
    if (!host::directory_exists("teams35\\" + directory)) {
        return SAVE_COMMIT_FILE;
    }
    return commit_record_path(directory);
}

} // namespace

// A bad directory name ends the program here, before any file has been staged.
UniverseSave::UniverseSave() : commit_(checked_save_record_path()) {}

void UniverseSave::stage_or_die(const std::string& path, const void* data, std::size_t size) {
    if (!commit_.stage(path, data, size)) fatal_path(path);
}

void UniverseSave::add_teams() {
    // A second call stages nothing. teams_added_ also tells commit_or_die that the teams were part
    // of this save.
    if (teams_modified == 0 || teams_added_) {
        return;
    }
    teams_added_ = true;
    show_message("Please Wait", "Saving Teams", "", 0);
    for (const auto& team : team_cache) {
        if (!team || !team_to_save(*team)) {
            continue;
        }
        std::string stem(field_text(team->file_stem));
        bool valid = false;
        std::string path = team_file_path(stem + ".t35", stem, valid);
        // team_to_save has already accepted the stem, so this can fail only for the universe's
        // directory name.
        if (!valid) {
            fatal_path(path);
        }
        stage_or_die(path, team.get(), sizeof(TeamRecord));
    }
}

void UniverseSave::add_universe(bool own_directory) {
    if (current_universe == nullptr) {
        return;
    }
    // True files the universe under the directory in its own record, false under the one named in
    // the system record. The two can differ, for instance while a universe is being renamed.
    std::string directory = own_directory ? universe_directory_name() : system_directory_name();
    std::string path = majors_path("", directory);
    if (!host::is_valid_file_stem(directory)) {
        debug_log("bad universe directory name");
        fatal_path(path);
    }
    stage_or_die(path, current_universe, sizeof(UniverseRecord));
}

// Unlike save_system_record this keeps the record loaded, so the directory name stays available
// for the rest of the save.
void UniverseSave::add_system_record() {
    if (system_record != nullptr) {
        stage_or_die(SYSTEM_FILE, system_record, sizeof(SystemRecord));
    }
}

void UniverseSave::remove_with_save(std::string_view dos_path) {
    commit_.remove_with_commit(dos_path);
}

void UniverseSave::commit_or_die() {
    if (!commit_.commit()) {
        fatal_path(commit_.failed_path());
    }
    // The flags are cleared only once the commit has succeeded, and only if this save included the
    // teams.
    if (teams_added_) {
        team_cache_loaded.fill(0);
    }
}

// Works in two passes: first it tries to complete every save record it finds, then it removes
// leftovers. A directory whose save failed is left out of the second pass, so its staged files
// remain for another try.
void recover_unfinished_saves() {
    bool all_completed = host::complete_commit(SAVE_COMMIT_FILE) != host::CommitRecovery::Failed;
    if (!all_completed) {
        debug_log("cant complete the save left in the current directory");
    }
    std::vector<std::string> directories;
    for (const std::string& name : host::list_matching("teams35\\*.*", true)) {
        // checked_save_record_path refuses such names, so no save record is made under them.
        if (!host::is_valid_file_stem(name)) {
            continue;
        }
        switch (host::complete_commit(commit_record_path(name))) {
        case host::CommitRecovery::Nothing:
            directories.push_back("teams35\\" + name);
            break;
        case host::CommitRecovery::RolledForward:
            debug_log("completed the save left unfinished in teams35\\" + name);
            directories.push_back("teams35\\" + name);
            break;
        case host::CommitRecovery::Failed:
            debug_log("cant complete the save left in teams35\\" + name);
            all_completed = false;
            break;
        }
    }
    // The current directory holds staged files of the records (system.35, game.35): only
    // when every record is done are they leftovers.
    if (all_completed) {
        // With saves in two universes and one of them failed, the other universe's directory is
        // still cleaned but the current directory is not.
        directories.push_back(".");
    }
    for (const std::string& directory : directories) {
        if (host::remove_commit_leftovers(directory) > 0) {
            debug_log("removed the files of an unfinished save in " + directory);
        }
    }
}

// ---- Team files -------------------------------------------------------------------------------

std::optional<std::string> team_directory() {
    std::string universe = universe_directory_name();
    if (!host::is_valid_file_stem(universe)) {
        return std::nullopt;
    }
    return "teams35\\" + universe + "\\";
}

int repair_team_header(TeamRecord& team) {
    int changed = 0;
    std::uint8_t code = team.team_code;
    // NO_TEAM and the two all-star codes are legal without a cache slot; any other code must map
    // to one.
    if (code != NO_TEAM && code != ALL_STAR_FIRST && code != ALL_STAR_SECOND &&
        team_code_slot(code) == NO_CACHE_SLOT) {
        team.team_code = NO_TEAM;
        ++changed;
    }
    // This is an index into the rotation, not a player slot, so its limit is ROTATION_SIZE and
    // repaired_slot would not fit.
    if (team.rotation_pointer >= ROTATION_SIZE && team.rotation_pointer != TEAM_NO_PLAYER) {
        team.rotation_pointer = TEAM_NO_PLAYER;
        ++changed;
    }
    for (int i = 0; i < ROTATION_SIZE; ++i) {
        team.rotation[i] = repaired_slot(team.rotation[i], changed);
    }
    for (int i = 0; i < RELIEVER_LIST_SIZE; ++i) {
        team.long_relievers[i] = repaired_slot(team.long_relievers[i], changed);
        team.short_relievers[i] = repaired_slot(team.short_relievers[i], changed);
    }
    team.closer = repaired_slot(team.closer, changed);
    for (int dh = 0; dh < 2; ++dh) {
        for (int hand = 0; hand < 2; ++hand) {
            for (int place = 0; place < BATTING_PLACES; ++place) {
                team.batting_orders[dh][hand][place] =
                    repaired_slot(team.batting_orders[dh][hand][place], changed);
                std::uint8_t position = team.batting_positions[dh][hand][place];
                // Legal positions are 0 to 9 and TEAM_NO_PLAYER. A position is repaired apart from
                // its player, so a batting place can keep one and lose the other.
                if (position > 9 && position != TEAM_NO_PLAYER) {
                    team.batting_positions[dh][hand][place] = TEAM_NO_PLAYER;
                    ++changed;
                }
            }
            for (int i = 0; i < BENCH_SIZE; ++i) {
                team.bench[dh][hand][i] = repaired_slot(team.bench[dh][hand][i], changed);
            }
        }
    }
    for (int i = 0; i < RESERVE_LIST_SIZE; ++i) {
        team.reserve_list[i] = repaired_slot(team.reserve_list[i], changed);
    }
    return changed;
}

// Drops the repair count; the buffer is still repaired in place. Returns 1 on success and 0 on
// failure.
int read_team_file(std::string_view stem, TeamRecord& buffer) {
    int repaired = 0;
    return read_team_file_counting(stem, buffer, repaired);
}

namespace {

int read_team_file_counting(std::string_view stem, TeamRecord& buffer, int& repaired) {
    repaired = 0;
    bool valid = false;
    std::string path = team_file_path(std::string(stem) + ".t35", stem, valid);
    if (add_teams_from_cd == 1) {
        // The whole relative path is kept below the data root, as in <data
        // root>vell35\teams35\<universe>\<stem>.t35.
        path = data_path() + "vell35\\" + path;
    }
    if (!valid) {
        std::memset(&buffer, 0, sizeof(TeamRecord));
        debug_log("cant load team");
        debug_log("bad team or universe file name");
        return 0;
    }
    // This branch does not clear the buffer as the bad name branch does, so its contents must not
    // be used after a 0; load_all_teams zeroes the record itself.
    if (!host::read_exact(path, &buffer, sizeof(TeamRecord))) {
        debug_log("cant load team");
        return 0;
    }
    repaired = repair_team_header(buffer);
    if (repaired > 0) {
        debug_log("team " + std::string(stem) + ": " + std::to_string(repaired) +
                  " bad player slot or team code bytes set to none");
    }
    return 1;
}

} // namespace

void write_team_file(const TeamRecord& team) {
    std::string stem(field_text(team.file_stem));
    const std::uint8_t slot = team_cache_slot(team);
    // Repeats the check of team_to_save for callers that come here directly. An unread team is
    // skipped quietly, while a bad file name ends the program.
    if (slot != NO_CACHE_SLOT && team_cache_unread[slot] == 1) {
        debug_log("team " + stem + " was not read whole: its file is not written");
        return;
    }
    bool valid = false;
    std::string path = team_file_path(stem + ".t35", stem, valid);
    if (!valid) {
        fatal_path(path);
    }
    write_record_or_die(path, &team, sizeof(TeamRecord));
}

// The number becomes the extension: name "abc" with number 3 reads teams35\<universe>\abc.3. The
// header is not repaired, and add_teams_from_cd has no effect here.
int read_team_copy(std::string_view name, TeamRecord& buffer, unsigned number) {
    bool valid = false;
    std::string path = team_file_path(std::string(name) + "." + std::to_string(number), name, valid);
    if (!valid) {
        std::memset(&buffer, 0, sizeof(TeamRecord));
        return 0;
    }
    return host::read_exact(path, &buffer, sizeof(TeamRecord)) ? 1 : 0;
}

void write_team_copy(const TeamRecord& team, unsigned number) {
    std::string stem(field_text(team.file_stem));
    bool valid = false;
    std::string path = team_file_path(stem + "." + std::to_string(number), stem, valid);
    if (!valid) {
        fatal_path(path);
    }
    write_record_or_die(path, &team, sizeof(TeamRecord));
}

void write_all_star_team(const TeamRecord& team, int n) {
    // Any n other than 1 selects the visitors' file.
    std::string path = n == 1 ? ALL_STAR_HOME_FILE : ALL_STAR_VISITORS_FILE;
    write_record_or_die(path, &team, sizeof(TeamRecord));
}

void read_old_all_star_teams() {
    const char* paths[2] = {"teams35\\allstar1.t30", "teams35\\allstar2.t30"};
    for (int i = 0; i < 2; ++i) {
        auto record = std::make_unique<TeamRecord>();
        if (!host::read_exact(paths[i], record.get(), sizeof(TeamRecord))) {
            fatal_error(paths[i], 0);
        }
        old_all_star_teams[i] = std::move(record);
    }
    // Set only after both files have been read, since a repeated call frees the earlier records in
    // the loop above. The sides are not marked in game_team_copied, so release_game_teams leaves
    // these teams alone.
    home_team = old_all_star_teams[0].get();
    visiting_team = old_all_star_teams[1].get();
    if (current_team != nullptr) {
        std::memcpy(current_team, home_team, sizeof(TeamRecord));
    }
}

// ---- Stadium configurations -------------------------------------------------------------------

int read_stadium_config(std::string_view key, StadiumConfigRecord& buffer, int from_data_root) {
    if (!host::is_valid_file_stem(key)) {
        std::memset(&buffer, 0, sizeof(StadiumConfigRecord));
        return 0;
    }
    // With from_data_root other than 1 the path is relative to the current directory.
    std::string path = (from_data_root == 1 ? data_path() : std::string()) + "sdms35\\" +
                       std::string(key) + ".cfg";
    return host::read_exact(path, &buffer, sizeof(StadiumConfigRecord)) ? 1 : 0;
}

void load_stadium_configs() {
    for (int index = 0; index < BUILT_IN_STADIUMS; ++index) {
        auto record = std::make_unique<StadiumConfigRecord>();
        // A park without its file keeps no configuration, so its users take the defaults.
        if (read_stadium_config(stadium_keys[index], *record, 1) == 1) {
            stadium_configs[index] = std::move(record);
        } else {
            stadium_configs[index].reset();
        }
    }
}

void free_stadium_configs() {
    // Clears every slot, including those past BUILT_IN_STADIUMS that load_stadium_configs does not
    // touch.
    for (auto& config : stadium_configs) {
        config.reset();
    }
}

std::uint8_t find_stadium_index(std::string_view key) {
    for (int index = 0; index < BUILT_IN_STADIUMS; ++index) {
        if (same_name_ignoring_case(key, stadium_keys[index])) {
            return static_cast<std::uint8_t>(index);
        }
    }
    return NO_STADIUM;
}

// ---- Other ------------------------------------------------------------------------------------

int enough_disk_space(std::uint64_t bytes) {
    std::uint64_t available = free_space_override ? *free_space_override : host::free_disk_space(".");
    // Guards the sum below against wrapping: a request one byte above this limit plus the margin
    // would come to 0, and any amount of free space would seem enough.
    if (bytes > std::numeric_limits<std::uint64_t>::max() - DISK_SPACE_MARGIN) {
        return 0;
    }
    return available >= bytes + DISK_SPACE_MARGIN ? 1 : 0;
}

// An empty optional brings back the host's own figure.
void set_free_disk_space_override(std::optional<std::uint64_t> bytes) {
    free_space_override = bytes;
}

void read_game_file() {
    // The caller must have set game_record to at least GAME_RECORD_SIZE bytes; a null pointer ends
    // the program just like an unreadable file.
    if (game_record == nullptr || !host::read_exact(GAME_FILE, game_record, GAME_RECORD_SIZE)) {
        fatal_error(GAME_FILE, 0);
    }
}

std::uint8_t checked_team_code(std::uint8_t code) {
    if (code == NO_TEAM) return NO_TEAM;
    return cached_team(team_code_slot(code)) != nullptr ? code : NO_TEAM;
}

void reload_current_team() {
    if (system_record == nullptr || current_team == nullptr || current_team_loaded != 1) return;
    const std::uint8_t code = system_record->current_team_code;
    if (code == NO_TEAM) return;
    // 255 is neither side, so no game team is marked as copied. Changes in current_team that were
    // not stored are overwritten, and if the slot is empty the buffer stays as it is.
    copy_cached_team(team_code_slot(code), *current_team, 255);
}

} // namespace vellamore
