// Making a new universe: a numbered directory under "teams35\" and its majors file, either
// empty or a copy of a universe of the hard disk or of the read-only tree with new names.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/universe.h"

namespace vellamore {

// One majors file and 64 team files, before the margin every free-space test adds.
constexpr std::uint64_t NEW_UNIVERSE_DISK_SPACE = 5494930;
// Directory numbers run from 0 to 254; 255 says none was free.
constexpr int NO_FREE_UNIVERSE_NUMBER = 255;
constexpr int NEW_UNIVERSE_YEAR = 1995;

// Where a source universe lies (as the universe selection reports it).
constexpr int NEW_UNIVERSE_FROM_HARD_DISK = 0;
constexpr int NEW_UNIVERSE_FROM_CD = 1;

// The outcome of write_new_universe.
enum class NewUniverseResult {
    written,
    source_unreadable, // the source's majors file is missing or short
    copy_failed,       // a file of the source could not be copied
    write_failed,      // the new majors file could not be written
};

// Makes the first free "teams35\<n>" (n = 0 .. 254; a file of that name takes the number
// too) and writes n into the record's directory name. Returns n, or 255 when none is free or
// the directory cannot be made (the record is then unchanged).
int create_universe_directory(UniverseRecord& universe);

// Removes "teams35\<directory>\" with all it holds: a new universe that could not be written
// whole. A name that cannot be a path removes nothing.
void remove_universe_directory(std::string_view directory);

// Writes "teams35\<new>\<new>.m35" for the record (its directory made already). With a source
// directory the source's files are copied first and its majors file is taken with the record's
// names, abbreviations, directory and source year; without one the record is written as an
// empty universe of 1995 with the current universe's head-to-head and rating options. A copy
// of the loaded universe takes its teams and majors file as they are now. On failure the new
// directory is removed again.
NewUniverseResult write_new_universe(UniverseRecord& universe, std::string_view source_directory,
                                     int source_location);

// The checks before a universe is made: disk space, a name, a source when the copy option is
// on. Each failure is told in a message box; 1 when all pass.
int check_new_universe(const UniverseRecord& universe, bool empty_chosen,
                       std::string_view source_directory);

} // namespace vellamore
