/*
 * Brings older team and universe files into the current formats: read the old bytes whole into a
 * record, convert it, check it, then write the result. A team import first finds a place in the
 * pool of the loaded universe, current_universe, and fills that place once the team's file is on
 * disk. A universe import converts the universe record and its teams in memory before it makes a
 * directory, so an unreadable or unsound source leaves the disk as it was. A step that fails puts
 * its text in the shared `message` and returns false, and callers pass both straight up. A
 * successful write clears the message.
 */
#include "interchange/oldimport.h"

#include <cstring>
#include <memory>
#include <vector>

#include "editor/newuniv.h"
#include "editor/teamfile.h"
#include "interchange/leagueview.h"
#include "interchange/oldformats.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

namespace {

constexpr std::uint16_t IMPORTED_TEAM_YEAR = 1994;

// The file's name after its last separator, for messages.
std::string_view file_name_of(std::string_view path) {
    // Either separator counts, so "OLD\BOS.V20" and "OLD/BOS.V20" both give "BOS.V20". The result
    // is a view into the argument and lasts no longer than the argument's characters do.
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// The directory of the file, up to and including its last separator ("" for a bare name).
std::string directory_of(std::string_view path) {
    // The separator is kept so that callers can append a file name directly: "OLD\X.MAJ" gives
    // "OLD\", and with a bare name the team files are looked for by their names alone.
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

// Serves for a missing file, a wrong size and a failed read alike, as read_old_file does not tell
// them apart.
std::string unreadable_message(std::string_view path) {
    return "THE FILE " + std::string(file_name_of(path)) + "\nCOULD NOT BE READ WHOLE.";
}

// Reads the file whole when it has exactly `size` bytes.
bool read_old_file(std::string_view path, void* buffer, std::size_t size) {
    // The size is the sole test of the format here, so a longer file is refused rather than read
    // in part. A file whose size cannot be had fails before the optional is dereferenced. After
    // false the buffer must not be used.
    const auto actual = host::file_size(path);
    return actual && *actual == size && host::read_exact(path, buffer, size);
}

// ---- teams into the loaded universe ----

std::string loaded_team_path(std::string_view stem) {
    // Dereferences current_universe without a test, so free_entry_or_message must have succeeded
    // first. The import functions call it before anything that leads here.
    return "teams35\\" + std::string(field_text(current_universe->directory)) + "\\" +
           std::string(stem) + ".t35";
}

// Both places have to be asked: the pool may name a team whose file is gone, and the directory may
// hold a file that no pool entry names, which the import would otherwise overwrite.
bool stem_free_in_loaded_universe(const std::string& stem) {
    for (const auto& entry : current_universe->team_pool) {
        if (same_name_ignoring_case(field_text(entry), stem)) return false;
    }
    return !host::file_exists(loaded_team_path(stem));
}

// The pool entry's own number when nothing has it yet, else the first free number.
std::string stem_for_entry(int entry) {
    // Entry 7 tries the stem "7" first; if a pool entry or a file "7.t35" has it already,
    // make_team_file_name picks the name.
    const std::string own = std::to_string(entry);
    return stem_free_in_loaded_universe(own) ? own : make_team_file_name();
}

// Where a team import can go: the loaded universe's first free pool entry, or TEAM_POOL_FULL
// with the message set.
int free_entry_or_message(std::string& message) {
    // The null test must stay first, since the second test reads through the pointer. The
    // directory name is checked because it becomes part of the path the team is written to.
    if (current_universe == nullptr ||
        !host::is_valid_file_stem(field_text(current_universe->directory))) {
        message = "NO UNIVERSE IS LOADED.";
        return TEAM_POOL_FULL;
    }
    // A result other than 1 counts as too little space.
    if (enough_disk_space(IMPORT_TEAM_DISK_SPACE) != 1) {
        message = IMPORT_DISK_SPACE_MESSAGE;
        return TEAM_POOL_FULL;
    }
    // The entry is looked up but not reserved: the pool stays unchanged until store_imported_team
    // succeeds, so a later failure has nothing to undo.
    const int entry = first_free_pool_entry();
    if (entry == TEAM_POOL_FULL) message = IMPORT_POOL_FULL_MESSAGE;
    return entry;
}

// Names the converted team after its pool entry and writes its file; a file that cannot be
// written leaves the entry as it was.
bool store_imported_team(TeamRecord& team, int entry, std::string& message) {
    const std::string stem = stem_for_entry(entry);
    // The stem goes into the record before the write because the file is a byte image of the
    // record; set afterwards, it would be missing from the file.
    set_field_text(team.file_stem, stem);
    const std::string path = loaded_team_path(stem);
    if (!host::write_file_atomic(path, &team, sizeof team)) {
        message = "THE TEAM FILE " + stem + ".t35\nCOULD NOT BE WRITTEN.";
        return false;
    }
    // The pool names the team after its file exists, so a failed write cannot leave an entry that
    // points to nothing. This changes the universe record in memory; the universe's own file is
    // not written here.
    set_field_text(current_universe->team_pool[entry], stem);
    message.clear();
    return true;
}

using V20Converter = void (*)(const V20TeamRecord&, TeamRecord&, std::uint8_t);

// The shared body of the two ".V20" team imports, which differ in the converter they pass. The
// order is place, read, convert, check, stamp, store, and nothing is written before the last step.
bool import_v20_with(std::string_view path, std::string& message, V20Converter convert) {
    const int entry = free_entry_or_message(message);
    if (entry == TEAM_POOL_FULL) return false;
    auto source = std::make_unique<V20TeamRecord>();
    if (!read_old_file(path, source.get(), sizeof *source)) {
        message = unreadable_message(path);
        return false;
    }
    auto team = std::make_unique<TeamRecord>();
    // NO_TEAM stands where the universe imports pass a league code, because this team joins the
    // pool without a place in a league.
    convert(*source, *team, NO_TEAM);
    // Checked before the write, so a team with an unsound position reaches neither the disk nor
    // the pool.
    if (!player_positions_sound(*team)) {
        message = "THE FILE " + std::string(file_name_of(path)) + "\nHOLDS A PLAYER OF NO POSITION.";
        return false;
    }
    // The imported statistics are those of 1994; the slots in use of every block with a player.
    for (int block : {PLAYER_BLOCK_HISTORICAL, PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_CAREER,
                      PLAYER_BLOCK_PLAYING}) {
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            // Whether a slot is in use is asked of the team as a whole, not of the block, so a
            // player gets the same year and portrait in the four blocks. Unused slots stay as the
            // converter left them.
            if (!team_slot_used(*team, slot)) continue;
            team->players[block][slot].record_year = IMPORTED_TEAM_YEAR;
            team->players[block][slot].portrait = 0;
        }
    }
    return store_imported_team(*team, entry, message);
}

// ---- new universes ----

std::string universe_path(std::string_view directory) {
    // No separator at the end: this names the directory itself, and write_imported_universe adds
    // the separator for the files below it.
    return "teams35\\" + std::string(directory);
}

// The new universe's directory: the older universe's own name when it can be a path and no
// entry of "teams35\" has it, else the first free number. Made here; empty when none could be.
std::string make_import_directory(std::string_view own_name) {
    // The name comes out of the old file, so it must be valid before it is put into a path. It
    // must also be free both as a universe directory and as a file.
    if (host::is_valid_file_stem(own_name) && universe_dir_exists(own_name) == 0 &&
        !host::file_exists(universe_path(own_name))) {
        // If making this directory fails the result is empty; the numbered names are not tried
        // then.
        return host::make_directory(universe_path(own_name)) ? std::string(own_name) : std::string();
    }
    // A scratch record: create_universe_directory leaves the name it chose in the directory field,
    // and that is all that is taken from it.
    auto numbered = std::make_unique<UniverseRecord>();
    if (create_universe_directory(*numbered) == NO_FREE_UNIVERSE_NUMBER) return std::string();
    return std::string(field_text(numbered->directory));
}

// A stem the universe gives one of its teams: a valid file stem not given to another team.
bool check_team_stem(std::string_view stem, const std::vector<std::string>& taken,
                     std::string& message) {
    // The stem comes from the old data and becomes part of file paths, so it is checked before a
    // path is built from it.
    if (!host::is_valid_file_stem(stem)) {
        message = "THE UNIVERSE NAMES A TEAM FILE\nTHAT CANNOT BE USED:\n" + std::string(stem);
        return false;
    }
    for (const std::string& other : taken) {
        // Case is ignored because "BOS" and "bos" are one file where the file system ignores case,
        // and the second team would replace the first.
        if (same_name_ignoring_case(other, stem)) {
            message = "THE UNIVERSE NAMES THE TEAM FILE\n" + std::string(stem) + " TWICE.";
            return false;
        }
    }
    return true;
}

// A team that is ready to write, held in memory until the whole universe has converted. It owns
// its record, so it can be moved into the list but not copied.
struct ConvertedTeam {
    std::string stem;
    std::unique_ptr<TeamRecord> team;
};

// Makes the directory and writes the teams and the majors file into it; on any failure the
// directory goes again.
bool write_imported_universe(UniverseRecord& universe, std::string_view own_name,
                             const std::vector<ConvertedTeam>& teams, std::string& message) {
    const std::string directory = make_import_directory(own_name);
    if (directory.empty()) {
        message = "THERE IS NO FREE NAME\nFOR A NEW UNIVERSE.";
        return false;
    }
    // The final name may be a number instead of the old universe's name, so it is put into the
    // record after the directory is made and before the record is written.
    set_field_text(universe.directory, directory);
    const std::string below = universe_path(directory) + "\\";
    for (const ConvertedTeam& converted : teams) {
        const std::string path = below + converted.stem + ".t35";
        if (!host::write_file_atomic(path, converted.team.get(), sizeof(TeamRecord))) {
            // Removes the directory with the teams already written, so a failure at the tenth team
            // does not leave nine behind.
            remove_universe_directory(directory);
            message = "THE TEAM FILE " + converted.stem + ".t35\nCOULD NOT BE WRITTEN.";
            return false;
        }
    }
    // Written last, after the teams it refers to. The file takes the directory's name: "CLASSIC"
    // gives "teams35\CLASSIC\CLASSIC.m35".
    if (!host::write_file_atomic(below + directory + ".m35", &universe, sizeof universe)) {
        remove_universe_directory(directory);
        message = "THE UNIVERSE FILE\nCOULD NOT BE WRITTEN.";
        return false;
    }
    message.clear();
    return true;
}

// The ".V20" team of each pool entry of the converted ".MAJ" universe, under its code.
bool convert_maj_teams(UniverseRecord& universe, std::string_view source_directory,
                       V20Converter convert, std::vector<ConvertedTeam>& teams,
                       std::string& message) {
    std::vector<std::string> taken;
    // One buffer serves all the team files; a successful read fills it completely, so nothing of
    // the previous team remains.
    auto source = std::make_unique<V20TeamRecord>();
    LeaguesInView view(universe);
    for (const auto& entry : universe.team_pool) {
        const std::string_view stem = field_text(entry);
        // An empty entry is a free place in the pool, not a bad name, so it is passed over before
        // the stem check.
        if (stem.empty()) continue;
        if (!check_team_stem(stem, taken, message)) return false;
        taken.emplace_back(stem);
        // The pool decides which files are read. A ".V20" file that lies in the directory but is
        // not in the pool is ignored, and one that is named but missing ends the import.
        const std::string path = std::string(source_directory) + std::string(stem) + ".V20";
        if (!read_old_file(path, source.get(), sizeof *source)) {
            message = unreadable_message(path);
            return false;
        }
        ConvertedTeam converted{std::string(stem), std::make_unique<TeamRecord>()};
        convert(*source, *converted.team, maj_team_code_of_stem(universe, stem));
        if (!player_positions_sound(*converted.team)) {
            message = "THE FILE " + std::string(stem) + ".V20\nHOLDS A PLAYER OF NO POSITION.";
            return false;
        }
        // Makes the stem inside the record agree with the name its file will get.
        set_field_text(converted.team->file_stem, stem);
        teams.push_back(std::move(converted));
    }
    return true;
}

// The universe imports ask this before they read anything, so a full disk is reported first.
bool disk_space_or_message(std::string& message) {
    if (enough_disk_space(IMPORT_UNIVERSE_DISK_SPACE) == 1) return true;
    message = IMPORT_DISK_SPACE_MESSAGE;
    return false;
}

std::string damaged_tables_message(std::string_view path) {
    return "THE FILE " + std::string(file_name_of(path)) + "\nHOLDS DAMAGED LEAGUE TABLES.";
}

// What the two ".MAJ" imports share once the universe record is converted.
bool finish_maj_import(std::string_view path, UniverseRecord& universe, std::string_view own_name,
                       V20Converter convert, std::string& message) {
    // The tables must be sound before the teams take their codes from the universe. The limit is
    // the old format's division size, where the ".M30" import uses DIVISION_TEAMS.
    if (!universe_tables_sound(universe, MAJ_DIVISION_SLOTS)) {
        message = damaged_tables_message(path);
        return false;
    }
    std::vector<ConvertedTeam> teams;
    if (!convert_maj_teams(universe, directory_of(path), convert, teams, message)) return false;
    // Set before the write, as the record goes to disk as it stands. The ".M30" import does not
    // pass through here and keeps what its converter set in these fields.
    universe.source_year = IMPORTED_SOURCE_YEAR;
    universe.gm_mode = 0;
    return write_imported_universe(universe, own_name, teams, message);
}

// The ".t30" files beside an ".M30" universe, each under the code of the league slot that
// names its stem; every league stem must have its file.
bool convert_m30_teams(UniverseRecord& universe, std::string_view source_directory,
                       std::vector<ConvertedTeam>& teams, std::string& message) {
    std::vector<std::string> taken;
    auto source = std::make_unique<T30TeamRecord>();
    LeaguesInView view(universe);
    // Goes by the files present, not by the pool, and takes the stem from inside the record. A
    // file "A.t30" whose record says "BOS" is written as "BOS.t35".
    for (const std::string& name : host::list_matching(std::string(source_directory) + "*.t30")) {
        const std::string path = std::string(source_directory) + name;
        if (!read_old_file(path, source.get(), sizeof *source)) {
            message = unreadable_message(path);
            return false;
        }
        const std::string stem(field_text(source->file_stem));
        if (!check_team_stem(stem, taken, message)) return false;
        taken.push_back(stem);
        ConvertedTeam converted{stem, std::make_unique<TeamRecord>()};
        convert_t30_team(*source, *converted.team, maj_team_code_of_stem(universe, stem));
        if (!player_positions_sound(*converted.team)) {
            message = "THE FILE " + name + "\nHOLDS A PLAYER OF NO POSITION.";
            return false;
        }
        teams.push_back(std::move(converted));
    }
    // The check runs one way: a league stem without a team stops the import, while a team that no
    // league names is kept and written as well.
    for (const LeagueRecord& league : universe.leagues) {
        for (const auto& entry : league.team_stems) {
            const std::string_view stem = field_text(entry);
            if (stem.empty()) continue;
            bool found = false;
            for (const std::string& have : taken) found = found || same_name_ignoring_case(have, stem);
            if (!found) {
                message = unreadable_message(std::string(stem) + ".t30");
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Uses the same converter as the teams of the two-division ".MAJ" import.
bool import_v20_team(std::string_view path, std::string& message) {
    return import_v20_with(path, message, convert_v20_team);
}

// Uses the same converter as the teams of the three-division ".MAJ" import.
bool import_v20_team_alt(std::string_view path, std::string& message) {
    return import_v20_with(path, message, convert_v20_team_alt);
}

// Follows the same steps as import_v20_with, except that years and portraits stay as
// convert_t30_team gives them.
bool import_t30_team(std::string_view path, std::string& message) {
    const int entry = free_entry_or_message(message);
    if (entry == TEAM_POOL_FULL) return false;
    auto source = std::make_unique<T30TeamRecord>();
    if (!read_old_file(path, source.get(), sizeof *source)) {
        message = unreadable_message(path);
        return false;
    }
    auto team = std::make_unique<TeamRecord>();
    convert_t30_team(*source, *team, NO_TEAM);
    if (!player_positions_sound(*team)) {
        message = "THE FILE " + std::string(file_name_of(path)) + "\nHOLDS A PLAYER OF NO POSITION.";
        return false;
    }
    return store_imported_team(*team, entry, message);
}

bool import_maj_universe(std::string_view path, std::string& message) {
    if (!disk_space_or_message(message)) return false;
    auto source = std::make_unique<MajUniverse2DivRecord>();
    const auto size = host::file_size(path);
    // The two accepted sizes differ by 128 bytes, 58917 against 58789, and the size alone tells
    // whether norm tables are present. read_old_file takes one size, so the test is made here.
    const bool has_norms = size && *size == MAJ_UNIVERSE_2DIV_SIZE;
    const bool short_file = size && *size == MAJ_UNIVERSE_2DIV_SHORT_SIZE;
    // The size is dereferenced after one of the flags has proved that it has a value. A short file
    // fills just the front of the record, and has_norms tells the converter so.
    if (!(has_norms || short_file) || !host::read_exact(path, source.get(), *size)) {
        message = unreadable_message(path);
        return false;
    }
    auto universe = std::make_unique<UniverseRecord>();
    convert_maj_universe_record(*source, has_norms, *universe, "");
    // The name is a view into `source`, which therefore has to live until this call returns. It is
    // a wish: a name that is taken or invalid gives way to a number.
    return finish_maj_import(path, *universe, field_text(source->name, sizeof source->name),
                             convert_v20_team, message);
}

bool import_maj3_universe(std::string_view path, std::string& message) {
    if (!disk_space_or_message(message)) return false;
    auto source = std::make_unique<MajUniverse3DivRecord>();
    if (!read_old_file(path, source.get(), sizeof *source)) {
        message = unreadable_message(path);
        return false;
    }
    auto universe = std::make_unique<UniverseRecord>();
    // This format has a single size, so there is no norms flag to pass. The directory is settled
    // later, in write_imported_universe.
    convert_maj3_universe_record(*source, *universe, "");
    return finish_maj_import(path, *universe, field_text(source->name, sizeof source->name),
                             convert_v20_team_alt, message);
}

bool import_m30_universe(std::string_view path, std::string& message) {
    if (!disk_space_or_message(message)) return false;
    auto source = std::make_unique<M30UniverseRecord>();
    if (!read_old_file(path, source.get(), sizeof *source)) {
        message = unreadable_message(path);
        return false;
    }
    auto universe = std::make_unique<UniverseRecord>();
    convert_m30_universe(*source, *universe);
    // Has to pass before convert_m30_teams, which walks the league tables and takes the team codes
    // from the universe.
    if (!universe_tables_sound(*universe, DIVISION_TEAMS)) {
        message = damaged_tables_message(path);
        return false;
    }
    std::vector<ConvertedTeam> teams;
    if (!convert_m30_teams(*universe, directory_of(path), teams, message)) return false;
    return write_imported_universe(*universe, field_text(source->name, sizeof source->name), teams,
                                   message);
}

} // namespace vellamore
