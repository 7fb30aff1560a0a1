// The shell's maintenance operations: the head-to-head builders (their draws and the file
// they write), the team plan, the box-screen loops with screens that are not there, and the
// probe of the day's schedule flags.
#include "shell/maint.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "../season/kit_universe_fixture.h"
#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "generic/random.h"
#include "generic/screens2.h"
#include "model/stload.h"
#include "model/universe.h"
#include "shell/menus.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, which the size checks of the callers then
// report.
std::vector<char> read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the record out of the bytes, so its alignment in the buffer does not matter. There is no
// range check: the caller must first make sure that the file is long enough for the row and entry.
HeadToHeadRecord record_at(const std::vector<char>& file, std::size_t row, std::size_t entry) {
    HeadToHeadRecord record{};
    std::memcpy(&record, file.data() + row * HHSTATS_ROW_SIZE + entry * HHSTATS_RECORD_SIZE,
                sizeof record);
    return record;
}

// Scripted draws: the n of each call is kept, and each answers the largest value for the
// first entry, then counts through 0, 1, 2, ... (cut to n).
struct ScriptedDraws {
    std::vector<std::uint32_t> asked;
    std::uint32_t calls = 0;
};
int scripted_draw(std::uint32_t n, void* context) {
    auto& script = *static_cast<ScriptedDraws*>(context);
    // Fourteen are the draws of two entries, enough to show the order and its repeat. The whole
    // build makes 1760 * 768 * 7 = 9461760 calls, far too many to keep.
    if (script.asked.size() < 14) script.asked.push_back(n);
    const std::uint32_t call = script.calls++;
    // Calls 0 to 6 answer n - 1. Call 7 answers 0, call 8 answers 1, and call 10, asked with n =
    // 3, answers 3 % 3 = 0.
    return static_cast<int>(call < 7 ? n - 1 : (call - 7) % n);
}

// Gives each test an empty directory of its own as the working directory, because the builders
// write to relative paths.
class ScratchDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = fs::current_path();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's directories.
        dir_ = fs::temp_directory_path() /
               ("vellamore-maint-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        // A failed ASSERT leaves the test early, and the hook would then still point to a script
        // on a stack frame that is gone.
        set_random_hook(nullptr, nullptr);
        // The working directory is put back before the scratch directory is removed, so the
        // process never stands in a deleted one.
        fs::current_path(saved_);
        fs::remove_all(dir_);
    }
    fs::path saved_;
    fs::path dir_;
};

using HeadToHeadBuilders = ScratchDirectory;

TEST_F(HeadToHeadBuilders, TheRandomFileDrawsEachEntryInOrderAndLeavesTheLastRowsZero) {
    ScriptedDraws script;
    set_random_hook(scripted_draw, &script);
    ASSERT_TRUE(build_random_head_to_head_file());
    set_random_hook(nullptr, nullptr);

    // Seven draws an entry, for every entry of rows 0..1759.
    EXPECT_EQ(script.calls, 1760u * 768u * 7u);
    // The ranges in field order: at bats, hits, doubles, triples, home runs, walks, strikeouts.
    const std::vector<std::uint32_t> per_entry = {40, 15, 5, 3, 3, 4, 5};
    std::vector<std::uint32_t> two_entries = per_entry;
    two_entries.insert(two_entries.end(), per_entry.begin(), per_entry.end());
    EXPECT_EQ(script.asked, two_entries);

    const std::vector<char> file = read_all(dir_ / "HHStats.dat");
    // This must stop the test on a wrong size, since record_at below reads without checking.
    ASSERT_EQ(file.size(), 11796480u);
    // The first entry got the largest draws: every count at its top.
    const HeadToHeadRecord first = record_at(file, 0, 0);
    // At bats start from 15, so the largest draw gives 15 + 39 = 54; hits start from 3, giving 3 +
    // 14 = 17. Walks and strikeouts start from 1, the other fields from 0.
    EXPECT_EQ(first.at_bats, 54);
    EXPECT_EQ(first.hits, 17);
    EXPECT_EQ(first.doubles, 4);
    EXPECT_EQ(first.triples, 2);
    EXPECT_EQ(first.home_runs, 2);
    EXPECT_EQ(first.walks, 4);
    EXPECT_EQ(first.strikeouts, 5);
    // The second got draws 0, 1, 2, ... in field order: each field its own draw.
    const HeadToHeadRecord second = record_at(file, 0, 1);
    EXPECT_EQ(second.at_bats, 15 + 0);
    EXPECT_EQ(second.hits, 3 + 1);
    EXPECT_EQ(second.doubles, 2);
    EXPECT_EQ(second.triples, 0); // 3 % 3
    EXPECT_EQ(second.home_runs, 1); // 4 % 3
    EXPECT_EQ(second.walks, 1 + 1); // 5 % 4
    EXPECT_EQ(second.strikeouts, 1 + 1); // 6 % 5
    // The last filled entry is filled, every byte after row 1759 is zero.
    EXPECT_GE(record_at(file, 1759, 767).at_bats, 15);
    const std::size_t zero_from = 1760 * HHSTATS_ROW_SIZE;
    // The number of zero bytes equals the length of the tail only if each byte in it is zero.
    EXPECT_EQ(std::count(file.begin() + static_cast<std::ptrdiff_t>(zero_from), file.end(), 0),
              static_cast<std::ptrdiff_t>(file.size() - zero_from));
}

TEST_F(HeadToHeadBuilders, TheEmptyFileIsWholeAndZeroAndAFailedWriteLeavesNothing) {
    EXPECT_FALSE(build_empty_head_to_head_file("stats35\\hhstats.dat"))
        << "no stats35 directory yet";
    fs::create_directory("stats35");
    // The name is given with a backslash, yet the file is looked for below as hhstats.dat inside
    // stats35, so the builder must treat the backslash as a separator.
    ASSERT_TRUE(build_empty_head_to_head_file("stats35\\hhstats.dat"));
    const std::vector<char> file = read_all(dir_ / "stats35" / "hhstats.dat");
    ASSERT_EQ(file.size(), HHSTATS_FILE_SIZE);
    EXPECT_EQ(std::count(file.begin(), file.end(), 0), static_cast<std::ptrdiff_t>(file.size()));
    // The engine's reader takes it.
    EXPECT_TRUE(load_head_to_head_file("stats35\\hhstats.dat"));
    // The reader's file is closed before TearDown removes the directory that holds it.
    close_head_to_head_file();

    fs::create_directory("HHStats.dat"); // the default name cannot be a file
    EXPECT_FALSE(build_random_head_to_head_file());
    EXPECT_FALSE(build_empty_head_to_head_file());
    // Cleaning up after a failed write must not take away a directory that was there before.
    EXPECT_TRUE(fs::is_directory("HHStats.dat"));
}

class KitMaintenance : public KitUniverseTest {
  protected:
    void TearDown() override {
        // Screens and the pointers below are global, so they are cleared for the next test.
        // current_team may still hold the address of a record that the test owned and has already
        // freed.
        for (int n = 0; n < SCREEN_COUNT; ++n) register_screen(n, nullptr);
        free_game_record();
        current_team = nullptr;
        KitUniverseTest::TearDown();
    }
};

TEST_F(KitMaintenance, TheBoxLoopsEndWhenTheirScreensAreNotThere) {
    for (int n = 0; n < SCREEN_COUNT; ++n) register_screen(n, nullptr);
    // The refused list would otherwise answer RESULT_NO_SCREEN, which names the list again.
    EXPECT_EQ(browse_games_of_note_boxes(), MENU_TITLE_SCREEN);
    EXPECT_EQ(home_team, nullptr);
    EXPECT_EQ(visiting_team, nullptr);

    EXPECT_EQ(browse_game_boxes(), MENU_TITLE_SCREEN) << "no game loaded";
    allocate_game_record();
    game_record->home_code = 0;
    game_record->visiting_code = 0x21;
    // A separate record stands in for the user's team, so the comparison below can tell whether
    // the home team's data arrived.
    auto user = std::make_unique<TeamRecord>();
    current_team = user.get();
    EXPECT_EQ(browse_game_boxes(), MENU_TITLE_SCREEN);
    // Home code 0 was set above, so after the loop current_team must match that team's cached
    // record byte for byte, even though no screen was shown.
    EXPECT_EQ(std::memcmp(current_team, cached_team(0), sizeof(TeamRecord)), 0)
        << "the box screens show the home team";
    EXPECT_EQ(home_team, nullptr);
    EXPECT_EQ(visiting_team, nullptr);
}

TEST_F(KitMaintenance, RebuildingATeamPlanFillsItsLineupsAndStaff) {
    TeamRecord& team = *cached_team(3);
    // With 255 everywhere, a place that the rebuild leaves alone fails the range checks below.
    std::memset(team.batting_orders, 255, sizeof team.batting_orders);
    std::memset(team.rotation, 255, sizeof team.rotation);
    EXPECT_EQ(rebuild_team_plan(team), 1);
    // Both designated-hitter settings and both pitching hands are checked, but only the first
    // eight places of each order.
    for (const auto& by_dh : team.batting_orders)
        for (const auto& by_hand : by_dh)
            for (int place = 0; place < 8; ++place) EXPECT_LT(by_hand[place], TEAM_PLAYER_SLOTS);
    for (std::uint8_t slot : team.rotation) EXPECT_LT(slot, TEAM_PLAYER_SLOTS);
}

TEST_F(KitMaintenance, TheProbeReadsTheEntryAtTheDayCounter) {
    struct Case {
        const char* what;
        std::uint16_t day;
        std::uint8_t first_flags, second_flags;
        int kind, flag; // expected, starting from 7 and 7
    };
    // In the first case both leagues' conditions hold and the first league's answer wins. In the
    // third each league has only flags that count for the other, so nothing is written and both
    // sevens stay.
    const Case cases[] = {
        {"user-managed first-league entry", 5, SCHEDULE_USER_MANAGED, SCHEDULE_NIGHT, 0, 0},
        {"night game of the second league", 5, SCHEDULE_NIGHT, SCHEDULE_NIGHT, 1, 0},
        {"neither", 5, SCHEDULE_NIGHT | SCHEDULE_PLAYED, SCHEDULE_USER_MANAGED, 7, 7},
        {"counter past the schedule", 2600, SCHEDULE_USER_MANAGED, SCHEDULE_NIGHT, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        current_universe->current_day = c.day;
        // For day 2600 the flags go into the last entry. A probe that cut the counter to the
        // schedule's end would find them and answer 0 and 0 instead of leaving 7 and 7.
        const int i = c.day < SCHEDULE_SIZE ? c.day : SCHEDULE_SIZE - 1;
        current_universe->leagues[0].schedule[i].flags = c.first_flags;
        current_universe->leagues[1].schedule[i].flags = c.second_flags;
        int kind = 7;
        int flag = 7;
        // The return value is 0 whether or not an entry matched, so the outcome shows only in the
        // two variables.
        EXPECT_EQ(probe_day_entry_flags(kind, flag), 0);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(flag, c.flag);
    }
}

} // namespace
} // namespace vellamore
