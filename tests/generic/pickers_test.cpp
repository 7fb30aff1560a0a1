// The team pickers: how the cached teams are filed into the slots of both layouts, the
// multi-team selection, and a pick through the running screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "generic/input.h"
#include "generic/pickers.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/input.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

std::vector<std::function<void()>> steps;
std::size_t next_step = 0;
int end_of_script_menu(int) { return 0x7777; }
// One input step a pump; once used up, a menu code no test expects ends the screen.
void run_next_step() {
    if (next_step < steps.size()) {
        steps[next_step++]();
    } else if (++next_step > steps.size() + 50) {
        popup_menu_hooks.run_menu_bar = end_of_script_menu;
        host::push_key(KEY_ESC);
    }
}

class PickersTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        universe_ = UniverseRecord{};
        leagues_[0] = LeagueRecord{};
        leagues_[1] = LeagueRecord{};
        previous_universe_ = current_universe;
        previous_leagues_[0] = first_league;
        previous_leagues_[1] = second_league;
        current_universe = &universe_;
        first_league = &leagues_[0];
        second_league = &leagues_[1];
        for (auto& slot : team_cache) slot.reset();
        steps.clear();
        next_step = 0;
        popup_menu_hooks = PopupMenuHooks{};
        host::add_poll_hook(run_next_step);
    }
    void TearDown() override {
        host::remove_poll_hook(run_next_step);
        popup_menu_hooks = PopupMenuHooks{};
        for (auto& slot : team_cache) slot.reset();
        current_universe = previous_universe_;
        first_league = previous_leagues_[0];
        second_league = previous_leagues_[1];
        ToolkitTest::TearDown();
    }
    // A cached team of a league at a league index.
    void add_team(int league, int index, std::uint8_t division, std::uint8_t human = 0) {
        auto team = std::make_unique<TeamRecord>();
        set_field_text(team->name, "Team");
        team->division = division;
        team->human_managed = human;
        team->league = static_cast<std::uint8_t>(league);
        team->team_code = static_cast<std::uint8_t>(index + (league == 1 ? 0x20 : 0));
        team_cache[league * 30 + index] = std::move(team);
        set_field_text(leagues_[league].team_names[index], "Team");
    }

    UniverseRecord universe_{};
    std::array<LeagueRecord, 2> leagues_{};
    UniverseRecord* previous_universe_ = nullptr;
    std::array<LeagueRecord*, 2> previous_leagues_{};
};

TEST_F(PickersTest, TeamsAreFiledByDivisionInCacheOrder) {
    add_team(0, 0, 0);
    add_team(0, 1, 1);
    add_team(0, 2, 2);
    add_team(0, 3, 1);
    add_team(1, 5, 2);
    build_picker_lists();
    // Division 1 first, then 2, then 0.
    EXPECT_EQ(wide_picker_list.index[0], 1);
    EXPECT_EQ(wide_picker_list.index[1], 3);
    EXPECT_EQ(wide_picker_list.index[8], 2);
    EXPECT_EQ(wide_picker_list.index[16], 0);
    EXPECT_EQ(wide_picker_list.index[24 + 8], 5);
    EXPECT_EQ(slot_team_code(wide_picker_list, WIDE_LEAGUE_SLOTS, 24 + 8), 0x25);
    EXPECT_EQ(slot_team_code(wide_picker_list, WIDE_LEAGUE_SLOTS, 2), EMPTY_PICK);
    // The 10-slot layout keeps cache order.
    EXPECT_EQ(narrow_picker_list.index[0], 0);
    EXPECT_EQ(narrow_picker_list.index[3], 3);
    EXPECT_EQ(narrow_picker_list.index[10], 5);
}

TEST_F(PickersTest, ADivisionTakesEightTeamsAndABadDivisionNone) {
    for (int index = 0; index < 9; ++index) add_team(0, index, 1);
    add_team(0, 9, 7);
    build_picker_lists();
    for (int slot = 0; slot < DIVISION_SLOTS; ++slot) EXPECT_EQ(wide_picker_list.index[slot], slot);
    EXPECT_EQ(wide_picker_list.index[8], EMPTY_PICK) << "the ninth team does not spill over";
    for (int slot = 9; slot < 24; ++slot) EXPECT_EQ(wide_picker_list.index[slot], EMPTY_PICK);
}

TEST_F(PickersTest, HumanTeamsAreMarkedOnlyInGeneralManagerMode) {
    add_team(0, 0, 1, 1);
    add_team(1, 0, 1, 1);
    add_team(1, 1, 1, 0);
    for (std::uint8_t mode : {0, 1}) {
        universe_.gm_mode = mode;
        build_picker_lists();
        EXPECT_EQ(wide_picker_list.mark[0], mode);
        EXPECT_EQ(wide_picker_list.mark[24], mode);
        EXPECT_EQ(wide_picker_list.mark[25], 0);
        EXPECT_EQ(narrow_picker_list.mark[10], mode);
    }
}

TEST_F(PickersTest, PickingATeamAgainRemovesItAndKeepsTheOrder) {
    clear_team_selection(4);
    EXPECT_TRUE(toggle_team_selection(1));
    EXPECT_TRUE(toggle_team_selection(2));
    EXPECT_TRUE(toggle_team_selection(3));
    EXPECT_FALSE(toggle_team_selection(1));
    EXPECT_EQ(team_selection.count, 2);
    EXPECT_EQ(team_selection.codes[0], 2);
    EXPECT_EQ(team_selection.codes[1], 3);
    EXPECT_EQ(team_selection.codes[2], EMPTY_PICK);
}

TEST_F(PickersTest, SingleDivisionUniversesPickFromTenSlots) {
    // Divisions 1 and 2 empty: screen 81; its first field of the second league is 10 at
    // (326, 118), the first league's first field at (180, 118).
    add_team(0, 0, 0);
    add_team(1, 0, 0);
    show_demo();
    std::array<std::uint8_t, PICK_LIST_SIZE> out{};
    out.fill(0);
    steps = {[] { host::push_mouse(200, 125, host::MOUSE_LEFT); },
             [] { host::push_mouse(200, 125, 0); },
             [] { host::push_mouse(350, 125, host::MOUSE_LEFT); },
             [] { host::push_mouse(350, 125, 0); }};
    EXPECT_EQ(choose_teams(2, out.data(), "CHOOSE VISITING TEAM, THEN HOME TEAM."), RESULT_ACCEPT);
    EXPECT_EQ(current_screen_number, SCREEN_CHOOSE_TEAMS_10);
    EXPECT_EQ(out[0], 0x00);
    EXPECT_EQ(out[1], 0x20);
    EXPECT_EQ(out[2], EMPTY_PICK);

    // A wanted count of one ends at the first click.
    steps = {[] { host::push_mouse(350, 125, host::MOUSE_LEFT); },
             [] { host::push_mouse(350, 125, 0); }};
    next_step = 0;
    EXPECT_EQ(choose_teams(1, out.data(), "CHOOSE A TEAM"), RESULT_ACCEPT);
    EXPECT_EQ(out[0], 0x20);
    EXPECT_EQ(out[1], EMPTY_PICK);
}

TEST_F(PickersTest, TheLayoutIsThePickersOwnWhileTheCallersNumberIsStillCurrent) {
    // The runner makes the picker's number current only after the set-up has drawn the fields,
    // so the texts must not follow the caller's number (the title screen's, here), which would
    // fill the three-division boxes by the ten-slot layout.
    add_team(0, 0, 1);
    set_field_text(leagues_[0].name, "First");
    register_picker_screens();
    current_screen_number = 74;
    reenter_screen(SCREEN_CHOOSE_TEAMS, 0);
    current_screen_number = 74;
    const ScreenDescriptor* screen = screen_descriptor(SCREEN_CHOOSE_TEAMS);
    ASSERT_NE(screen, nullptr);
    TextStyle style{};
    char text[FIELD_TEXT_BYTES] = {};
    screen->field_text(48, 0, style, text); // the first league's name
    EXPECT_STREQ(text, "FIRST");
    screen->field_text(20, 0, style, text); // an empty slot of the third division
    EXPECT_STREQ(text, "");
}

TEST_F(PickersTest, LeavingThroughTheMenuLeavesTheCallersList) {
    add_team(0, 0, 0);
    show_demo();
    std::array<std::uint8_t, PICK_LIST_SIZE> out{};
    out.fill(7);
    popup_menu_hooks.run_menu_bar = [](int) { return 0x0102; };
    steps = {[] { host::push_key(KEY_ESC); }};
    EXPECT_EQ(choose_teams(2, out.data(), "CHOOSE A TEAM"), 0x0102);
    EXPECT_EQ(out[0], 7);
}

} // namespace
} // namespace vellamore::testing
