// Saves of one file at a time under a failing step of the file layer: the hand-off of a game
// to the play program, the copy of a universe and the box-score archive's append and delete.
// Whatever step fails, the save says so, and every file is its old or its new self (a
// hand-off file is whole or absent, a copied file whole or not there yet, the source
// untouched, the archive as it was or as it became).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../save_walk.h"
#include "engine/initgame.h"
#include "kit_universe_fixture.h"
#include "model/boxarch.h"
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
        if (handed) {
            EXPECT_EQ(read_bytes(tree.root() / "game.35").size(), GAME_RECORD_SIZE);
        }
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

TEST_F(SaveSteps, TheArchiveFailingAtAnyStepOfAnAppendOrADeleteIsAsItWasOrAsItBecame) {
    const WalkTree tree(work());
    const fs::path archive = tree.root() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY) /
                             "alltime.box";
    auto game = std::make_unique<GameRecord>();
    for (std::uint16_t day = 1; day <= 3; ++day) {
        game->day = day;
        ASSERT_EQ(append_box_archive(*game), 1);
    }
    const std::string three = read_bytes(archive);
    const auto walk = [&](const std::function<int()>& save) {
        host::observe_file_steps(nullptr);
        EXPECT_EQ(save(), 1);
        const std::uint64_t steps = host::file_steps_taken();
        const std::string changed = read_bytes(archive);
        EXPECT_NE(changed, three);
        for (std::uint64_t n = 1; n <= steps; ++n) {
            SCOPED_TRACE("step " + std::to_string(n));
            std::ofstream(archive, std::ios::binary | std::ios::trunc) << three;
            host::fail_file_step(n);
            const int result = save();
            host::clear_file_step_plan();
            EXPECT_EQ(read_bytes(archive), result == 1 ? changed : three);
            for (const auto& entry : fs::directory_iterator(archive.parent_path()))
                EXPECT_NE(entry.path().filename(), "temp.box");
        }
        EXPECT_GT(steps, 1u);
    };
    game->day = 4;
    walk([&] { return append_box_archive(*game); });
    walk([] { return delete_archived_game(1, BOX_ARCHIVE_ALL_TIME); });
}

} // namespace
} // namespace vellamore
