// The main-menu loop's dispatch of menu codes, the data prefix from the command line, and the
// shut-down's save of the teams, the universe and "system.35" when any of its steps fails.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "../save_walk.h"
#include "datakit.h"
#include "model/stload.h"
#include "platform/backend.h"
#include "model/universe.h"
#include "model/datapath.h"
#include "shell/menus.h"

namespace vellamore {
namespace {

// A system record and a universe of their own, so that the handlers the dispatch reaches find
// what they change.
class MenuDispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        record_ = std::make_unique<SystemRecord>();
        record_->run_state = RUN_STATE_MENU;
        system_record = record_.get();
        universe_ = std::make_unique<UniverseRecord>();
        set_current_universe(universe_.get());
    }
    void TearDown() override {
        system_record = nullptr;
        set_current_universe(nullptr);
    }
    std::unique_ptr<SystemRecord> record_;
    std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(MenuDispatch, KeysHelpCodesAndOutsideItemsLeadBackToTheTitleScreen) {
    // Codes of 128 and more are keys a screen passed up (F6, F8, F10, ...) or screen results:
    // none of them may start a Main-menu item (F8 would start the draft and end the program).
    const int codes[] = {128, 256, 257, 570, 571, 576, 578, 580, 645, 1537, 0x4000 | 6};
    for (int code : codes) {
        EXPECT_EQ(dispatch_menu_code(code), MENU_TITLE_SCREEN) << code;
        EXPECT_EQ(system_record->run_state, RUN_STATE_MENU) << code;
    }
    for (int code = 80; code < 96; ++code) // Help
        EXPECT_EQ(dispatch_menu_code(code), MENU_TITLE_SCREEN) << code;
    for (int code : {5, 7, 15}) // Main "Main Menu" and items the menu does not have
        EXPECT_EQ(dispatch_menu_code(code), MENU_TITLE_SCREEN) << code;
    EXPECT_EQ(system_record->run_state, RUN_STATE_MENU);
}

TEST_F(MenuDispatch, OptCodesBecomeTheMainMenuItemOfTheirNumber) {
    for (int item = 0; item < 16; ++item)
        EXPECT_EQ(dispatch_menu_code(96 + item), item) << item;
    EXPECT_EQ(system_record->run_state, RUN_STATE_MENU) << "only the next pass runs the item";
}

TEST_F(MenuDispatch, HandlersLeaveTheMenuStateOrTheGmMode) {
    EXPECT_EQ(dispatch_menu_code(6), MENU_TITLE_SCREEN); // Main "Exit to System"
    EXPECT_EQ(system_record->run_state, RUN_STATE_EXIT);

    current_universe->gm_mode = 1;
    EXPECT_EQ(dispatch_menu_code(7 * 16 + 7), MENU_TITLE_SCREEN); // GM "Exit DU Radarevud"
    EXPECT_EQ(current_universe->gm_mode, 0);
}

TEST(CommandLine, TheFirstArgumentIsTheDataPrefixOfAnyLength) {
    const std::string saved = data_path();
    std::string program = "vellamore";
    std::string long_path(200, 'd');
    long_path = "/" + long_path;
    char* with_long[] = {program.data(), long_path.data()};
    take_command_line(2, with_long);
    EXPECT_EQ(data_path(), long_path + "\\");

    std::string slashed = "/opt/vellamore/data/";
    char* with_slash[] = {program.data(), slashed.data()};
    take_command_line(2, with_slash);
    EXPECT_EQ(data_path(), slashed);

    char* without[] = {program.data()};
    take_command_line(1, without);
    EXPECT_EQ(data_path(), "") << "the current directory";
    set_data_path(saved);
}

// The shut-down's save: the teams, the majors file and "system.35".
bool shut_down_file(const std::string& relative) {
    const std::filesystem::path path(relative);
    return relative == "system.35" || path.extension() == ".t35" || path.extension() == ".m35";
}

// The program started on a fresh installation, its teams changed and ready to leave for the
// system. The shut-down fails at each of its file steps in turn (in a child, so that its
// fatal error ends only the child): the program ends with "SYSTEM ERROR", every file is its
// old or its new self, and after the next start's recovery the three are all old or all new.
TEST(ShutDownSave, TeamsUniverseAndSystemAreSavedAllOrNothingWhateverStepFails) {
    using namespace vellamore::testing;
    namespace fs = std::filesystem;
    const fs::path root = make_walk_dir("vellamore-shutdown");
    ASSERT_FALSE(root.empty());
    std::ostringstream messages;
    ASSERT_TRUE(
        make_installation({(root / "work").string(), (root / "data").string(), 7}, messages))
        << messages.str();
    const fs::path previous = fs::current_path();
    fs::current_path(root / "work");
    host::select_backend(host::BackendKind::headless);
    std::string program = "vellamore";
    std::string data = (root / "data").string();
    char* argv[] = {program.data(), data.data()};
    start_up(2, argv);
    system_record->run_state = RUN_STATE_EXIT;
    current_universe->current_day = static_cast<std::uint16_t>(current_universe->current_day + 1);
    for (auto& team : team_cache)
        if (team) team->home_wins = static_cast<std::uint16_t>(team->home_wins + 1);
    teams_modified = 1;

    const fs::path work = root / "work";
    const fs::path err = root / "err.txt";
    const FileSnapshot before = snapshot_files(work, shut_down_file);
    const ChildSave whole = run_save_in_child([] { shut_down(); }, StepFault::None, 0, err);
    ASSERT_TRUE(whole.exited && whole.exit_code == 0) << whole.err;
    const FileSnapshot after = snapshot_files(work, shut_down_file);
    ASSERT_EQ(after.size(), before.size());
    ASSERT_NE(after, before);

    for (std::uint64_t n = 1; n <= whole.steps; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        restore_files(work, before, shut_down_file);
        const ChildSave run = run_save_in_child([] { shut_down(); }, StepFault::Fail, n, err);
        EXPECT_EQ(file_neither_old_nor_new(snapshot_files(work, shut_down_file), before, after), "");
        if (run.exit_code != 0) {
            EXPECT_EQ(run.exit_code, 8);
            EXPECT_NE(run.err.find("SYSTEM ERROR"), std::string::npos) << run.err;
        }
        recover_unfinished_saves();
        const FileSnapshot recovered = snapshot_files(work, shut_down_file);
        EXPECT_TRUE(recovered == before || recovered == after)
            << file_neither_old_nor_new(recovered, before, before);
        if (run.exit_code == 0) {
            EXPECT_TRUE(recovered == after);
        }
    }

    restore_files(work, before, shut_down_file);
    shut_down();
    fs::current_path(previous);
    fs::remove_all(root);
}

} // namespace
} // namespace vellamore
