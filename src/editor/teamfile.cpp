/*
 * Gives new teams of the current universe a file stem and an entry in its team pool. An entry
 * counts as taken only while the file it names exists, so one whose file is gone is used again.
 * store_new_team finds the entry, then the stem, and writes the file last; current_universe must
 * be set by then.
 */
#include "editor/teamfile.h"

#include <cstring>

#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

namespace {

// A pool entry names a team only when it is a stem that can be a path and its file is there.
bool pool_entry_has_file(std::string_view directory, std::string_view stem) {
    if (!host::is_valid_file_stem(directory) || !host::is_valid_file_stem(stem)) return false;
    return host::file_exists("teams35\\" + std::string(directory) + "\\" + std::string(stem) +
                             ".t35");
}

bool stem_in_pool(const UniverseRecord& universe, std::string_view stem) {
    for (const auto& entry : universe.team_pool) {
        if (same_name_ignoring_case(field_text(entry), stem)) return true;
    }
    return false;
}

} // namespace

int team_pool_full(const UniverseRecord& universe) {
    const std::string_view directory = field_text(universe.directory);
    for (const auto& entry : universe.team_pool) {
        if (!pool_entry_has_file(directory, field_text(entry))) return 0;
    }
    return 1;
}

std::string make_team_file_name() {
    const std::string_view directory = field_text(current_universe->directory);
    // A number in the pool is passed over even without a file, and so is a file no entry names:
    // with 0 in the pool and 1 on disk, the answer is 2.
    for (unsigned n = 0;; ++n) {
        std::string stem = std::to_string(n);
        if (stem_in_pool(*current_universe, stem)) continue;
        if (pool_entry_has_file(directory, stem)) continue;
        return stem;
    }
}

int first_free_pool_entry() {
    const std::string_view directory = field_text(current_universe->directory);
    for (int i = 0; i < TEAM_POOL_FULL; ++i) {
        if (!pool_entry_has_file(directory, field_text(current_universe->team_pool[i]))) return i;
    }
    return TEAM_POOL_FULL;
}

int store_new_team(TeamRecord& team) {
    const int entry = first_free_pool_entry();
    // Leaves before the team or the universe has been touched.
    if (entry == TEAM_POOL_FULL) return TEAM_POOL_FULL;
    const std::string stem = make_team_file_name();
    set_field_text(team.file_stem, stem);
    std::memcpy(team.tag, current_universe->abbreviation, sizeof team.tag);
    set_field_text(current_universe->team_pool[entry], stem);
    write_team_file(team);
    return entry;
}

} // namespace vellamore
