// Box-score archives of a universe: plain sequences of whole game records, no header, kept in
// the universe's directory "teams35\<u>\":
//   "alltime.box"  the box scores the user chose to keep from the box-score screens;
//   "special.b35"  the notable games the season driver appends by itself (marked in the
//                  schedule with SCHEDULE_ARCHIVED), in order of their season day.
// Record n starts at n x 22839; a partial record at the end does not count, and only the first
// ARCHIVE_MAX_GAMES records are counted and read. An archive is chosen by a number: 1 is
// "alltime.box", any other value "special.b35".
//
// The directory name comes from the loaded universe's record; when it cannot be a file stem
// (or no universe is loaded) every operation fails cleanly with its failure result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/initgame.h"
#include "model/universe.h"
#include "platform/files.h"

namespace vellamore {

constexpr int ARCHIVE_MAX_GAMES = 2600;
constexpr int BOX_ARCHIVE_SPECIAL = 0;  // "special.b35" (any number but 1)
constexpr int BOX_ARCHIVE_ALL_TIME = 1; // "alltime.box"

// One line of the archive list. For a game of another universe only the first two words are
// written (255 each).
struct ArchiveSummaryEntry {
    std::uint16_t category; // notable-game category; 255 = not of the current universe
    std::uint16_t reserved; // 0; 255 = not of the current universe
    std::uint16_t home_runs;
    std::uint16_t visitor_runs;
    std::uint16_t home_code;
    std::uint16_t visiting_code;
    std::uint16_t day;
};
static_assert(sizeof(ArchiveSummaryEntry) == 14);

// "teams35\<u>\alltime.box" for archive 1, "teams35\<u>\special.b35" for any other number;
// nothing when no universe is loaded or its directory name is not a valid file stem.
std::optional<std::string> box_archive_path(int archive);

// The length of an open file in bytes, found by seeking to its end; the position is then set
// back to the start. 0 for a file that is not open.
std::uint64_t file_length(host::File& file);

// Records in the archive, at most ARCHIVE_MAX_GAMES; 0 when the file is missing.
int archive_game_count(int archive);

// Reads record n into the buffer. True only when the whole record was read; otherwise (a
// missing file, n beyond the counted records, a failed read) the buffer is left as it was.
bool read_archived_game(GameRecord& buffer, int n, int archive);

// Appends the record to "alltime.box" when the disk holds the record plus the 5 MB margin
// (enough_disk_space).
// 1 when written; 0 when there was no room or the write failed, and then the archive keeps
// its former length.
int append_box_archive(const GameRecord& game);

// Deletes record n: every other whole record of the archive is copied in order into
// "temp.box" in the universe's directory, each write and the close are checked, and only then
// does the copy replace the archive in one rename. 1 when deleted; 0 when the archive is
// missing or empty, n is not one of its records, or the copy failed (the archive is then
// left as it was).
int delete_archived_game(int n, int archive);

// True when the record is the game of the schedule entry: day, both team codes and both
// sides' runs, hits and errors equal.
bool game_matches_entry(const GameRecord& game, const ScheduleEntry& entry);

// The index of the entry's game in the archive, reading records in turn and giving up at the
// first record of a later day; -1 when not found or when a read fails.
int find_archived_game(const ScheduleEntry& entry, int archive);

// The same in "special.b35", whose records lie in order of their day: a binary search by day,
// then a scan over the records of that day. -1 when not found or when a read fails.
int find_special_game(const ScheduleEntry& entry);

// Clears SCHEDULE_ARCHIVED of the first entry of the league's schedule on the day that
// matches record n of "special.b35". 1 when an entry was cleared; 0 when none matched or the
// record could not be read (then the schedule is not touched).
int unmark_special_game(LeagueRecord& league, std::uint16_t day, int n);
// The same for a game held in memory (a box score being deleted from its archive): the entry
// of the game's day that matches it.
int unmark_special_game_record(LeagueRecord& league, const GameRecord& game);

// 1 when the game's universe name and both team file stems are those of the current universe
// and of the league entries its team codes name (compared without regard to case), else 0.
int game_in_current_universe(const GameRecord& game);

// The archive-list line of a game.
void archived_game_summary(const GameRecord& game, ArchiveSummaryEntry& out);

} // namespace vellamore
