/*
 * Runs the two inspect commands inside the test process on record files it builds in memory and
 * writes to a temporary directory. Each test fills a record, saves its raw bytes with the
 * fixture's write, passes the path to run_command and looks for whole lines in the captured
 * output. The last test covers failures: unreadable files must give one error line and no normal
 * output, and a call without a path must give the usage text.
 */
#include "inspect_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/fixed_text.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int code;
    std::string out, err;
};

// Calls a command as main would, with its name and one path. The texts are copied into local
// strings because argv needs writable characters, and they must outlive the call. Both captures
// start before the command and are collected before returning, so the next run can start its own.
CommandRun run_command(int (*command)(int, char**), const char* name, const std::string& path) {
    std::string name_text = name, path_text = path;
    std::vector<char*> argv = {name_text.data(), path_text.data(), nullptr};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = command(2, argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {code, out, err};
}

// Matches a complete line, leading spaces included. The line feed put in front lets the first line
// match too; a last line without its own line feed does not match.
bool has_line(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

class InspectFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        // A writable array is needed because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/vellamore-inspect-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const void* data, std::size_t size) {
        std::string path = (dir_ / name).string();
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is handed to a command.
        std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), size);
        return path;
    }

    fs::path dir_;
};

TEST_F(InspectFilesTest, UniverseShowsLeaguesTeamsAndSchedule) {
    auto u = std::make_unique<UniverseRecord>();
    set_field_text(u->directory, "ALPHA");
    set_field_text(u->display_name, "ALPHA WORLD");
    // Days count from 0 for April 1. April has 30 days, so day 30 is May 1; April to August have
    // 30 + 31 + 30 + 31 + 31 = 153 days, so day 153 is September 1.
    u->current_day = 30;
    u->play_until_day = 153;
    // Differs on purpose from the division counts, which are filled for the first league only, so
    // the output has to show both 2 and 1.
    u->leagues_in_use = 2;
    LeagueRecord& first = u->leagues[0];
    set_field_text(first.name, "EASTERN");
    first.division_teams[0] = 2;
    set_field_text(first.team_stems[0], "BOS");
    set_field_text(first.team_names[0], "RED SOX");
    set_field_text(first.team_stems[1], "NYY");
    // The wins are home wins and the losses are away losses, so the expected 3-2 appears only if
    // home and away are added together.
    first.home_wins[1] = 3;
    first.away_losses[1] = 2;
    // Day 0 is a real day, so entries left at zero would count as games on April 1. Both leagues
    // are marked unused before the three games are set.
    for (ScheduleEntry& entry : first.schedule) entry.day = SCHEDULE_UNUSED_DAY;
    for (ScheduleEntry& entry : u->leagues[1].schedule) entry.day = SCHEDULE_UNUSED_DAY;
    first.schedule[0] = {0, SCHEDULE_PLAYED, 0, 1, {3, 2}, {8, 5}, {0, 1}};
    // This entry and the next differ only in the night flag; they must share one output line, with
    // "n" after the second.
    first.schedule[1] = {1, 0, 1, 0, {}, {}, {}};
    first.schedule[2] = {1, SCHEDULE_NIGHT, 1, 0, {}, {}, {}};

    CommandRun run = run_command(inspect_universe_command, "universe",
                                 write("alpha.m35", u.get(), sizeof(UniverseRecord)));
    ASSERT_EQ(run.code, INSPECT_FILE_SHOWN) << run.err;
    for (const char* line : {
             "directory: ALPHA",
             "display name: ALPHA WORLD",
             "current day: 30 (MAY 1)",
             "play-until day: 153 (SEPTEMBER 1)",
             "leagues in use: 2 (by the division counts: 1)",
             "league 1: EASTERN ()",
             "  division teams: 2 0 0 (2 in all)",
             "  schedule entries used: 3 of 2500",
             "  schedule entries played: 1",
             "  0     BOS            RED SOX         0-0",
             "  1     NYY                            3-2",
             "    day 0 (APRIL 1): BOS@NYY 3-2",
             "    day 1 (APRIL 2): NYY@BOS, NYY@BOS n",
             "  schedule entries used: 0 of 2500",
         })
        EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
}

TEST_F(InspectFilesTest, TeamShowsSlotsStaffAndOrders) {
    auto t = std::make_unique<TeamRecord>();
    // Slot 0 is a valid player, so list places left at zero would name John Smith. Filling the
    // lists first makes every place not set below read as empty.
    std::memset(t->rotation, TEAM_NO_PLAYER, sizeof t->rotation);
    std::memset(t->long_relievers, TEAM_NO_PLAYER, sizeof t->long_relievers);
    std::memset(t->short_relievers, TEAM_NO_PLAYER, sizeof t->short_relievers);
    std::memset(t->batting_orders, TEAM_NO_PLAYER, sizeof t->batting_orders);
    std::memset(t->bench, TEAM_NO_PLAYER, sizeof t->bench);
    std::memset(t->reserve_list, TEAM_NO_PLAYER, sizeof t->reserve_list);
    set_field_text(t->name, "RED SOX");
    set_field_text(t->file_stem, "BOS");
    set_field_text(t->stadium, "FENWAY");
    // 33 is 32 + 1, which the command must show as index 1 of the second league.
    t->team_code = 33;
    t->closer = TEAM_NO_PLAYER;

    PlayerRecord& pitcher = t->players[0][0];
    set_field_text(pitcher.last_name, "SMITH");
    set_field_text(pitcher.first_name, "JOHN");
    pitcher.position = 0;
    // 130 is 128 + 2 and must come out as "2R", while the batter's 12 is printed as a plain
    // number.
    pitcher.injury = 130;
    PlayerRecord& batter = t->players[0][1];
    set_field_text(batter.last_name, "JONES");
    set_field_text(batter.first_name, "AL");
    batter.position = 2;
    batter.second_position = 10;
    batter.injury = 12;

    t->rotation[0] = 0;
    t->rotation[1] = 77; // a damaged file: shown, never used as an index
    // The player in slot 1 bats first in this one order, and position 9 in the matching place must
    // be printed as DH, not as his own position 1B.
    t->batting_orders[1][1][0] = 1;
    t->batting_positions[1][1][0] = 9;

    CommandRun run = run_command(inspect_team_command, "team",
                                 write("bos.t35", t.get(), sizeof(TeamRecord)));
    ASSERT_EQ(run.code, INSPECT_FILE_SHOWN) << run.err;
    for (const char* line : {
             "name: RED SOX",
             "file stem: BOS",
             "code: 33 (second league, index 1)",
             "stadium: FENWAY",
             "0     John Smith             P      P      SP1               2R",
             "1     Al Jones               1B     OF     LINEUP            12",
             "2     (empty)",
             "39    (empty)",
             "rotation 1: 0 John Smith",
             "rotation 2: bad slot 77",
             "rotation 3: -",
             "closer: -",
             "batting order with DH against right-handed pitchers:",
             "  1  DH     1 Al Jones",
         })
        EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
}

TEST_F(InspectFilesTest, MissingOrShortFileIsReportedInOneLine) {
    // The same 1000 zero bytes serve as a short team file and a short universe file.
    std::vector<char> short_team(1000, 0);
    struct Case {
        int (*command)(int, char**);
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {inspect_universe_command, "universe", (dir_ / "none.m35").string()},
        {inspect_team_command, "team", (dir_ / "none.t35").string()},
        {inspect_team_command, "team", write("short.t35", short_team.data(), short_team.size())},
        {inspect_universe_command, "universe",
         write("short.m35", short_team.data(), short_team.size())},
    };
    for (const Case& c : cases) {
        CommandRun run = run_command(c.command, c.name, c.path);
        EXPECT_EQ(run.code, INSPECT_FILE_UNREADABLE) << c.path;
        EXPECT_EQ(run.out, "") << c.path;
        // This check also guards the next one: with empty error text, find gives npos and size() -
        // 1 wraps to the same value, so the comparison below would pass.
        EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }

    std::string name = "team";
    // run_command always passes a path, so the call without one is made directly, with an argument
    // count of 1.
    char* argv[] = {name.data(), nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(inspect_team_command(1, argv), INSPECT_FILE_USAGE);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("usage"), std::string::npos);
}

} // namespace
} // namespace vellamore
