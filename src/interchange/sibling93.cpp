/*
 * Converts a 1993 set of team, universe and schedule files from the older layouts to the current
 * ones, as a command-line tool that run_convert93 drives. The three parts run one after another
 * and share no state, so one can fail while the others still write their files. What links them is
 * the numbering: old league slots are spread out to the current indexes, and standings and
 * schedules must use the same mapping or they would name the wrong teams. Progress goes to `out`
 * and failures to `err`.
 */
#include "interchange/sibling93.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>

#include "interchange/leagueview.h"
#include "model/fixed_text.h"
#include "platform/files.h"
#include "season/schedule.h"

namespace vellamore {

// The order matters: a file's position is its schedule number, which names the output files and
// selects the slot mapping in convert_schedule_team_code.
const std::array<const char*, 3> old_schedule_files = {"162_2_26.SCH", "162_2_28.SCH",
                                                       "162_3_28.SCH"};

namespace {

inline constexpr const char* SIBLING_UNIVERSE_SOURCE = "1993.MAJ";
inline constexpr const char* SIBLING_UNIVERSE_FILE = "1993.m35";
// An old team code holds the league in this bit and the slot in the low four bits: 0x13 is slot 3
// of the second league.
constexpr std::uint8_t OLD_SECOND_LEAGUE_BIT = 0x10;
constexpr std::uint8_t OLD_INDEX_MASK = 0x0f;

// Adds a separator only when one is lacking: "out" and "out/" both give "out/0A.SCH". An empty
// directory leaves the bare name.
std::string in_directory(const std::string& directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    const char last = directory.back();
    return directory + (last == '/' || last == '\\' ? "" : "/") + std::string(name);
}

// A missing file has no size, and an empty optional equals no number, so it fails the comparison
// without a separate test. The bytes go straight into the record, so its layout must match the
// file.
template <typename Record> bool read_record(const std::string& path, Record& record) {
    return host::file_size(path) == sizeof(Record) && host::read_exact(path, &record, sizeof record);
}

// Index of old slot s in a current league of two divisions.
int two_division_index(int s) { return s < MAJ_DIVISION_SLOTS ? s : s + 2; }

bool convert_teams(const std::string& source, const std::string& out_dir, std::ostream& out,
                   std::ostream& err) {
    // A bad team is reported and skipped, and the rest are still converted; the flag remembers the
    // failure for the exit code.
    bool all = true;
    auto old = std::make_unique<V20TeamRecord>();
    auto team = std::make_unique<TeamRecord>();
    const auto stems = sibling_team_stems();
    for (int i = 0; i < SIBLING_TEAMS; ++i) {
        const std::string path = in_directory(source, stems[i] + ".V20");
        if (!read_record(path, *old)) {
            err << "vellamore-convert93: " << path << " is missing or not 11735 bytes: skipped\n";
            all = false;
            continue;
        }
        // The index goes along with the stem, so the order of sibling_team_stems is part of the
        // conversion and must not be changed alone.
        convert_sibling_team(*old, *team, i, stems[i]);
        if (!player_positions_sound(*team)) {
            err << "vellamore-convert93: " << path << " holds a player of no position: skipped\n";
            all = false;
            continue;
        }
        // The fixed text takes 33 characters, and two ints of 11 characters with their separators
        // add 26, so 59 and the terminator fit in 64. The line is printed before the write, so it
        // also appears for a team whose write then fails.
        char line[64];
        std::snprintf(line, sizeof line, "team league, division (New/Old): %d, %d \n", team->league,
                      team->division);
        out << line;
        const std::string target = in_directory(out_dir, stems[i] + ".t30");
        if (!host::write_file_atomic(target, team.get(), sizeof *team)) {
            err << "vellamore-convert93: " << target << " could not be written\n";
            all = false;
        }
    }
    return all;
}

bool convert_universe(const std::string& source, const std::string& out_dir, std::ostream& out,
                      std::ostream& err) {
    auto old = std::make_unique<MajUniverse2DivRecord>();
    const std::string path = in_directory(source, SIBLING_UNIVERSE_SOURCE);
    // Only the full size is accepted, not the shorter form without norm tables, because
    // convert_sibling_universe copies the norms unconditionally.
    if (!read_record(path, *old)) {
        err << "vellamore-convert93: " << path << " is missing or not 58917 bytes\n";
        return false;
    }
    auto universe = std::make_unique<UniverseRecord>();
    convert_sibling_universe(*old, *universe);
    // Both checks come before the write, so an unusable universe leaves no output file.
    if (!host::is_valid_file_stem(field_text(universe->directory)) ||
        !universe_tables_sound(*universe, MAJ_DIVISION_SLOTS)) {
        err << "vellamore-convert93: " << path << " holds a name or league tables that cannot be used\n";
        return false;
    }
    const std::string target = in_directory(out_dir, SIBLING_UNIVERSE_FILE);
    if (!host::write_file_atomic(target, universe.get(), sizeof *universe)) {
        err << "vellamore-convert93: " << target << " could not be written\n";
        return false;
    }
    out << "universe " << field_text(universe->display_name) << " written\n";
    return true;
}

bool convert_schedules(const std::string& schedules, const std::string& out_dir, std::ostream& out,
                       std::ostream& err) {
    bool all = true;
    auto old = std::make_unique<OldScheduleFile>();
    for (int number = 0; number < static_cast<int>(old_schedule_files.size()); ++number) {
        const std::string path = in_directory(schedules, old_schedule_files[number]);
        if (!read_record(path, *old)) {
            err << "vellamore-convert93: " << path << " is missing or not 57176 bytes: skipped\n";
            all = false;
            continue;
        }
        for (int league = 0; league < 2; ++league) {
            // An old file holds one grid per league, so each becomes two files: schedule 0 gives
            // "0A.SCH" and "0N.SCH".
            const std::vector<ScheduleEntry> entries = convert_schedule_grid(old->grids[league], number);
            const std::string name = std::to_string(number) + (league == 0 ? "A" : "N") + ".SCH";
            const std::string target = in_directory(out_dir, name);
            // The entries are written one after another with no header or count, so the number of
            // games shows only in the file's length.
            if (!host::write_file_atomic(target, entries.data(), entries.size() * sizeof(ScheduleEntry))) {
                err << "vellamore-convert93: " << target << " could not be written\n";
                all = false;
                continue;
            }
            out << name << ": " << entries.size() << " games\n";
        }
    }
    return all;
}

} // namespace

std::array<std::string, SIBLING_TEAMS> sibling_team_stems() {
    std::array<std::string, SIBLING_TEAMS> stems;
    const char* groups[4] = {"1993ALE", "1993ALW", "1993NLE", "1993NLW"};
    // Seven teams to a group: 0 gives "1993ALE1", 13 gives "1993ALW7" and 27 gives "1993NLW7".
    // Four groups cover 28 teams, and an index beyond that would read past the array.
    for (int i = 0; i < SIBLING_TEAMS; ++i) stems[i] = groups[i / 7] + std::to_string(i % 7 + 1);
    return stems;
}

std::uint8_t convert_schedule_team_code(std::uint8_t old_code, int schedule_number) {
    // The mask limits the slot to 0 to 15 and drops the league bit, which is read again for the
    // result.
    const int c = old_code & OLD_INDEX_MASK;
    int index = c;
    if (schedule_number == 2) {
        // Schedule 2 splits the old slots into three runs that start at 0, 10 and 20: slot 4 stays
        // 4, slot 7 becomes 12 and slot 12 becomes 22. With this schedule the old code 0x17 means
        // index 12 of the second league.
        index = c < 5 ? c : (c < 10 ? c + 5 : c + 10);
    } else {
        index = two_division_index(c);
    }
    return make_team_code((old_code & OLD_SECOND_LEAGUE_BIT) ? 1 : 0, index);
}

// Walks the grid by day and then by game, so the entries come out in day order without sorting.
std::vector<ScheduleEntry> convert_schedule_grid(const OldScheduleGrid& grid, int schedule_number) {
    std::vector<ScheduleEntry> entries;
    for (int day = 0; day < OLD_SCHEDULE_DAYS; ++day) {
        for (int game = 0; game < OLD_SCHEDULE_GAMES_PER_DAY; ++game) {
            const std::uint8_t visitor = grid.games[day][game][0];
            const std::uint8_t home = grid.games[day][game][1];
            // Equal codes mark a cell without a game, as a team cannot play itself.
            if (visitor == home) continue;
            // The day's flag bytes count from the top bit: game 0 is 0x80 and game 3 is 0x10. One
            // byte holds eight games, so a ninth would make the shift negative.
            const std::uint8_t bit = static_cast<std::uint8_t>(1u << (7 - game));
            const bool doubleheader = (grid.doubleheader[day] & bit) != 0;
            ScheduleEntry entry;
            clear_schedule_entry(entry);
            entry.day = static_cast<std::uint16_t>(day);
            // A doubleheader is not marked as a night game, even when its night bit is set.
            entry.flags = (grid.night[day] & bit) != 0 && !doubleheader ? SCHEDULE_NIGHT : 0;
            entry.visitor = convert_schedule_team_code(visitor, schedule_number);
            entry.home = convert_schedule_team_code(home, schedule_number);
            entries.push_back(entry);
            // A doubleheader becomes two identical entries on the same day, so the list can be
            // longer than the number of filled cells.
            if (doubleheader) entries.push_back(entry);
        }
    }
    return entries;
}

void convert_sibling_league(const MajLeague2DivRecord& source, LeagueRecord& league) {
    // Must run first: it fills the league record, and the loop then puts the old standings on top
    // of it.
    convert_maj_league(source, league);
    for (int s = 0; s < 16; ++s) {
        const int index = two_division_index(s);
        // The standings order names old slots too: they take the same mapping.
        const std::uint8_t shown = source.standings_order[s];
        // A value of 16 or more names no old slot and becomes TEAM_NO_PLAYER instead of being
        // shifted to a wrong index.
        league.standings_order[index] =
            shown < 16 ? static_cast<std::uint8_t>(two_division_index(shown)) : TEAM_NO_PLAYER;
        league.home_wins[index] = source.home_wins[s];
        league.home_losses[index] = source.home_losses[s];
        league.games_behind[index] = source.games_behind[s];
    }
}

void convert_sibling_universe(const MajUniverse2DivRecord& source, UniverseRecord& universe) {
    const std::string name(field_text(source.name, sizeof source.name));
    // The copied name is handed on for the new record, and `true` says that the source has norm
    // tables.
    convert_maj_universe_record(source, true, universe, name);
    // The leagues again with their standings; that clears them, so the norms come again too.
    for (int l = 0; l < 2; ++l) {
        convert_sibling_league(source.leagues[l], universe.leagues[l]);
        std::memcpy(universe.leagues[l].norms, source.norms[l], sizeof source.norms[l]);
    }
    // Set after the league conversions, which would otherwise be free to overwrite it.
    universe.leagues[0].designated_hitter = 1;
    universe.leagues[1].designated_hitter = 0;
    // The bytes are, in order: first and last day of the season, first days of rounds 2 and 3,
    // series length of rounds 1 and 2, series length of round 3, and the all-star day. Round 1 has
    // no day of its own, so it is derived from round 2.
    const std::uint8_t* days = source.season_days;
    universe.season_first_day = days[0];
    universe.season_last_day = days[1];
    // Round 1 starts ten days before round 2 (a season whose round 2 starts earlier starts both
    // on day 0).
    universe.round_first_day[0] = static_cast<std::uint16_t>(std::max(0, days[2] - 10));
    // Round 2 keeps its stored day in either case: 180 puts round 1 on day 170, while 6 puts round
    // 1 on day 0 and leaves round 2 on day 6.
    universe.round_first_day[1] = days[2];
    universe.round_first_day[2] = days[3];
    universe.series_length[0] = days[4];
    universe.series_length[1] = days[4];
    universe.series_length[2] = days[5];
    universe.all_star_day = days[6];
}

// Returns 0 when everything was written, 1 when some part failed and 2 for wrong arguments, in
// which case no file is touched.
int run_convert93(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::string source, schedules, out_dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        std::string* target = option == "--source" ? &source
                              : option == "--schedules" ? &schedules
                              : option == "--out" ? &out_dir
                                                  : nullptr;
        // Options come in pairs, so a known option at the very end lacks its value and is refused
        // like an unknown one. If an option is repeated, the last value counts.
        if (target == nullptr || i + 1 >= args.size()) {
            err << "usage: vellamore-convert93 --source DIR --schedules DIR --out DIR\n";
            return 2;
        }
        *target = std::string(args[++i]);
    }
    // Catches options that were left out as well as those given an empty value.
    if (source.empty() || schedules.empty() || out_dir.empty()) {
        err << "usage: vellamore-convert93 --source DIR --schedules DIR --out DIR\n";
        return 2;
    }
    // The results are stored first and combined at the end; calls joined directly with && would
    // skip the later parts after the first failure.
    const bool teams = convert_teams(source, out_dir, out, err);
    const bool universe = convert_universe(source, out_dir, out, err);
    const bool schedule_files = convert_schedules(schedules, out_dir, out, err);
    out << "not converted: the 41 stadium configurations and the records template (their tables"
           " are not known here)\n";
    return teams && universe && schedule_files ? 0 : 1;
}

} // namespace vellamore
