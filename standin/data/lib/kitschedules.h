// The kit's schedules: the six stored 162-game schedules of "extras35\" that a season of
// schedule mode 0 reads, and the generated schedule of the kit's own universe. Both are made
// with the program's own schedule generator.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vellamore {

struct UniverseRecord;

// One league structure with stored schedules: the teams of divisions 0, 1, 2 of each league,
// the stem of its two files ("<stem>A.SCH" for the first league, "<stem>N.SCH" for the second)
// and the day on which a season of that structure puts its All-Star game.
struct StoredScheduleStructure {
    std::uint8_t division_teams[2][3];
    const char* stem;
    std::uint16_t all_star_day;
};

constexpr int STORED_SCHEDULE_GAMES = 162;

inline constexpr std::array<StoredScheduleStructure, 3> stored_schedule_structures = {{
    {{{7, 7, 0}, {6, 6, 0}}, "0", 107},
    {{{7, 7, 0}, {7, 7, 0}}, "1", 107},
    {{{5, 4, 5}, {5, 4, 5}}, "2", 103},
}};

// The DOS path below the working tree of a structure's file for league 0 ("A") or 1 ("N"):
// "extras35\0A.SCH".
std::string stored_schedule_path(const StoredScheduleStructure& structure, int league);

// Writes the six stored schedules below the working tree: 162 games for every team, night
// flags set, the second league's codes with the league bit, no All-Star game, and a break of
// three days without games around the structure's All-Star day. The same seed gives the same
// files. False when a file could not be written. The current universe and the generator's
// state are as they were afterwards.
bool write_stored_schedules(const std::string& work_dir, std::uint32_t seed);

// Gives the universe the schedule a new season of its schedule mode generates (modes 1 and 3:
// its games per team for every team, with the All-Star game when the universe has one; mode 2:
// its games per team against every opponent; modes 0 and 4 leave the schedules empty), with
// night flags, the season's first day and the post-season days from its series lengths. Draws
// from the generator as it stands and leaves it as it was, so no other part of the kit draws
// differently for it; the current universe is as it was afterwards.
void build_universe_schedule(UniverseRecord& universe);

} // namespace vellamore
