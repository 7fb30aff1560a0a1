#include "model/boxarch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include <sys/types.h>
#include <unistd.h>

#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/utility.h"

namespace vellamore {

namespace {

constexpr std::uint64_t RECORD_BYTES = GAME_RECORD_SIZE;

// "teams35\<u>\<name>", with the directory name checked before it becomes part of a path.
std::optional<std::string> universe_file_path(std::string_view name) {
    if (current_universe == nullptr) return std::nullopt;
    const std::string_view directory = field_text(current_universe->directory);
    if (!host::is_valid_file_stem(directory)) return std::nullopt;
    return "teams35\\" + std::string(directory) + "\\" + std::string(name);
}

// Whole records in the archive file, not capped; 0 when it is missing or not a regular file.
std::uint64_t whole_records(const std::string& path) {
    return host::file_size(path).value_or(0) / RECORD_BYTES;
}

// Reads record n of an open archive straight into `scratch`; on failure its contents are
// meaningless (callers that must keep a buffer read into a scratch record first).
bool read_record(host::File& file, int n, GameRecord& scratch) {
    return file.seek(static_cast<std::uint64_t>(n) * RECORD_BYTES) &&
           file.read_exact(&scratch, RECORD_BYTES);
}

// An archive opened for reading with its counted records.
struct OpenArchive {
    host::File file;
    int count = 0;
};

OpenArchive open_archive(int archive) {
    OpenArchive opened;
    const std::optional<std::string> path = box_archive_path(archive);
    if (!path) return opened;
    const std::uint64_t records = whole_records(*path);
    if (records == 0) return opened;
    opened.file = host::File(*path, "rb");
    if (opened.file.is_open()) {
        opened.count = static_cast<int>(std::min<std::uint64_t>(records, ARCHIVE_MAX_GAMES));
    }
    return opened;
}

// Cuts a file back to its former length, so that a torn append cannot shift the records
// appended after it.
void truncate_file(const std::string& path, std::uint64_t length) {
    std::error_code error;
    std::filesystem::resize_file(host::host_path(path), length, error);
}

// Flushes the copy to the disk and closes it; false when any step failed.
bool finish_copy(host::File& copy) {
    bool done = copy.sync();
    return copy.close() && done;
}

bool code_names_stem(std::uint8_t code, const char (&stem)[9]) {
    const int index = team_code_index(code);
    if (index >= LEAGUE_TEAMS) return false; // no such entry in the league's table
    const LeagueRecord& league = league_of_code(*current_universe, code);
    return same_name_ignoring_case(field_text(stem), field_text(league.team_stems[index]));
}

} // namespace

std::optional<std::string> box_archive_path(int archive) {
    return universe_file_path(archive == BOX_ARCHIVE_ALL_TIME ? "alltime.box" : "special.b35");
}

std::uint64_t file_length(host::File& file) {
    std::FILE* handle = file.get();
    if (handle == nullptr) return 0;
    off_t end = -1;
    if (::fseeko(handle, 0, SEEK_END) == 0) end = ::ftello(handle);
    file.seek(0);
    return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

int archive_game_count(int archive) {
    const std::optional<std::string> path = box_archive_path(archive);
    if (!path) return 0;
    return static_cast<int>(std::min<std::uint64_t>(whole_records(*path), ARCHIVE_MAX_GAMES));
}

bool read_archived_game(GameRecord& buffer, int n, int archive) {
    OpenArchive opened = open_archive(archive);
    if (n < 0 || n >= opened.count) return false;
    auto record = std::make_unique<GameRecord>();
    if (!read_record(opened.file, n, *record)) return false;
    std::memcpy(&buffer, record.get(), RECORD_BYTES);
    return true;
}

int append_box_archive(const GameRecord& game) {
    const std::optional<std::string> path = box_archive_path(BOX_ARCHIVE_ALL_TIME);
    if (!path || !enough_disk_space(RECORD_BYTES)) return 0;
    const std::uint64_t length_before = host::file_size(*path).value_or(0);
    if (host::append_file(*path, &game, RECORD_BYTES)) return 1;
    if (host::file_size(*path)) truncate_file(*path, length_before);
    return 0;
}

int delete_archived_game(int n, int archive) {
    const std::optional<std::string> path = box_archive_path(archive);
    const std::optional<std::string> copy_path = universe_file_path("temp.box");
    if (!path || !copy_path) return 0;
    // Every whole record is kept, also those past the counted ones.
    const std::uint64_t records = whole_records(*path);
    if (n < 0 || static_cast<std::uint64_t>(n) >= records) return 0;

    host::File source(*path, "rb");
    if (!source.is_open()) return 0;
    host::File copy(*copy_path, "wb");
    if (!copy.is_open()) return 0;
    auto record = std::make_unique<GameRecord>();
    bool copied = true;
    for (std::uint64_t i = 0; i < records && copied; ++i) {
        copied = source.read_exact(record.get(), RECORD_BYTES);
        if (copied && i != static_cast<std::uint64_t>(n)) {
            copied = copy.write_all(record.get(), RECORD_BYTES);
        }
    }
    copied = finish_copy(copy) && copied;
    source.close();
    // The finished copy replaces the archive in one step: a reader sees the old or the new.
    if (copied && host::replace_file(*copy_path, *path)) return 1;
    host::remove_file(*copy_path);
    return 0;
}

bool game_matches_entry(const GameRecord& game, const ScheduleEntry& entry) {
    return game.day == entry.day && game.home_code == entry.home &&
           game.visiting_code == entry.visitor && game.runs[1] == entry.runs[1] &&
           game.runs[0] == entry.runs[0] && game.hits[1] == entry.hits[1] &&
           game.hits[0] == entry.hits[0] && game.errors[1] == entry.errors[1] &&
           game.errors[0] == entry.errors[0];
}

int find_archived_game(const ScheduleEntry& entry, int archive) {
    OpenArchive opened = open_archive(archive);
    auto record = std::make_unique<GameRecord>();
    for (int i = 0; i < opened.count; ++i) {
        if (!read_record(opened.file, i, *record)) return -1;
        if (record->day > entry.day) return -1;
        if (game_matches_entry(*record, entry)) return i;
    }
    return -1;
}

int find_special_game(const ScheduleEntry& entry) {
    OpenArchive opened = open_archive(BOX_ARCHIVE_SPECIAL);
    if (opened.count == 0) return -1;
    auto record = std::make_unique<GameRecord>();
    const std::uint16_t day = entry.day;

    // Binary search by day for some record of the entry's day.
    int low = 0;
    int high = opened.count;
    int middle = (low + high) / 2;
    bool in_hand = false; // `record` holds the record last read
    while (low < high) {
        if (!read_record(opened.file, middle, *record)) return -1;
        in_hand = true;
        if (record->day == day) break;
        if (record->day > day) {
            high = middle;
        } else {
            low = middle + 1;
        }
        middle = (low + high) / 2;
    }
    // Back to a record before the first one of the day: several games share a day.
    while (in_hand && record->day >= day && middle > 0) {
        --middle;
        if (!read_record(opened.file, middle, *record)) return -1;
    }
    for (int i = middle; i < opened.count; ++i) {
        if (!read_record(opened.file, i, *record)) return -1;
        if (game_matches_entry(*record, entry)) return i;
        if (record->day > day) return -1;
    }
    return -1;
}

namespace {

int unmark_schedule_entry(LeagueRecord& league, std::uint16_t day, const GameRecord& record) {
    int i = schedule_search(league, day);
    if (league.schedule[i].day < day) ++i;
    for (; i < SCHEDULE_SIZE && league.schedule[i].day == day; ++i) {
        const ScheduleEntry entry = league.schedule[i];
        if (game_matches_entry(record, entry)) {
            league.schedule[i].flags = static_cast<std::uint8_t>(entry.flags & ~SCHEDULE_ARCHIVED);
            return 1;
        }
    }
    return 0;
}

} // namespace

int unmark_special_game(LeagueRecord& league, std::uint16_t day, int n) {
    auto record = std::make_unique<GameRecord>();
    if (!read_archived_game(*record, n, BOX_ARCHIVE_SPECIAL)) return 0;
    return unmark_schedule_entry(league, day, *record);
}

int unmark_special_game_record(LeagueRecord& league, const GameRecord& game) {
    return unmark_schedule_entry(league, game.day, game);
}

int game_in_current_universe(const GameRecord& game) {
    if (current_universe == nullptr) return 0;
    if (!same_name_ignoring_case(field_text(game.universe_name),
                                 field_text(current_universe->directory))) {
        return 0;
    }
    return code_names_stem(game.home_code, game.home_stem) &&
                   code_names_stem(game.visiting_code, game.visiting_stem)
               ? 1
               : 0;
}

void archived_game_summary(const GameRecord& game, ArchiveSummaryEntry& out) {
    if (!game_in_current_universe(game)) {
        out.category = 255;
        out.reserved = 255;
        return;
    }
    // The category's low byte, taken as a signed value.
    const auto low_byte = static_cast<std::int8_t>(game.notable_category & 0xff);
    out.category = static_cast<std::uint16_t>(static_cast<std::int16_t>(low_byte));
    out.reserved = 0;
    out.home_runs = game.runs[1];
    out.visitor_runs = game.runs[0];
    out.home_code = game.home_code;
    out.visiting_code = game.visiting_code;
    out.day = game.day;
}

} // namespace vellamore
