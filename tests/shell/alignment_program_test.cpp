// Divisional alignment in the whole program, run headless from the title screen: teams are
// dragged into and out of the divisions, the save rewrites the league tables and the team
// files and resets the season, which then plays with the new structure; the one-division
// universe opens its own screen and switches to three divisions only with eight teams a
// league at most.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "program_tree.h"
#include "realseason.h"
#include "season.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::joined;
using ::vellamore::testing::read_bytes;
using ::vellamore::testing::read_whole_record;

const std::vector<std::string> ALIGNMENT = {"expect-screen 74", "key ESC", "key RIGHT", "key DOWN",
                                            "key DOWN",         "key DOWN", "key DOWN",  "key ENTER"};
// Exit to System through the menu bar of the screen shown.
const std::vector<std::string> EXIT = {"key ESC", "key UP", "key ENTER"};
constexpr const char* YES = "click 240 238";
constexpr const char* NO = "click 360 238";
// Dropped on no field: the team leaves its slot.
std::string drag_out(int x, int y) { return "drag " + std::to_string(x) + " " + std::to_string(y) + " 320 250"; }
// Centres of the slots: three-division right column, one-division first and second league.
int slot_y_40(int n) { return 340 + 14 * n; }
int slot_y_82(int n) { return 311 + 14 * n; }
constexpr int RIGHT_COLUMN_X = 540;
constexpr int FIRST_LEAGUE_X = 95;
constexpr int SECOND_LEAGUE_X = 277;
constexpr const char* ONE_DIVISION_BUTTON = "click 320 465";
constexpr const char* THREE_DIVISIONS_BUTTON = "click 195 465";

class AlignmentProgram : public ::vellamore::testing::ProgramTree<class AlignmentProgramTag> {
  protected:
    static fs::path universe_dir(std::string_view name) { return work() / "teams35" / std::string(name); }
    static std::unique_ptr<UniverseRecord> universe(std::string_view name) {
        return read_whole_record<UniverseRecord>(universe_dir(name) / (std::string(name) + ".m35"));
    }
    static std::unique_ptr<TeamRecord> team(std::string_view universe_name, std::string_view stem) {
        return read_whole_record<TeamRecord>(universe_dir(universe_name) / (std::string(stem) + ".t35"));
    }
    static void expect_team(std::string_view universe_name, std::string_view stem, std::uint8_t code) {
        const auto record = team(universe_name, stem);
        ASSERT_NE(record, nullptr) << stem;
        EXPECT_EQ(record->team_code, code) << stem;
        if (code == NO_TEAM) {
            EXPECT_EQ(record->league, NO_TEAM) << stem;
            EXPECT_EQ(record->division, NO_TEAM) << stem;
        } else {
            for (const auto& block : record->players)
                for (const PlayerRecord& player : block)
                    if (player.last_name[0] != '\0') {
                        ASSERT_EQ(player.team_code, code) << stem;
                    }
            EXPECT_EQ(record->league, team_code_league(code)) << stem;
            EXPECT_EQ(record->division, team_code_division(code)) << stem;
        }
    }
    template <typename Record> static void write_record(const fs::path& path, const Record& record) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(&record), sizeof record);
    }
    // The one-division universe of the read-only tree, copied to the hard disk and made current.
    static void use_one_division_universe(bool header_says_three_divisions = false) {
        const std::string name(KIT_ONE_DIVISION_DIRECTORY);
        fs::copy(data() / "vell35" / "teams35" / name, universe_dir(name));
        auto system = read_whole_record<SystemRecord>(work() / "system.35");
        ASSERT_NE(system, nullptr);
        set_field_text(system->universe_directory, name);
        write_record(work() / "system.35", *system);
        if (!header_says_three_divisions) return;
        auto record = universe(name);
        record->division_teams[0][1] = 1;
        write_record(universe_dir(name) / (name + ".m35"), *record);
    }
};

TEST_F(AlignmentProgram, ASavedAlignmentWritesTablesCodesAndSizesAndTheNextSeasonPlaysIt) {
    const std::string kit(KIT_UNIVERSE_DIRECTORY);
    std::string err;
    // HERONS (the list's first row) placed a second time in the right column, GALES taken out.
    const int code = run(joined({ALIGNMENT, {"expect-screen 40",
                                             "drag 100 106 540 " + std::to_string(slot_y_40(5)),
                                             drag_out(RIGHT_COLUMN_X, slot_y_40(1)), "expect-screen 40"},
                                 EXIT, {"expect-screen 12", YES}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe(kit);
    ASSERT_NE(after, nullptr);
    const LeagueRecord& first = after->leagues[0];
    const char* expected[] = {"HERONS", "FOXES", "LANTERNS", "ANCHORS", "0"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(field_text(first.team_stems[i]), expected[i]) << i;
    EXPECT_TRUE(field_empty(first.team_stems[5]));
    EXPECT_EQ(field_text(first.team_names[4]), "HERONS");
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(first.division_teams[d], (d == 1 ? 4 : 5)) << d;
        EXPECT_EQ(after->division_teams[0][d], first.division_teams[d]) << d;
        EXPECT_EQ(after->division_teams[1][d], after->leagues[1].division_teams[d]) << d;
    }
    EXPECT_EQ(after->leagues_in_use, 2);
    EXPECT_EQ(after->current_day, 0);
    for (const LeagueRecord& league : after->leagues)
        EXPECT_EQ(league.schedule[0].day, SCHEDULE_UNUSED_DAY); // the schedule emptied
    expect_team(kit, "0", 4);
    EXPECT_EQ(field_text(team(kit, "0")->tag), "VEL");
    expect_team(kit, "FOXES", 1);
    expect_team(kit, "COMETS", 10);
    expect_team(kit, "THUNDER", 32 + 24);
    expect_team(kit, "GALES", NO_TEAM);
    EXPECT_NE(std::string_view(after->team_pool[1]), ""); // GALES keeps its pool entry

    // The next season plays the new structure, the copy with it.
    const std::string work_dir = work().string();
    const std::string data_dir = data().string();
    const std::vector<std::string_view> args = {"--work", work_dir, "--data", data_dir,
                                                "--mode", "2",      "--games", "2"};
    std::ostringstream out, tool_err;
    ASSERT_EQ(run_real_season_tool(args, out, tool_err), SEASON_OK) << tool_err.str() << out.str();
    EXPECT_NE(out.str().find(" 0 invariant violations"), std::string::npos) << out.str();
    const auto copy = team(kit, "0");
    EXPECT_GT(copy->home_wins + copy->away_wins + copy->home_losses + copy->away_losses, 0);
    const auto gales = team(kit, "GALES");
    EXPECT_EQ(gales->home_wins + gales->away_wins + gales->home_losses + gales->away_losses, 0);
}

TEST_F(AlignmentProgram, LeavingWithoutAChangeAsksNothingAndRestoreForgetsTheChanges) {
    const std::string kit(KIT_UNIVERSE_DIRECTORY);
    const std::string before = read_bytes(universe_dir(kit) / "GALES.t35");
    std::string err;
    // RESTORE (the screen starts again) after a change; then Exit asks nothing.
    const int code = run(joined({ALIGNMENT, {"expect-screen 40", drag_out(RIGHT_COLUMN_X, slot_y_40(1)),
                                             "click 155 465", "expect-screen 40"},
                                 EXIT}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_EQ(read_bytes(universe_dir(kit) / "GALES.t35"), before);
    EXPECT_EQ(field_text(universe(kit)->leagues[0].team_stems[1]), "GALES");
}

TEST_F(AlignmentProgram, TheOneDivisionUniverseSwitchesToThreeDivisionsOnlyWithEightTeamsALeague) {
    use_one_division_universe();
    const std::string name(KIT_ONE_DIVISION_DIRECTORY);
    std::string err;
    const int code = run(
        joined({ALIGNMENT,
                {"expect-screen 82", drag_out(FIRST_LEAGUE_X, slot_y_82(0)),
                 drag_out(FIRST_LEAGUE_X, slot_y_82(0)), drag_out(SECOND_LEAGUE_X, slot_y_82(9)),
                 // Nine in the second league: refused with a message, the screen stays.
                 THREE_DIVISIONS_BUTTON, "key ENTER", "expect-screen 82",
                 drag_out(SECOND_LEAGUE_X, slot_y_82(0)), THREE_DIVISIONS_BUTTON, "expect-screen 12", YES,
                 "expect-screen 40"},
                EXIT, {"expect-screen 12", NO}}),
        &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe(name);
    ASSERT_NE(after, nullptr);
    for (int l = 0; l < 2; ++l) {
        EXPECT_EQ(after->division_teams[l][0], 8) << l;
        EXPECT_EQ(after->division_teams[l][1], 0) << l;
        EXPECT_EQ(after->leagues[l].division_teams[0], 8) << l;
    }
    // The first league lost its first two, the second its first and last.
    expect_team(name, "HERONS", NO_TEAM);
    expect_team(name, "GALES", NO_TEAM);
    expect_team(name, "FOXES", 0);
    expect_team(name, "QUARRY", 7);
    expect_team(name, "HORNETS", NO_TEAM);
    expect_team(name, "STALLION", 32);
    expect_team(name, "WARDENS", NO_TEAM);
}

TEST_F(AlignmentProgram, ADivisionOfTenOnTheThreeDivisionScreenLeavesTwoTeamsOutAndChangesNothing) {
    use_one_division_universe(true);
    const std::string name(KIT_ONE_DIVISION_DIRECTORY);
    const auto before = universe(name);
    std::string err;
    // The first key brings the message naming the two left out; the second closes it.
    const int code = run(joined({ALIGNMENT, {"expect-screen 40", "key ENTER", "key ENTER", "expect-screen 40"}, EXIT}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe(name);
    ASSERT_NE(after, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(field_text(after->leagues[0].team_stems[i]), field_text(before->leagues[0].team_stems[i]));
    expect_team(name, "OSPREYS", 8);
    expect_team(name, "QUARRY", 9);
}

} // namespace
} // namespace vellamore
