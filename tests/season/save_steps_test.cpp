// Saves of one file at a time under a failing step of the file layer: the hand-off of a game
// to the play program and the copy of a universe. Whatever step fails, the save says so, and
// every file is its old or its new self (a hand-off file is whole or absent, a copied file
// whole or not there yet, the source untouched).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../save_walk.h"
#include "engine/initgame.h"
#include "kit_universe_fixture.h"
#include "model/utility.h"
#include "season/seasonui.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using namespace vellamore::testing;

class SaveSteps : public KitUniverseTest {};

TEST_F(SaveSteps, AHandOffFailingAtAnyStepLeavesNoGameOrAWholeOne) {
    const WalkTree tree(work());
    const ScheduleEntry entry = current_universe->leagues[0].schedule[0];
    host::observe_file_steps(nullptr);
    ASSERT_TRUE(hand_off_league_game(entry, GAME_KIND_REGULAR));
    const std::uint64_t steps = host::file_steps_taken();
    const std::string whole = read_bytes(tree.root() / "game.35");
    ASSERT_EQ(whole.size(), GAME_RECORD_SIZE);
    for (std::uint64_t n = 1; n <= steps; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        fs::remove(tree.root() / "game.35");
        system_record->run_state = RUN_STATE_MENU;
        host::fail_file_step(n);
        const bool handed = hand_off_league_game(entry, GAME_KIND_REGULAR);
        host::clear_file_step_plan();
        EXPECT_EQ(fs::exists(tree.root() / "game.35"), handed);
        if (handed) EXPECT_EQ(read_bytes(tree.root() / "game.35").size(), GAME_RECORD_SIZE);
        EXPECT_EQ(system_record->run_state, handed ? RUN_STATE_PLAY_GAME : RUN_STATE_MENU);
    }
}

TEST_F(SaveSteps, AUniverseCopyFailingAtAnyStepReportsItAndLeavesTheSourceAsItWas) {
    const WalkTree tree(work());
    const std::string source(KIT_UNIVERSE_DIRECTORY);
    const auto everything = [](const std::string&) { return true; };
    const fs::path source_dir = tree.root() / "teams35" / source;
    const FileSnapshot original = snapshot_files(source_dir, everything);
    const fs::path copy_dir = tree.root() / "teams35" / "copied";
    fs::create_directories(copy_dir);
    host::observe_file_steps(nullptr);
    ASSERT_EQ(copy_universe(source, "copied"), 0);
    const std::uint64_t steps = host::file_steps_taken();
    ASSERT_EQ(snapshot_files(copy_dir, everything), original);
    for (std::uint64_t n = 1; n <= steps; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        fs::remove_all(copy_dir);
        fs::create_directories(copy_dir);
        host::fail_file_step(n);
        const int failed = copy_universe(source, "copied");
        host::clear_file_step_plan();
        EXPECT_GT(failed, 0);
        EXPECT_EQ(file_neither_old_nor_new(snapshot_files(copy_dir, everything), {}, original), "");
        EXPECT_EQ(snapshot_files(source_dir, everything), original);
    }
}

} // namespace
} // namespace vellamore
