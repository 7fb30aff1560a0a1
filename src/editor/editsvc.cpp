#include "editor/editsvc.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "model/fixed_text.h"
#include "model/universe.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

int count_leagues_in_use(const UniverseRecord& universe) {
    int in_use = 0;
    for (const LeagueRecord& league : universe.leagues) {
        unsigned teams = 0;
        for (std::uint8_t count : league.division_teams) teams += count;
        if (teams != 0) ++in_use;
    }
    return in_use;
}

namespace {

constexpr std::string_view STADIUM_DIRECTORY = "sdms35\\";
constexpr std::string_view CONFIG_EXTENSION = ".cfg";

// Whether the two DOS directory paths name the same directory on disk.
bool same_directory(std::string_view a, std::string_view b) {
    std::error_code ec;
    std::string host_a = host::host_path(a);
    std::string host_b = host::host_path(b);
    bool same = std::filesystem::equivalent(host_a.empty() ? "." : host_a,
                                            host_b.empty() ? "." : host_b, ec);
    return !ec && same;
}

// The stadium name of a configuration: the first field of its record, or "" when the record
// cannot be read whole.
std::string stadium_name_of(std::string_view key, int from_data_root) {
    auto record = std::make_unique<StadiumConfigRecord>();
    if (read_stadium_config(key, *record, from_data_root) != 1) return std::string();
    return std::string(field_text(record->name));
}

// Adds the configurations of one directory to the list; returns the new count.
// The directory is "sdms35\" under the data prefix (from_data_root 1) or in the current
// directory (0).
std::uint8_t list_stadium_directory(const std::string& directory, int from_data_root,
                                    char (*names)[STADIUM_NAME_SIZE],
                                    char (*keys)[STADIUM_KEY_SIZE], std::uint8_t count) {
    for (const std::string& file : host::list_matching(directory + "*.cfg")) {
        if (count >= STADIUM_LIST_SIZE) break;
        if (file.size() <= CONFIG_EXTENSION.size()) continue;
        std::string key = file.substr(0, file.size() - CONFIG_EXTENSION.size());
        // The key names the stadium's files and is stored in team records: it must fit and
        // be a plain file stem.
        if (!host::is_valid_file_stem(key)) continue;
        set_field_text(names[count], STADIUM_NAME_SIZE, stadium_name_of(key, from_data_root));
        set_field_text(keys[count], STADIUM_KEY_SIZE, key);
        ++count;
    }
    return count;
}

} // namespace

std::uint8_t list_stadiums(char (*names)[STADIUM_NAME_SIZE], char (*keys)[STADIUM_KEY_SIZE],
                           std::uint8_t* from_data_prefix) {
    std::memset(names, 0, STADIUM_LIST_SIZE * STADIUM_NAME_SIZE);
    std::memset(keys, 0, STADIUM_LIST_SIZE * STADIUM_KEY_SIZE);

    std::string data_directory = data_path() + std::string(STADIUM_DIRECTORY);
    std::string local_directory(STADIUM_DIRECTORY);
    std::uint8_t count = list_stadium_directory(data_directory, 1, names, keys, 0);
    if (from_data_prefix != nullptr) *from_data_prefix = count;
    // Without a data prefix the read-only data are the current directory's own files: list
    // them once, not a second time as local additions.
    if (!same_directory(data_directory, local_directory))
        count = list_stadium_directory(local_directory, 0, names, keys, count);
    return count;
}

} // namespace vellamore
