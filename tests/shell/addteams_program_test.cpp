// Add/Remove Teams in the whole program, run headless from the title screen: a team dragged
// off the universe's list is removed, source teams dragged onto it are copied in (from the
// universe itself and from the read-only tree), leaving after a removal renumbers the leagues
// and resets the season, RESTORE brings the universe back, and the backup is gone afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "program_tree.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::joined;
using ::vellamore::testing::read_bytes;
using ::vellamore::testing::read_whole_record;

// League, "Add/Remove Teams": the warning first, then the screen.
const std::vector<std::string> ADD_REMOVE = {"expect-screen 74", "key ESC",  "key RIGHT", "key DOWN",
                                             "key DOWN",         "key DOWN", "key ENTER", "key ENTER",
                                             "expect-screen 43"};
const std::vector<std::string> EXIT = {"key ESC", "key UP", "key ENTER"};
int row_y(int n) { return 151 + 14 * n; }
constexpr int UNIVERSE_X = 98;
constexpr int SOURCE_X = 293;
std::string remove_row(int n) { return "drag " + std::to_string(UNIVERSE_X) + " " + std::to_string(row_y(n)) + " 500 300"; }
std::string add_source_row(int n) {
    return "drag " + std::to_string(SOURCE_X) + " " + std::to_string(row_y(n)) + " " + std::to_string(UNIVERSE_X) +
           " " + std::to_string(row_y(0));
}
// SELECT NEW SOURCE, then the read-only tree's second universe (the one-division one).
const std::vector<std::string> SOURCE_FROM_READ_ONLY_TREE = {"click 312 391",  "expect-screen 42", "click 280 129",
                                                             "click 333 175", "click 245 327",    "expect-screen 43"};
constexpr const char* RESTORE = "click 320 465";

class AddTeamsProgram : public ::vellamore::testing::ProgramTree<class AddTeamsProgramTag> {
  protected:
    static fs::path universe_dir() { return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY); }
    static std::unique_ptr<UniverseRecord> universe() {
        return read_whole_record<UniverseRecord>(universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"));
    }
    static std::unique_ptr<TeamRecord> team(std::string_view stem) {
        return read_whole_record<TeamRecord>(universe_dir() / (std::string(stem) + ".t35"));
    }
    static bool schedule_empty(const LeagueRecord& league) {
        return std::all_of(std::begin(league.schedule), std::end(league.schedule),
                           [](const ScheduleEntry& entry) { return entry.day == SCHEDULE_UNUSED_DAY; });
    }
    static bool pool_has(const UniverseRecord& u, std::string_view stem) {
        for (const auto& entry : u.team_pool)
            if (field_text(entry) == stem) return true;
        return false;
    }
    static void expect_code(std::string_view stem, std::uint8_t code) {
        const auto record = team(stem);
        ASSERT_NE(record, nullptr) << stem;
        EXPECT_EQ(record->team_code, code) << stem;
        for (const auto& block : record->players)
            for (const PlayerRecord& player : block)
                if (player.last_name[0] != '\0') {
                    ASSERT_EQ(player.team_code, code) << stem;
                }
    }
    static void expect_no_backup() { EXPECT_FALSE(fs::exists(work() / "teams35" / "xxxxxxxx")); }
};

TEST_F(AddTeamsProgram, ARemovalAndTwoCopiesRenumberTheLeaguesAndResetTheSeasonOnLeaving) {
    const auto before = universe();
    ASSERT_FALSE(schedule_empty(before->leagues[0]));
    std::string err;
    // FOXES (row 2) removed; ANCHORS, the first team file of the universe itself, copied in;
    // then the first team file of the read-only one-division universe.
    const int code = run(joined({ADD_REMOVE, {remove_row(2), add_source_row(0)}, SOURCE_FROM_READ_ONLY_TREE,
                                 {add_source_row(0), "expect-screen 43"}, EXIT}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe();
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(fs::exists(universe_dir() / "FOXES.t35"));
    EXPECT_FALSE(pool_has(*after, "FOXES"));
    // The copies: in no league, under the first free numbers.
    const auto own_copy = team("0");
    ASSERT_NE(own_copy, nullptr);
    EXPECT_EQ(field_text(own_copy->name), "ANCHORS");
    EXPECT_EQ(own_copy->team_code, NO_TEAM);
    const auto cd_copy = team("1");
    ASSERT_NE(cd_copy, nullptr);
    const auto cd_file = read_whole_record<TeamRecord>(data() / "vell35" / "teams35" /
                                                       std::string(KIT_ONE_DIVISION_DIRECTORY) / "ANCHORS.t35");
    ASSERT_NE(cd_file, nullptr);
    EXPECT_STREQ(cd_copy->players[0][0].last_name, cd_file->players[0][0].last_name);
    EXPECT_EQ(field_text(cd_copy->file_stem), "1");
    EXPECT_TRUE(pool_has(*after, "0"));
    EXPECT_TRUE(pool_has(*after, "1"));
    // Division 0 closed up and renumbered, the players with their teams' codes.
    const char* division0[] = {"HERONS", "GALES", "LANTERNS", "ANCHORS"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(field_text(after->leagues[0].team_stems[i]), division0[i]) << i;
    EXPECT_TRUE(field_empty(after->leagues[0].team_stems[4]));
    expect_code("LANTERNS", 2);
    expect_code("ANCHORS", 3);
    expect_code("COMETS", 10);
    EXPECT_EQ(after->division_teams[0][0], 4);
    EXPECT_EQ(after->leagues[0].division_teams[0], 4);
    EXPECT_EQ(after->division_teams[1][0], 5);
    EXPECT_TRUE(schedule_empty(after->leagues[0]));
    EXPECT_TRUE(schedule_empty(after->leagues[1]));
    expect_no_backup();
}

TEST_F(AddTeamsProgram, AdditionsAloneKeepTheSeason) {
    const auto before = universe();
    std::string err;
    const int code = run(joined({ADD_REMOVE, {add_source_row(1), "expect-screen 43"}, EXIT}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(std::memcmp(after->leagues, before->leagues, sizeof after->leagues), 0);
    EXPECT_EQ(field_text(team("0")->name), "BADGERS");
    expect_code("FOXES", 2);
    expect_no_backup();
}

TEST_F(AddTeamsProgram, RestoreBringsTheRemovedTeamBackAndForgetsTheCopy) {
    std::string err;
    const int code =
        run(joined({ADD_REMOVE, {remove_row(2), add_source_row(0), RESTORE, "expect-screen 43"}, EXIT}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(fs::exists(universe_dir() / "FOXES.t35"));
    EXPECT_FALSE(fs::exists(universe_dir() / "0.t35"));
    EXPECT_TRUE(pool_has(*after, "FOXES"));
    EXPECT_FALSE(pool_has(*after, "0"));
    EXPECT_EQ(field_text(after->leagues[0].team_stems[2]), "FOXES");
    expect_code("FOXES", 2);
    expect_code("ANCHORS", 4);
    // The removal still resets the season on leaving.
    EXPECT_TRUE(schedule_empty(after->leagues[0]));
    expect_no_backup();
}

TEST_F(AddTeamsProgram, ATeamWhoseFileIsMissingIsRemovedFromTheLeaguesAndTheRestRenumbered) {
    fs::remove(universe_dir() / "FOXES.t35");
    std::string err;
    // The start tells of the team that did not load; a key closes the message.
    const int code = run(joined({{"key ENTER"}, ADD_REMOVE, {remove_row(2), "expect-screen 43"}, EXIT}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe();
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(pool_has(*after, "FOXES"));
    EXPECT_EQ(field_text(after->leagues[0].team_stems[2]), "LANTERNS");
    expect_code("LANTERNS", 2);
    expect_code("ANCHORS", 3);
    EXPECT_EQ(after->division_teams[0][0], 4);
    expect_no_backup();
}

} // namespace
} // namespace vellamore
