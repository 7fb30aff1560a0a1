/*
 * Draws random names for generated players from three lists held in memory as raw bytes. Opening
 * first empties the lists, then picks one last-name file and loads each list through the same
 * reader, and the draws index those bytes by record size without going back to the disk. The lists
 * and the picked file number are shared state, so opening has to come before drawing and closing
 * after it. An empty list is the one sign of a closed, missing or unreadable file, and it leads to
 * the fallback names.
 */
#include "model/names.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

// A list read whole; empty when its file is missing (or holds no whole record).
struct NameList {
    std::vector<char> bytes; // whole records only
};

std::array<NameList, NAME_LISTS> name_lists;
// list_path builds the last-name path from this number, so it must be set before that list is
// read.
int last_list_file = 0;

constexpr std::size_t record_size(int list) {
    return list == NAME_LIST_LAST ? LAST_NAME_RECORD : FIRST_NAME_RECORD;
}

std::string list_path(int list) {
    std::string path = data_path() + "NAMES35\\";
    if (list == NAME_LIST_MALE_FIRST) return path + "firstm.txt";
    if (list == NAME_LIST_FEMALE_FIRST) return path + "firstf.txt";
    return path + "last" + std::to_string(last_list_file) + ".txt";
}

// Reads a list whole (up to the room a list has), keeping only whole records.
void read_list(int list) {
    NameList& entry = name_lists[static_cast<std::size_t>(list)];
    const std::string path = list_path(list);
    host::File file(path, "rb");
    // A file that cannot be opened leaves the entry untouched, so open_name_files has to empty the
    // lists beforehand or old names would remain.
    if (!file.is_open()) return;
    const std::uint64_t length = host::file_size(path).value_or(0);
    std::size_t usable = length < NAME_LIST_MAX_BYTES ? static_cast<std::size_t>(length)
                                                       : NAME_LIST_MAX_BYTES;
    // Drops a partial record at the end. A last-name list capped at 100000 bytes loses 12 and
    // keeps 99988, which is 7142 names of 14 bytes.
    usable -= usable % record_size(list);
    entry.bytes.assign(usable, 0);
    // A failed read empties the list again, otherwise its zero-filled records would be drawn as
    // blank names.
    if (usable > 0 && !file.read_exact(entry.bytes.data(), usable)) entry.bytes.clear();
}

int count_of(int list) {
    const NameList& entry = name_lists[static_cast<std::size_t>(list)];
    return static_cast<int>(entry.bytes.size() / record_size(list));
}

// The name held by record `index` of the list: up to its NUL, never past the record.
std::string_view record_name(int list, int index) {
    const NameList& entry = name_lists[static_cast<std::size_t>(list)];
    const std::size_t size = record_size(list);
    return field_text(entry.bytes.data() + static_cast<std::size_t>(index) * size, size);
}

// The list must hold at least one record. Both callers check the count first, because an empty
// list has no record an index could point at.
std::string draw_from(int list, std::size_t max_length) {
    const int count = count_of(list);
    const int index = random_below(static_cast<std::uint32_t>(count));
    std::string_view name = record_name(list, index);
    if (name.size() > max_length) name = name.substr(0, max_length);
    return std::string(name);
}

int female_name_percent() {
    // Without a universe the year counts as 0, which gives 0 percent. Season 2035 gives 25, and
    // 2060 or later stays at 50.
    const int year = current_universe ? current_universe->season_year : 0;
    int k = year > FEMALE_NAMES_FROM_YEAR ? year - FEMALE_NAMES_FROM_YEAR : 0;
    return k > FEMALE_NAMES_MAX_PERCENT ? FEMALE_NAMES_MAX_PERCENT : k;
}

} // namespace

void open_name_files() {
    close_name_files();
    for (int list = 0; list < NAME_LISTS; ++list) {
        if (list == NAME_LIST_LAST) {
            const int pick = random_below(LAST_NAME_LIST_FILES);
            // The draw gives 0..4 and the files are numbered 1..5. This must precede read_list,
            // which gets its path from the number.
            last_list_file = pick + 1;
        }
        read_list(list);
    }
}

std::string missing_name_list() {
    // The loop below borrows the shared file number to build each path. It is put back afterwards
    // so that last_name_file_number still reports the list in memory.
    const int saved = last_list_file;
    std::string missing;
    for (int file = 0; file <= LAST_NAME_LIST_FILES && missing.empty(); ++file) {
        last_list_file = file; // 0 stands for the male first names here
        const std::string path = list_path(file == 0 ? NAME_LIST_MALE_FIRST : NAME_LIST_LAST);
        if (!host::file_exists(path)) missing = path;
    }
    last_list_file = saved;
    return missing;
}

void close_name_files() {
    for (NameList& entry : name_lists) entry.bytes.clear();
    last_list_file = 0;
}

int name_list_count(int list) {
    if (list < 0 || list >= NAME_LISTS) return 0;
    return count_of(list);
}

int last_name_file_number() {
    return last_list_file;
}

std::string draw_first_name(int list) {
    if (list == NAME_LIST_FEMALE_FIRST && count_of(NAME_LIST_FEMALE_FIRST) > 0)
        return draw_from(NAME_LIST_FEMALE_FIRST, FIRST_NAME_RECORD - 1);
    if (count_of(NAME_LIST_MALE_FIRST) > 0)
        return draw_from(NAME_LIST_MALE_FIRST, FIRST_NAME_RECORD - 1);
    return FALLBACK_FIRST_NAME;
}

std::string draw_last_name() {
    if (count_of(NAME_LIST_LAST) == 0) return std::string(FALLBACK_LAST_NAME) + "*";
    return draw_from(NAME_LIST_LAST, LAST_NAME_RECORD - 1) + "*";
}

void draw_player_name(PlayerRecord& player) {
    const int female_percent = female_name_percent();
    // Drawn even when the percentage is 0, so this step uses one random number in every season. At
    // 25 percent the values 0..24 choose the female list.
    const int chance = random_below(100);
    const int list = chance < female_percent ? NAME_LIST_FEMALE_FIRST : NAME_LIST_MALE_FIRST;
    const std::string first = draw_first_name(list);
    const std::string last = draw_last_name();

    // The last name keeps 12 characters of which the twelfth is the "*" mark: a name of up to
    // 11 letters keeps its own "*", a longer one loses its twelfth letter to it.
    char last_field[sizeof player.last_name];
    set_field_text(last_field, last);
    // Relies on zero bytes after a short name: SMITH* has its mark at index 5 and must show 0 at
    // index 11 to stay unchanged.
    if (last_field[11] != 0) last_field[11] = '*';
    std::memcpy(player.last_name, last_field, sizeof last_field);

    char first_field[sizeof player.first_name];
    set_field_text(first_field, first);
    std::memcpy(player.first_name, first_field, sizeof first_field);
}

} // namespace vellamore
