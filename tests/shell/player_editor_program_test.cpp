// The player editor in the whole program, run headless with a script from the title screen in
// a stand-in installation: Utilities "Edit Player Stats", a player picked, a value changed on
// each of the seven pages, DONE refused for a broken rule and then accepted; the team file is
// checked after Exit to System.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/player.h"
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

const std::vector<std::string> EDIT_PLAYER_STATS = {
    "expect-screen 74", "key ESC",  "key RIGHT", "key RIGHT", "key RIGHT", "key RIGHT",
    "key DOWN",         "key DOWN", "key DOWN",  "key ENTER", "expect-screen 64"};
const std::vector<std::string> EXIT_FROM_SCREEN = {"key ESC", "key UP", "key ENTER"};
// The first player row of the pick-a-player screen, then NO to the recalculation question.
const std::vector<std::string> FIRST_PLAYER_NOT_RECALCULATED = {"click 400 162", "click 363 239"};
const std::vector<std::string> DONE = {"click 92 465"};

// A click inside a field, then its keys.
std::vector<std::string> type_into(int x, int y, const std::string& keys) {
    std::vector<std::string> steps = {"click " + std::to_string(x) + " " + std::to_string(y)};
    for (char c : keys) steps.push_back(c == '<' ? "key BACKSPACE" : std::string("key ") + c);
    return steps;
}
// The page tabs (second and third) and the bar buttons.
const std::string SECOND_TAB = "click 90 381";
const std::string THIRD_TAB = "click 90 406";
const std::string SECOND_BAR_BUTTON = "click 244 465";
const std::string THIRD_BAR_BUTTON = "click 396 465";

class PlayerEditor : public ::vellamore::testing::ProgramTree<class PlayerEditorTag> {
  protected:
    static fs::path universe_dir() { return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY); }
    // The team of cache slot 0: the first league's first team, listed first.
    static fs::path first_team_file() {
        const auto universe = read_whole_record<UniverseRecord>(
            universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"));
        if (!universe) return {};
        return universe_dir() / (std::string(field_text(universe->leagues[0].team_stems[0])) + ".t35");
    }
    static std::unique_ptr<TeamRecord> first_team() { return read_whole_record<TeamRecord>(first_team_file()); }
};

TEST_F(PlayerEditor, AValueOnEachPageReachesTheTeamFileAfterARefusedDone) {
    const auto before = first_team();
    ASSERT_NE(before, nullptr);
    const PlayerRecord& old = before->players[PLAYER_BLOCK_HISTORICAL][0];
    ASSERT_NE(old.position, 0) << "the first player opens on batting page 1";
    const fs::path page = shot("page.png"), refusal = shot("refusal.png");
    std::string err;
    const int code = run(
        joined({EDIT_PLAYER_STATS, FIRST_PLAYER_NOT_RECALCULATED, {"expect-screen 92"},
                type_into(505, 212, "3"), {SECOND_TAB, "expect-screen 93"},
                type_into(300, 210, "123"), {THIRD_TAB, "expect-screen 94"},
                type_into(340, 230, "50"), {SECOND_BAR_BUTTON, "expect-screen 95"},
                type_into(350, 210, "42"), {"click 400 245", SECOND_TAB, "expect-screen 96"},
                type_into(330, 224, "9"), {THIRD_TAB, "expect-screen 97"},
                type_into(340, 230, "7"), {THIRD_BAR_BUTTON, "expect-screen 98"},
                type_into(430, 210, "88"), type_into(250, 142, "<<<<<<<<<<<<<"),
                // DONE without a last name: the rule's message waits for its key and the
                // page stays with its edits.
                {"shot " + page.string()}, DONE, {"shot " + refusal.string(), "key ENTER",
                                                  "expect-screen 98"},
                type_into(250, 142, "new"), DONE, {"expect-screen 64"}, EXIT_FROM_SCREEN}),
        &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_NE(read_bytes(refusal), read_bytes(page)) << "the rule's message is shown";

    const auto after = first_team();
    ASSERT_NE(after, nullptr);
    const PlayerRecord& edited = after->players[PLAYER_BLOCK_HISTORICAL][0];
    EXPECT_EQ(field_text(edited.last_name), "NEW");
    EXPECT_EQ(player_speed(edited), 3);
    EXPECT_EQ(player_power(edited), player_power(old));
    EXPECT_EQ(edited.games, 123);
    EXPECT_EQ(edited.sit_at_bats[0], 50);
    EXPECT_EQ(edited.earned_runs, 42);
    const int old_pitch = player_pitch_type(old, 1) == 3 ? 4 : player_pitch_type(old, 1);
    EXPECT_EQ(player_pitch_type(edited, 1), old_pitch >= 9 ? 0 : old_pitch + 1);
    EXPECT_EQ(edited.wins, 9);
    EXPECT_EQ(edited.sit_faced[0], 7);
    EXPECT_EQ(edited.putouts[0], 88);
    // Outside the general-manager mode block 4 is the whole record; blocks 1-3 take the
    // identity and ratings and keep their own statistics.
    EXPECT_EQ(std::memcmp(&after->players[PLAYER_BLOCK_PLAYING][0], &edited, sizeof edited), 0);
    for (int block : {PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_CAREER, PLAYER_BLOCK_RATINGS}) {
        const PlayerRecord& kept = after->players[block][0];
        const PlayerRecord& was = before->players[block][0];
        EXPECT_EQ(field_text(kept.last_name), "NEW") << block;
        EXPECT_EQ(kept.speed_power, edited.speed_power) << block;
        EXPECT_EQ(kept.pitch_types[0], edited.pitch_types[0]) << block;
        EXPECT_EQ(kept.games, was.games) << block;
        EXPECT_EQ(kept.putouts[0], was.putouts[0]) << block;
        EXPECT_EQ(kept.earned_runs, was.earned_runs) << block;
    }
    // The other players are as they were.
    EXPECT_EQ(std::memcmp(&after->players[0][1], &before->players[0][1], sizeof(PlayerRecord)), 0);
}

TEST_F(PlayerEditor, AfterDoneThePickScreenOpensOnTheEditedTeamScrolledIntoView) {
    // With the team list scrolled to its end, the second league's seventh team (list index
    // KIT_TEAMS_PER_LEAGUE + 6) is picked; after DONE the list opens with that team in its
    // last visible row, where the next click finds it again.
    const int index = KIT_TEAMS_PER_LEAGUE + 6;
    const int first_row_at_end = KIT_TEAMS - 16;
    ASSERT_GE(index, 16);
    ASSERT_GE(index, first_row_at_end);
    const auto universe = read_whole_record<UniverseRecord>(
        universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"));
    ASSERT_NE(universe, nullptr);
    // The cache keeps a league's teams at their table entries; the list skips empty entries.
    std::string stem;
    int listed = 0;
    for (const auto& entry : universe->leagues[1].team_stems) {
        if (field_text(entry).empty()) continue;
        if (listed++ == 6) stem = std::string(field_text(entry));
    }
    const fs::path file = universe_dir() / (stem + ".t35");
    const auto before = read_whole_record<TeamRecord>(file);
    ASSERT_NE(before, nullptr);
    const std::vector<std::string> TEAMS_TO_END(5, "click 268 372");
    const auto row_click = [](int x, int row) {
        return "click " + std::to_string(x) + " " + std::to_string(162 + 14 * row);
    };
    std::string err;
    const int code = run(joined({EDIT_PLAYER_STATS, TEAMS_TO_END, {row_click(150, index - first_row_at_end)},
                                 {row_click(400, 0), "click 363 239"}, type_into(330, 176, "33"), DONE,
                                 {"expect-screen 64", row_click(150, 15), row_click(400, 1),
                                  "click 363 239"},
                                 type_into(330, 176, "31"), DONE, {"expect-screen 64"},
                                 EXIT_FROM_SCREEN}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = read_whole_record<TeamRecord>(file);
    ASSERT_NE(after, nullptr);
    int first = 0;
    while (!player_present(before->players[0][first])) ++first;
    int second = first + 1;
    while (!player_present(before->players[0][second])) ++second;
    EXPECT_EQ(after->players[PLAYER_BLOCK_HISTORICAL][first].age, 33);
    EXPECT_EQ(after->players[PLAYER_BLOCK_HISTORICAL][second].age, 31);
    EXPECT_EQ(after->players[PLAYER_BLOCK_SIMULATED][second].age, 31);
}

TEST_F(PlayerEditor, InTheGeneralManagerModeAPitcherIsStoredWithoutHisStatisticsInBlockFour) {
    const fs::path majors = universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35");
    auto universe = read_whole_record<UniverseRecord>(majors);
    ASSERT_NE(universe, nullptr);
    universe->gm_mode = 1;
    {
        std::ofstream out(majors, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(universe.get()), sizeof *universe);
    }
    const auto before = first_team();
    ASSERT_NE(before, nullptr);
    // The last pitcher's row and the number of rows: the list is scrolled to its end.
    int slot = -1;
    int row = 0;
    int rows = 0;
    for (int s = 0; s < TEAM_PLAYER_SLOTS; ++s) {
        const PlayerRecord& p = before->players[PLAYER_BLOCK_HISTORICAL][s];
        if (!player_present(p)) continue;
        if (player_is_pitcher(p)) {
            slot = s;
            row = rows;
        }
        ++rows;
    }
    ASSERT_GE(slot, 0);
    ASSERT_GT(rows, 16) << "the list is longer than its rows";
    const int shown_row = row - (rows - 16);
    ASSERT_GE(shown_row, 0) << "the last pitcher is among the last 16 rows";
    const std::vector<std::string> SCROLL_TO_END(5, "click 562 372");
    const PlayerRecord& old = before->players[PLAYER_BLOCK_HISTORICAL][slot];
    ASSERT_GT(old.strikeouts_pitched[1], 1);
    std::string err;
    // No question in this mode: the pitcher opens on pitching page 1. One batter faced vs
    // right breaks the last rule; RESTORE brings the count back; endurance 20 is stored as 12.
    // The pick-a-player screen comes back on the same team; a player picked there and left
    // through the menu bar keeps his record.
    const int code = run(
        joined({EDIT_PLAYER_STATS, SCROLL_TO_END,
                {"click 400 " + std::to_string(162 + 14 * shown_row), "expect-screen 95"},
                type_into(480, 320, "1"), DONE, {"key ENTER", "expect-screen 95", "click 548 465",
                                                 "expect-screen 95"},
                type_into(500, 210, "20"), DONE,
                {"expect-screen 64", "click 400 162", "expect-screen 92"}, type_into(505, 212, "1"),
                EXIT_FROM_SCREEN}),
        &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = first_team();
    ASSERT_NE(after, nullptr);
    const PlayerRecord& edited = after->players[PLAYER_BLOCK_HISTORICAL][slot];
    EXPECT_EQ(edited.endurance, 12);
    EXPECT_EQ(edited.faced[1], old.faced[1]);
    const PlayerRecord& playing = after->players[PLAYER_BLOCK_PLAYING][slot];
    EXPECT_EQ(playing.endurance, 12);
    EXPECT_EQ(std::memcmp(playing.faced, before->players[PLAYER_BLOCK_PLAYING][slot].faced,
                          sizeof playing.faced),
              0);
    EXPECT_EQ(std::memcmp(&after->players[0][0], &before->players[0][0], sizeof(PlayerRecord)), 0);
}

} // namespace
} // namespace vellamore
