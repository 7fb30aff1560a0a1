/*
 * Makes a numbered universe directory on the hard disk and fills it, either with a single majors
 * file for an empty universe or with the files of a source universe under new names.
 * create_universe_directory puts the chosen number into the record, and write_new_universe later
 * reads its target from there, so the two must run in that order on the same record. The loaded
 * universe takes part through current_universe: it lends its options to an empty universe and is
 * saved first when it is the source. A failed write takes the whole new directory away again.
 */
#include "editor/newuniv.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "generic/msgbox.h"
#include "model/datapath.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

namespace {

std::string universe_directory_path(std::string_view directory) {
    return "teams35\\" + std::string(directory);
}

std::string majors_path(std::string_view below, std::string_view directory) {
    return std::string(below) + universe_directory_path(directory) + "\\" +
           std::string(directory) + ".m35";
}

// A plain file also blocks a number, because no directory can be made over it; without the second
// test create_universe_directory would fail on that number instead of trying the next.
bool universe_number_free(const std::string& name) {
    return universe_dir_exists(name) == 0 && !host::file_exists(universe_directory_path(name));
}

// The names the user gave and the source year replace the copied universe's own.
void take_new_names(UniverseRecord& copy, const UniverseRecord& named) {
    // Both records have the same layout, so whole fields are copied. What is not named here, such
    // as season_year, stays as the source had it.
    std::memcpy(copy.directory, named.directory, sizeof copy.directory);
    std::memcpy(copy.display_name, named.display_name, sizeof copy.display_name);
    std::memcpy(copy.abbreviation, named.abbreviation, sizeof copy.abbreviation);
    for (int l = 0; l < 2; ++l) {
        std::memcpy(copy.leagues[l].name, named.leagues[l].name, sizeof copy.leagues[l].name);
        std::memcpy(copy.leagues[l].abbreviation, named.leagues[l].abbreviation,
                    sizeof copy.leagues[l].abbreviation);
    }
    copy.source_year = named.source_year;
}

// The location counts as well as the name: a universe on the CD may have the loaded one's name
// without being it.
bool is_loaded_universe(std::string_view source, int location) {
    return location == NEW_UNIVERSE_FROM_HARD_DISK && current_universe != nullptr &&
           same_name_ignoring_case(source, field_text(current_universe->directory));
}

NewUniverseResult write_copy(UniverseRecord& universe, std::string_view source, int location) {
    const std::string target(field_text(universe.directory));
    if (is_loaded_universe(source, location)) {
        // The copy takes the loaded universe as it stands now.
        save_all_teams();
        save_universe_record(*current_universe);
    }
    const bool from_cd = location != NEW_UNIVERSE_FROM_HARD_DISK;
    auto copy = std::make_unique<UniverseRecord>();
    // The source's majors file is read into memory before anything is copied, so an unreadable
    // source ends here. It stays in memory because the copied file is removed below. With source 3
    // and target 7, 3.m35 disappears from teams35\7 and 7.m35 is written from this record.
    if (!host::is_valid_file_stem(source) ||
        !host::read_exact(majors_path(from_cd ? data_path() + "vell35\\" : "", source), copy.get(),
                          sizeof(UniverseRecord))) {
        return NewUniverseResult::source_unreadable;
    }
    const int failed = from_cd ? copy_cd_universe(source, target) : copy_universe(source, target);
    if (failed != 0) return NewUniverseResult::copy_failed;
    // The copied majors file of the source is no universe of the new directory.
    if (!same_name_ignoring_case(source, target))
        host::remove_file(universe_directory_path(target) + "\\" + std::string(source) + ".m35");
    take_new_names(*copy, universe);
    if (!host::write_file_atomic(majors_path("", target), copy.get(), sizeof(UniverseRecord)))
        return NewUniverseResult::write_failed;
    return NewUniverseResult::written;
}

NewUniverseResult write_empty(UniverseRecord& universe) {
    universe.season_year = NEW_UNIVERSE_YEAR;
    // With no universe loaded the record keeps the two options it came with.
    if (current_universe != nullptr) {
        universe.head_to_head = current_universe->head_to_head;
        universe.stats_option = current_universe->stats_option;
    }
    const std::string target(field_text(universe.directory));
    if (!host::write_file_atomic(majors_path("", target), &universe, sizeof(UniverseRecord)))
        return NewUniverseResult::write_failed;
    return NewUniverseResult::written;
}

} // namespace

void remove_universe_directory(std::string_view directory) {
    // The deletion is recursive, so the name must be checked before a path is built from it.
    if (!host::is_valid_file_stem(directory)) return;
    std::error_code ignored;
    std::filesystem::remove_all(host::host_path(universe_directory_path(directory)), ignored);
}

int create_universe_directory(UniverseRecord& universe) {
    for (int n = 0; n < NO_FREE_UNIVERSE_NUMBER; ++n) {
        const std::string name = std::to_string(n);
        if (!universe_number_free(name)) continue;
        // A directory that cannot be made ends the search; higher numbers are not tried.
        if (!host::make_directory(universe_directory_path(name))) return NO_FREE_UNIVERSE_NUMBER;
        set_field_text(universe.directory, name);
        return n;
    }
    return NO_FREE_UNIVERSE_NUMBER;
}

NewUniverseResult write_new_universe(UniverseRecord& universe, std::string_view source_directory,
                                     int source_location) {
    const NewUniverseResult result = source_directory.empty()
                                         ? write_empty(universe)
                                         : write_copy(universe, source_directory, source_location);
    if (result != NewUniverseResult::written) remove_universe_directory(field_text(universe.directory));
    return result;
}

int check_new_universe(const UniverseRecord& universe, bool empty_chosen,
                       std::string_view source_directory) {
    if (enough_disk_space(NEW_UNIVERSE_DISK_SPACE) != 1) {
        show_message("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "", 1);
        return 0;
    }
    if (field_empty(universe.display_name)) {
        show_message("", "THIS UNIVERSE MUST HAVE A NAME.", "", 1);
        return 0;
    }
    if (!empty_chosen && source_directory.empty()) {
        show_message("", "WHAT IS THE SOURCE UNIVERSE?", "", 1);
        return 0;
    }
    return 1;
}

} // namespace vellamore
