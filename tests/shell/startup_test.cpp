// The main-menu loop's dispatch of menu codes and the data prefix from the command line.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/stload.h"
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

} // namespace
} // namespace vellamore
