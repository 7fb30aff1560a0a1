// The kit's schedules: the six stored schedules a season of schedule mode 0 reads, and the
// generated schedule of the kit's universe.
#include "kitschedules.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/random.h"
#include "model/universe.h"
#include "season/schedgen.h"
#include "season/schedule.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

// Turns the backslashes of a DOS path into slashes, so that "extras35\0A.SCH" becomes
// extras35/0A.SCH under the root. The path must be relative, for joining an absolute one would
// drop the root.
fs::path host_file(const fs::path& root, const std::string& dos_path) {
    std::string relative = dos_path;
    for (char& c : relative)
        if (c == '\\') c = '/';
    return root / relative;
}

int teams_in(const std::uint8_t (&divisions)[3]) {
    return divisions[0] + divisions[1] + divisions[2];
}

// The stored files of one seed, written once for the suite.
class StoredSchedules : public ::testing::Test {
  protected:
    // The result is kept in a static, and each test of the suite asserts it before it reads a
    // file.
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-schedules");
        written_ = write_stored_schedules(root_.string(), 7);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static std::string file(const StoredScheduleStructure& s, int league) {
        return read_bytes(host_file(root_, stored_schedule_path(s, league)));
    }

    static fs::path root_;
    static bool written_;
};

fs::path StoredSchedules::root_;
bool StoredSchedules::written_ = false;

TEST_F(StoredSchedules, SixFilesOf162GamesForEveryTeam) {
    ASSERT_TRUE(written_);
    const char* names[] = {"0A.SCH", "0N.SCH", "1A.SCH", "1N.SCH", "2A.SCH", "2N.SCH"};
    for (const char* name : names)
        EXPECT_TRUE(fs::exists(root_ / "extras35" / name)) << name;

    for (const StoredScheduleStructure& s : stored_schedule_structures) {
        for (int l = 0; l < 2; ++l) {
            SCOPED_TRACE(stored_schedule_path(s, l));
            const std::string bytes = file(s, l);
            const int teams = teams_in(s.division_teams[l]);
            // Each entry is a game of two teams, so 14 teams with 162 games each need 14 * 162 / 2
            // = 1134 entries. The exact size also rules out a cut-off entry at the end.
            ASSERT_EQ(bytes.size(), std::size_t(teams) * 162 / 2 * sizeof(ScheduleEntry));

            std::map<int, int> games;
            std::map<int, std::set<int>> teams_of_day;
            std::set<int> days;
            int previous = 0;
            int nights = 0;
            const int entries = static_cast<int>(bytes.size() / sizeof(ScheduleEntry));
            for (int i = 0; i < entries; ++i) {
                ScheduleEntry e;
                // Copied out because the bytes of a string need not be aligned for a
                // ScheduleEntry.
                std::memcpy(&e, bytes.data() + i * sizeof(ScheduleEntry), sizeof e);
                // Days may repeat from one entry to the next but never go back.
                EXPECT_GE(e.day, previous);
                previous = e.day;
                days.insert(e.day);
                EXPECT_EQ(e.flags & ~SCHEDULE_NIGHT, 0);
                nights += e.flags & SCHEDULE_NIGHT;
                for (std::uint8_t code : {e.home, e.visitor}) {
                    // Codes of this league's structure: the league bit for the second league,
                    // an index in the filled part of its division.
                    ASSERT_EQ(code & ~(SECOND_LEAGUE_BIT | TEAM_INDEX_MASK), 0) << int{code};
                    EXPECT_EQ(team_code_league(code), l) << int{code};
                    // The index counts through the divisions in blocks of DIVISION_TEAMS: the
                    // quotient is the division, the remainder the place in it. The remainder must
                    // lie below the number of teams that division has.
                    const int index = team_code_index(code);
                    EXPECT_LT(index % DIVISION_TEAMS, s.division_teams[l][index / DIVISION_TEAMS])
                        << int{code};
                    // The insertion reports false for a code already in the day's set, so no team
                    // plays twice on one day.
                    EXPECT_TRUE(teams_of_day[e.day].insert(code).second)
                        << int{code} << " twice on day " << e.day;
                    games[code] += 1;
                }
                EXPECT_NE(e.home, e.visitor);
                // The OR is zero only if all six numbers are zero: a stored schedule carries no
                // results.
                EXPECT_EQ(e.runs[0] | e.runs[1] | e.hits[0] | e.hits[1] | e.errors[0] | e.errors[1],
                          0);
            }
            // The loop below cannot notice a team without a single game, as it would have no entry
            // in the map; the number of codes does.
            EXPECT_EQ(static_cast<int>(games.size()), teams);
            for (const auto& [code, count] : games)
                EXPECT_EQ(count, 162) << int{code};
            // The set is sorted, so its first element is the earliest day played.
            EXPECT_EQ(*days.begin(), 2);
            // The All-Star day and the days around it stay free.
            for (int day = s.all_star_day - 1; day <= s.all_star_day + 1; ++day) {
                EXPECT_EQ(days.count(day), 0u) << day;
            }
            EXPECT_GT(nights, 0);
            EXPECT_LT(nights, entries);
        }
    }
}

TEST_F(StoredSchedules, ASeasonReadsThemAndAddsItsAllStarGame) {
    ASSERT_TRUE(written_);
    const StoredScheduleStructure& s = stored_schedule_structures[2];
    auto universe = std::make_unique<UniverseRecord>();
    // The All-Star functions below take no universe and work on the current one, so it has to be
    // set first.
    set_current_universe(universe.get());
    for (int l = 0; l < 2; ++l) {
        // Clearing comes before the copy, so that the entries behind the file's last one are empty
        // and mark the end of the schedule.
        clear_schedule(universe->leagues[l]);
        const std::string bytes = file(s, l);
        std::memcpy(&universe->leagues[l].schedule[0], bytes.data(), bytes.size());
    }
    add_all_star_game(s.all_star_day);
    for (LeagueRecord& league : universe->leagues)
        order_all_days(league);
    EXPECT_EQ(all_star_day(), s.all_star_day);
    const LeagueRecord& first = universe->leagues[0];
    // The search result is taken as the index just before the day's first entry, so one more lands
    // on the All-Star game.
    const int at = schedule_search(first, s.all_star_day) + 1;
    EXPECT_TRUE(first.schedule[at].home == ALL_STAR_FIRST ||
                first.schedule[at].home == ALL_STAR_SECOND);
    EXPECT_NE(first.schedule[at + 1].day, s.all_star_day); // the only game of its day
    // The global must not outlive the record, which is freed when the test ends.
    set_current_universe(nullptr);
}

TEST(StoredSchedulesSeed, SameSeedSameFilesAndTheCallersStateKept) {
    fs::path roots[3] = {make_temp_dir("vellamore-sch-a"), make_temp_dir("vellamore-sch-b"),
                         make_temp_dir("vellamore-sch-c")};
    auto mine = std::make_unique<UniverseRecord>();
    set_current_universe(mine.get());
    // A marker in the caller's universe. Together with the seed 4242 and the current pointer it
    // shows whether the writer put back the state it found.
    mine->leagues[1].postseason_teams[0] = 0x23;
    set_random_seed(4242);
    ASSERT_TRUE(write_stored_schedules(roots[0].string(), 9));
    EXPECT_EQ(random_state(), 4242u);
    EXPECT_EQ(current_universe, mine.get());
    EXPECT_EQ(mine->leagues[1].postseason_teams[0], 0x23);
    // Seeds 9, 9 and 10: the first two trees must agree in the file compared below and the third
    // must differ from them.
    ASSERT_TRUE(write_stored_schedules(roots[1].string(), 9));
    ASSERT_TRUE(write_stored_schedules(roots[2].string(), 10));
    const std::string path = stored_schedule_path(stored_schedule_structures[1], 1);
    EXPECT_EQ(read_bytes(host_file(roots[0], path)), read_bytes(host_file(roots[1], path)));
    EXPECT_NE(read_bytes(host_file(roots[0], path)), read_bytes(host_file(roots[2], path)));
    for (const fs::path& root : roots)
        fs::remove_all(root);
    set_current_universe(nullptr);
}

TEST(UniverseSchedule, TheKitUniverseGetsItsSeasonWithPostseasonDays) {
    for (int all_star : {0, 1}) {
        SCOPED_TRACE(all_star);
        auto universe = std::make_unique<UniverseRecord>();
        build_universe_record(*universe);
        // Set after the record is built, so that building cannot overwrite it, and before the
        // schedule is made, which depends on it.
        universe->all_star_game = static_cast<std::uint8_t>(all_star);
        set_random_seed(99);
        build_universe_schedule(*universe);
        EXPECT_EQ(random_state(), 99u);
        EXPECT_EQ(current_universe, nullptr);

        EXPECT_EQ(universe->season_first_day, 2);
        EXPECT_EQ(universe->current_day, 2);
        for (int l = 0; l < 2; ++l) {
            const LeagueRecord& league = universe->leagues[l];
            std::map<int, int> games;
            int all_star_games = 0;
            for (int i = 0; i < schedule_length(league); ++i) {
                const ScheduleEntry e = league.schedule[i];
                if (e.home == ALL_STAR_FIRST || e.home == ALL_STAR_SECOND) {
                    ++all_star_games;
                    EXPECT_EQ(e.day, 94);
                    // All-Star codes belong to no team of the league; counted, they would add
                    // entries to the map and upset the number of teams below.
                    continue;
                }
                EXPECT_EQ(team_code_league(e.home), l);
                EXPECT_EQ(team_code_league(e.visitor), l);
                games[e.home] += 1;
                games[e.visitor] += 1;
            }
            // The flag is also the expected count: no such game in either league with 0, one in
            // each with 1.
            EXPECT_EQ(all_star_games, all_star);
            EXPECT_EQ(static_cast<int>(games.size()), KIT_TEAMS_PER_LEAGUE);
            for (const auto& [code, count] : games)
                EXPECT_EQ(count, KIT_GAMES_PER_TEAM) << code;
        }
        // Rounds of 5 and 7 games: round 1 two days after the last day, round 2 eight days
        // later, the final eleven days after that.
        const int last = universe->season_last_day;
        EXPECT_GT(last, 160);
        // The postseason is counted from the later of the two leagues' last days. If that is day
        // 170, the rounds begin on days 172, 180 and 191.
        EXPECT_EQ(last, std::max(league_last_day(universe->leagues[0]),
                                 league_last_day(universe->leagues[1])));
        EXPECT_EQ(universe->round_first_day[0], last + 2);
        EXPECT_EQ(universe->round_first_day[1], last + 10);
        EXPECT_EQ(universe->round_first_day[2], last + 21);
    }
}

TEST(UniverseSchedule, ModeTwoPlaysEveryOpponentAndModeFourHasNoSeason) {
    auto universe = std::make_unique<UniverseRecord>();
    build_universe_record(*universe);
    universe->schedule_mode = 2;
    universe->games_per_team = 4;
    build_universe_schedule(*universe);
    // Fourteen teams make 14 * 13 / 2 = 91 pairs, and four games for each pair give 364 entries.
    EXPECT_EQ(schedule_length(universe->leagues[0]), 14 * 13 / 2 * 4);
    EXPECT_EQ(universe->current_day, 0);

    // The same record is used again, so the lengths of zero also show that the schedule just built
    // is cleared away.
    universe->schedule_mode = 4;
    build_universe_schedule(*universe);
    EXPECT_EQ(schedule_length(universe->leagues[0]), 0);
    EXPECT_EQ(schedule_length(universe->leagues[1]), 0);
}

} // namespace
} // namespace vellamore
