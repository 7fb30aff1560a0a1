// GM Set Up on the kit's teams: a computer team dragged onto the human list takes the first
// empty entry from the row it was dropped on once its manager is named; leaving the name
// popup changes nothing; a human team dragged off its row goes back to the computer, and
// with the last one gone Scouting Emphasis cannot be chosen.
#include "shell/gmname.h"
#include "shell/gmsetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "generic/menus.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "shell_screen_fixture.h"

namespace vellamore::testing {
namespace {

constexpr int HUMAN_X = 60, COMPUTER_X = 480;
int row_y(int row) { return 126 + 14 * row; }

class GmSetUp : public ShellTeamsTest {
  protected:
    void SetUp() override {
        ShellTeamsTest::SetUp();
        register_gm_setup_screen();
        saved_popup_ = gm_name_popup;
        teams_modified = 0;
    }
    void TearDown() override {
        gm_name_popup = saved_popup_;
        ShellTeamsTest::TearDown();
    }

    // The first `count` cached teams become human-managed; their slots.
    static std::vector<std::uint8_t> make_human_teams(int count) {
        std::vector<std::uint8_t> slots;
        for (int slot = 0; slot < TEAM_CACHE_SLOTS && static_cast<int>(slots.size()) < count; ++slot) {
            TeamRecord* team = cached_team(slot);
            if (team == nullptr) continue;
            team->human_managed = 1;
            slots.push_back(static_cast<std::uint8_t>(slot));
        }
        return slots;
    }
    // A general-manager record with a history, so that a reset shows.
    static void give_history(TeamRecord& team, const char* manager) {
        set_field_text(team.gm.name, manager);
        team.gm.seasons_completed = 4;
        team.gm.best_wins = 99;
        team.gm.worst_losses = 90;
        team.gm.wins = 300;
        team.gm.finals_won = 1;
        team.gm.rating = 12;
    }
    static void expect_reset(const TeamRecord& team) {
        EXPECT_EQ(team.gm.seasons_completed, 0);
        EXPECT_EQ(team.gm.best_wins, 255);
        EXPECT_EQ(team.gm.worst_losses, 255);
        EXPECT_EQ(team.gm.wins, 0);
        EXPECT_EQ(team.gm.finals_won, 0);
        EXPECT_EQ(team.gm.rating, 0);
    }
    // Runs the screen; unless the script ends it, it is left through Main, its first item.
    static int run(Script script, bool leave = true) {
        if (leave) script.key(KEY_ESC).key(KEY_ENTER);
        play(std::move(script));
        const int result = run_screen(SCREEN_GM_SETUP);
        EXPECT_TRUE(script_finished());
        return result;
    }
    static std::vector<std::uint8_t> entries(const std::array<std::uint8_t, TEAM_CACHE_SLOTS>& list) {
        std::vector<std::uint8_t> slots;
        for (std::uint8_t slot : list)
            if (slot != NO_CACHE_SLOT) slots.push_back(slot);
        return slots;
    }

    int (*saved_popup_)(TeamRecord&) = nullptr;
};

int name_the_manager(TeamRecord& team) {
    set_field_text(team.gm.name, "NEW GM");
    return RESULT_STAY;
}

TEST_F(GmSetUp, AComputerTeamDroppedOnAnOccupiedHumanRowTakesTheNextEmptyEntry) {
    const std::vector<std::uint8_t> humans = make_human_teams(2);
    list_computer_teams();
    const std::uint8_t moved = computer_list[0];
    give_history(*cached_team(moved), "OLD GM");
    gm_name_popup = name_the_manager;

    Script script;
    drag(script, COMPUTER_X, row_y(0), HUMAN_X, row_y(0));
    EXPECT_EQ(run(script), menu_code(MENU_MAIN, 0));

    EXPECT_EQ(entries(human_list), (std::vector<std::uint8_t>{humans[0], humans[1], moved}));
    EXPECT_EQ(human_list_count, 3);
    const std::vector<std::uint8_t> computers = entries(computer_list);
    EXPECT_EQ(computers.size(), computer_list_count);
    EXPECT_EQ(std::count(computers.begin(), computers.end(), moved), 0);
    EXPECT_EQ(computer_list[computer_list_count], NO_CACHE_SLOT) << "packed at the front";
    const TeamRecord& team = *cached_team(moved);
    EXPECT_EQ(team.human_managed, 1);
    EXPECT_EQ(field_text(team.gm.name), "NEW GM");
    expect_reset(team);
    EXPECT_EQ(teams_modified, 1);
}

TEST_F(GmSetUp, TheComputerListScrollsOnItsOwnAndADragTakesTheTeamOfTheRowShown) {
    list_computer_teams();
    ASSERT_GT(computer_list_count, 16) << "the kit has more computer teams than rows";
    const std::uint8_t second = computer_list[1];
    gm_name_popup = name_the_manager;
    Script script;
    script.click(586, 328); // the computer bar's down arrow: one line
    drag(script, COMPUTER_X, row_y(0), HUMAN_X, row_y(0));
    EXPECT_EQ(run(script), menu_code(MENU_MAIN, 0));
    EXPECT_EQ(entries(human_list), std::vector<std::uint8_t>{second});
    EXPECT_EQ(cached_team(second)->human_managed, 1);
}

TEST_F(GmSetUp, LeavingTheNamePopupChangesNoTeam) {
    const std::vector<std::uint8_t> humans = make_human_teams(1);
    list_computer_teams();
    const std::uint8_t asked = computer_list[0];
    std::vector<char> before(sizeof(TeamRecord));
    std::memcpy(before.data(), cached_team(asked), sizeof(TeamRecord));
    struct Case {
        const char* what;
        int (*popup)(TeamRecord&);
        int result; // of the screen
    };
    const Case cases[] = {
        // The menu code ends the set-up too.
        {"through the menu bar", [](TeamRecord&) { return menu_code(MENU_LEAGUE, 0); },
         menu_code(MENU_LEAGUE, 0)},
        // The program's own popup, left through Main, its first item.
        {"the popup left through the menu bar", ask_gm_name, menu_code(MENU_MAIN, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm_name_popup = c.popup;
        Script script;
        drag(script, COMPUTER_X, row_y(0), HUMAN_X, row_y(3));
        EXPECT_EQ(run(script, c.popup == ask_gm_name), c.result);
        EXPECT_EQ(std::memcmp(before.data(), cached_team(asked), sizeof(TeamRecord)), 0);
        EXPECT_EQ(entries(human_list), humans);
        EXPECT_EQ(computer_list[0], asked);
    }
}

TEST_F(GmSetUp, GivingBackTheLastHumanTeamDisablesScoutingEmphasis) {
    const std::uint8_t slot = make_human_teams(1)[0];
    give_history(*cached_team(slot), "PAT");
    set_gm_menu_mask(2);
    bool human_after_click = false;

    Script script;
    drag(script, HUMAN_X, row_y(0), HUMAN_X + 100, row_y(0)); // let go on its own row
    script.then([&] { human_after_click = cached_team(slot)->human_managed == 1; });
    drag(script, HUMAN_X, row_y(0), COMPUTER_X, row_y(5));
    EXPECT_EQ(run(script), menu_code(MENU_MAIN, 0));

    EXPECT_TRUE(human_after_click) << "a click is no drag";
    const TeamRecord& team = *cached_team(slot);
    EXPECT_EQ(team.human_managed, 0);
    EXPECT_EQ(field_text(team.gm.name), field_text(team.name));
    expect_reset(team);
    EXPECT_EQ(human_list_count, 0);
    EXPECT_EQ(computer_list[computer_list_count - 1], slot) << "at the end of the computer list";
    EXPECT_FALSE(menu_item_enabled(MENU_GM_OPTIONS, 1)) << "Scouting Emphasis";
    EXPECT_EQ(teams_modified, 1);
}

} // namespace
} // namespace vellamore::testing
