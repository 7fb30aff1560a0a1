// The converter of the sibling product's 1993 data (the tool vellamore-convert93): its 28 ".V20"
// teams become current team records in ".t30" files, its "1993.MAJ" universe "1993.m35", and
// its three older schedule files the six stored schedules "<n>A.SCH" and "<n>N.SCH".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/oldformats.h"
#include "model/universe.h"

namespace vellamore {

constexpr int SIBLING_TEAMS = 28;
constexpr int OLD_SCHEDULE_DAYS = 244;
constexpr int OLD_SCHEDULE_GAMES_PER_DAY = 8;
constexpr std::size_t OLD_SCHEDULE_GRID_SIZE = 28548;
constexpr std::size_t OLD_SCHEDULE_FILE_SIZE = 57176;

// One league's grid of an older schedule file.
struct __attribute__((packed)) OldScheduleGrid {
    std::uint8_t games[OLD_SCHEDULE_DAYS][OLD_SCHEDULE_GAMES_PER_DAY][2]; // visitor, home
    std::uint8_t doubleheader[OLD_SCHEDULE_DAYS]; // bit 7 - game
    std::uint8_t unread_4148[OLD_SCHEDULE_DAYS];
    std::uint8_t night[OLD_SCHEDULE_DAYS]; // bit 7 - game
    std::uint8_t unread_4636[23912];
};
static_assert(sizeof(OldScheduleGrid) == OLD_SCHEDULE_GRID_SIZE);
static_assert(offsetof(OldScheduleGrid, doubleheader) == 3904);
static_assert(offsetof(OldScheduleGrid, night) == 4392);

struct __attribute__((packed)) OldScheduleFile {
    std::uint8_t unread_0[80];
    OldScheduleGrid grids[2]; // first league, second league
};
static_assert(sizeof(OldScheduleFile) == OLD_SCHEDULE_FILE_SIZE);
static_assert(offsetof(OldScheduleFile, grids[1]) == 28628);

// The team files in table order: "1993ALE1" .. "1993NLW7".
std::array<std::string, SIBLING_TEAMS> sibling_team_stems();
// The older schedules read ("162_2_26.SCH", "162_2_28.SCH", "162_3_28.SCH") by number 0..2.
extern const std::array<const char*, 3> old_schedule_files;

// An older code (bit 4 the second league, low four bits the index) in schedule 0 or 1 (two
// divisions of 8) or 2 (three divisions) as a current TeamCode.
std::uint8_t convert_schedule_team_code(std::uint8_t old_code, int schedule_number);
// The entries of a grid, day by day: one per game, two for a doubleheader (no night flag then).
std::vector<ScheduleEntry> convert_schedule_grid(const OldScheduleGrid& grid, int schedule_number);
// The league as convert_maj_league, with the standings order, home wins and losses and games
// behind of the older league.
void convert_sibling_league(const MajLeague2DivRecord& source, LeagueRecord& league);
// The universe of "1993.MAJ": its own name as directory and display name, the season days of
// the older header, the first league with the designated hitter.
void convert_sibling_universe(const MajUniverse2DivRecord& source, UniverseRecord& universe);

// The tool: --source DIR (the 28 ".V20" files and "1993.MAJ"), --schedules DIR (the three older
// schedule files), --out DIR. Progress on `out`, what could not be converted on `err`. 0 when
// everything was converted, 1 when a file was missing, damaged or not written (the others are
// still converted), 2 for wrong arguments.
int run_convert93(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace vellamore
