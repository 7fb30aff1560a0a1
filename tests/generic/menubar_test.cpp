// The menu bar: the enable masks of both universe modes, the mask setters, and the bar tracked
// with the mouse and the keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/input.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

// One poll's worth of scripted input: a key (0 none) and the mouse.
struct Step {
    int key = 0;
    int x = 0;
    int y = 0;
    std::uint16_t buttons = 0;
};

// The test bodies fill this list and play_script uses it up through script_next, so a test that
// assigns a second script must also set script_next back to 0.
std::vector<Step> script;
std::size_t script_next = 0;
// Counts the polls made after the script has run out. A value below 200 after a run shows that the
// bar closed by itself and not through the fallback Esc.
int idle_polls = 0;

// Feeds one step per input poll; once the script is used up it presses Esc after a while so a
// bar that never closes ends the test instead of hanging it.
void play_script() {
    if (script_next < script.size()) {
        const Step step = script[script_next++];
        if (step.key != 0) host::push_key(step.key);
        // A step that gives only a key still moves the mouse to (0, 0) with the buttons up, so a
        // test that needs the pointer elsewhere must repeat its position in each step.
        set_mouse_position(step.x, step.y);
        // The host position is read back after set_mouse_position has moved the host pointer
        // along, so the event changes the buttons without adding motion of its own.
        host::push_mouse(host::mouse_x(), host::mouse_y(), step.buttons);
    } else if (++idle_polls == 200) {
        // The test is for equality with 200, so Esc is pushed once and later polls do not fill the
        // key queue with more.
        host::push_key(KEY_ESC);
    }
}

// The menu records and the current universe, leagues and system are globals, so each test gets
// them rebuilt here and pointed at objects the fixture owns.
class MenuBarTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Bit n of a mask enables item n. 0xff7f clears bit 7, which leaves the last item of the
        // Manager menu disabled, as DisabledItemsCannotBeChosen needs.
        menu_records[MENU_MANAGER].enable_mask = 0xff7f;
        for (int m : {MENU_MAIN, MENU_LEAGUE, MENU_SEASON, MENU_UTILITIES, MENU_HELP, MENU_OPT, MENU_GM_OPTIONS})
            menu_records[static_cast<std::size_t>(m)].enable_mask = 0xffff;
        stats_view_mode = 0;
        universe = UniverseRecord{};
        first = std::make_unique<LeagueRecord>();
        second = std::make_unique<LeagueRecord>();
        // Any day but 0xffff in the first entry makes the schedule count as not empty.
        first->schedule[0].day = 10;
        second->schedule[0].day = 10;
        // 255 means that no champion has been decided yet; a team number here ends the season for
        // the menus.
        first->postseason_teams[POSTSEASON_OVERALL_CHAMPION] = 255;
        current_universe = &universe;
        first_league = first.get();
        second_league = second.get();
        system = SystemRecord{};
        system_record = &system;
        script.clear();
        script_next = 0;
        idle_polls = 0;
        host::add_poll_hook(play_script);
        connect_menu_bar();
        mouse_buttons_last = 0;
    }
    void TearDown() override {
        // The hook is a free function on the host's list. Left there, it would go on feeding this
        // file's script to the polls of later tests.
        host::remove_poll_hook(play_script);
        // The globals are cleared before the fixture's members are destroyed, so none of them is
        // left pointing at a dead record.
        current_universe = nullptr;
        first_league = nullptr;
        second_league = nullptr;
        system_record = nullptr;
        input_hooks = InputHooks{};
        ToolkitTest::TearDown();
    }
    // The mouse at (x, y) with the buttons, taken up at once.
    static void mouse_at(int x, int y, std::uint16_t buttons) {
        set_mouse_position(x, y);
        host::push_mouse(host::mouse_x(), host::mouse_y(), buttons);
        host::pump_events();
    }
    // The centre of a title and of an item of an open pull-down.
    static int title_x(int menu) {
        const MenuRecord& r = menu_records[static_cast<std::size_t>(menu)];
        return static_cast<int>(r.title_x + r.title_width / 2);
    }
    static int item_x(int menu) { return static_cast<int>(menu_records[static_cast<std::size_t>(menu)].pull_down_x) + 50; }
    // Items are 24 pixels high from row 27 down, and 12 more reaches the middle: item 2 gives 27 +
    // 48 + 12 = 87.
    static int item_y(int item) { return 27 + 24 * item + 12; }

    UniverseRecord universe{};
    std::unique_ptr<LeagueRecord> first, second;
    SystemRecord system{};
};

TEST_F(MenuBarTest, PlayLeagueGamesFollowsTheScheduleAndTheChampion) {
    struct Case {
        int schedule_mode;
        bool first_empty, second_empty;
        bool champion;
        bool play_enabled;
    };
    // In mode 0 one league with a schedule is enough to play. In mode 4 empty schedules do not
    // matter, and the champion decides. The mode 1 case stays off although both schedules have
    // days.
    const Case cases[] = {
        {0, false, false, false, true}, {0, true, true, false, false}, {0, true, false, false, true},
        {4, true, true, false, true},   {4, true, true, true, false},  {1, false, false, true, false},
    };
    for (const Case& c : cases) {
        universe.schedule_mode = static_cast<std::uint8_t>(c.schedule_mode);
        first->schedule[0].day = c.first_empty ? 0xffff : 10;
        second->schedule[0].day = c.second_empty ? 0xffff : 10;
        first->postseason_teams[POSTSEASON_OVERALL_CHAMPION] = c.champion ? 3 : 255;
        // Both masks start at 0, so every bit found set afterwards was turned on by
        // set_league_menus and is not left over from SetUp.
        menu_records[MENU_SEASON].enable_mask = 0;
        menu_records[MENU_MAIN].enable_mask = 0;
        set_league_menus();
        EXPECT_EQ(menu_item_enabled(MENU_SEASON, 0), c.play_enabled) << c.schedule_mode << c.first_empty << c.second_empty << c.champion;
        // Bit 0 is the play item checked just above. ORing it in removes it from the comparison,
        // which then demands that all the other items are on in every case.
        EXPECT_EQ(menu_records[MENU_SEASON].enable_mask | 1u, 0xffffu);
        EXPECT_EQ(menu_records[MENU_MAIN].enable_mask, 0xffffu);
    }
}

TEST_F(MenuBarTest, GeneralManagerModeMasks) {
    universe.gm_mode = 1;
    // Zero games per team stands for no running season: item 0 of the Season menu is off and item
    // 1 is on.
    universe.games_per_team = 0;
    set_gm_challenge_menus();
    EXPECT_FALSE(menu_item_enabled(MENU_MAIN, 2));
    EXPECT_FALSE(menu_item_enabled(MENU_MAIN, 3));
    EXPECT_TRUE(menu_item_enabled(MENU_MAIN, 4));
    EXPECT_FALSE(menu_item_enabled(MENU_UTILITIES, 0));
    EXPECT_FALSE(menu_item_enabled(MENU_UTILITIES, 4));
    EXPECT_FALSE(menu_item_enabled(MENU_SEASON, 0)); // no games per team
    EXPECT_TRUE(menu_item_enabled(MENU_SEASON, 1));  // no season runs
    // No human-managed team: scouting and call-ups are off.
    EXPECT_FALSE(menu_item_enabled(MENU_GM_OPTIONS, 1));
    EXPECT_FALSE(menu_item_enabled(MENU_GM_OPTIONS, 2));
    EXPECT_TRUE(menu_item_enabled(MENU_GM_OPTIONS, 3));

    universe.games_per_team = 162;
    // The masks are worked out when this is called and do not follow the universe record, so it
    // has to run again after each change.
    set_gm_challenge_menus();
    EXPECT_TRUE(menu_item_enabled(MENU_SEASON, 0));
    EXPECT_FALSE(menu_item_enabled(MENU_SEASON, 1)); // a season runs
    // A champion ends the season even though games_per_team is still 162, so the two Season items
    // swap back.
    first->postseason_teams[POSTSEASON_OVERALL_CHAMPION] = 1;
    set_gm_challenge_menus();
    EXPECT_FALSE(menu_item_enabled(MENU_SEASON, 0));
    EXPECT_TRUE(menu_item_enabled(MENU_SEASON, 1));
}

TEST_F(MenuBarTest, MaskSetters) {
    set_manager_menu_mask(0xfff0);
    // The new mask is ANDed with the old one: 0xff7f & 0xfff0 = 0xff70, so item 7 stays off.
    EXPECT_EQ(menu_records[MENU_MANAGER].enable_mask, 0xff70u);
    // 0xffff is not ANDed here: it turns everything on, including item 7, which was off from the
    // start. Compare mask_utilities_menu below, where the same value changes nothing.
    set_manager_menu_mask(0xffff);
    EXPECT_EQ(menu_records[MENU_MANAGER].enable_mask, 0xffffu);
    mask_utilities_menu(0xfffe);
    mask_utilities_menu(0xffff); // only ANDs
    EXPECT_FALSE(menu_item_enabled(MENU_UTILITIES, 0));
    set_gm_menu_mask(0xfffd);
    EXPECT_FALSE(menu_item_enabled(MENU_GM_OPTIONS, 1));
    // The mask was 0xfffd after the call above; passing 2 brings item 1 back.
    set_gm_menu_mask(2);
    EXPECT_EQ(menu_records[MENU_GM_OPTIONS].enable_mask, 0xffffu);
    set_help_menu_mask(0xfffe);
    EXPECT_EQ(pass_menu_mask(0), 0);
}

TEST_F(MenuBarTest, OptionsMaskAllOnStillDisablesTheCurrentView) {
    stats_view_mode = 1;
    menu_records[MENU_OPT].enable_mask = 0;
    set_options_menu_mask(-1);
    // View mode 1 belongs to item 2, whose bit is 4, so all on comes out as 0xfffb.
    EXPECT_EQ(menu_records[MENU_OPT].enable_mask, 0xffffu & ~4u);
    // The popups' masks leave only "Music On/Off...F7".
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
    // The five masks add up: they clear bit 0, bits 1 to 3, bit 4, bit 5 and bit 7 in turn, and
    // bit 6 (0x40) is what remains of the low byte.
    EXPECT_EQ(menu_records[MENU_OPT].enable_mask & 0xff, 0x40u);
    EXPECT_FALSE(player_info_enabled());
    mark_stats_view_items(); // no view item on: nothing is turned back on
    EXPECT_EQ(menu_records[MENU_OPT].enable_mask & 0xff, 0x40u);

    // The view mode is still 1, so the reset turns the other two view items on and keeps item 2
    // off.
    reset_options_menu(1);
    EXPECT_TRUE(player_info_enabled());
    EXPECT_FALSE(menu_item_enabled(MENU_OPT, 5));
    EXPECT_FALSE(menu_item_enabled(MENU_OPT, 2));
    EXPECT_TRUE(menu_item_enabled(MENU_OPT, 1));
    EXPECT_TRUE(menu_item_enabled(MENU_OPT, 3));
}

TEST_F(MenuBarTest, OptItemsBecomeKeys) {
    reset_options_menu(0);
    // Item n stands for function key n + 1, so item 2 returns F3. The view mode is changed here as
    // well, without waiting for the key to be polled.
    EXPECT_EQ(opt_menu_command(menu_code(MENU_OPT, 2)), KEY_F3);
    EXPECT_EQ(stats_view_mode, 1);
    EXPECT_FALSE(menu_item_enabled(MENU_OPT, 2));
    EXPECT_TRUE(menu_item_enabled(MENU_OPT, 1));
    EXPECT_TRUE(menu_item_enabled(MENU_OPT, 3));
    EXPECT_EQ(opt_menu_command(menu_code(MENU_OPT, 4)), KEY_F5);
    EXPECT_EQ(opt_menu_command(menu_code(MENU_OPT, 5)), KEY_F6);
    EXPECT_EQ(opt_menu_command(menu_code(MENU_OPT, 7)), KEY_F8);
    system.music_on = 1;
    // The music item is carried out on the spot and returns RESULT_STAY, so the caller gets no F7
    // that would flip the switch a second time.
    EXPECT_EQ(opt_menu_command(menu_code(MENU_OPT, 6)), RESULT_STAY);
    EXPECT_EQ(system.music_on, 0);
}

TEST_F(MenuBarTest, HooksAreConnected) {
    EXPECT_NE(screen_hooks.reset_options_menu, nullptr);
    EXPECT_NE(screen_hooks.set_manager_menu_mask, nullptr);
    EXPECT_NE(screen_hooks.reset_scrollers, nullptr);
    EXPECT_NE(input_hooks.player_info_enabled, nullptr);
    EXPECT_NE(input_hooks.mark_stats_view_items, nullptr);
    EXPECT_NE(bar_piece_hooks.draw_raised_bar, nullptr);
}

TEST_F(MenuBarTest, TitleUnderTheMouse) {
    mouse_at(title_x(MENU_SEASON), 10, 0);
    EXPECT_EQ(menu_title_at_mouse(), 3);
    mouse_at(title_x(MENU_LEAGUE), 10, 0);
    EXPECT_EQ(menu_title_at_mouse(), 2);
    universe.gm_mode = 1;
    // The mouse has not moved since the last check. Only the mode changed, and the place of the
    // League title now belongs to the General Manager title.
    EXPECT_EQ(menu_title_at_mouse(), 8);
    mouse_at(title_x(MENU_LEAGUE), 25, 0);
    EXPECT_EQ(menu_title_at_mouse(), 0);
    mouse_at(0, 10, 0); // the tab's own left edge is not inside it
    EXPECT_EQ(menu_title_at_mouse(), 0);
}

TEST_F(MenuBarTest, PressDragAndReleaseChoosesAnItem) {
    // The button must already be down on the title when run_menu_bar(1) starts, since that call
    // opens the menu found under the mouse.
    mouse_at(title_x(MENU_SEASON), 10, host::MOUSE_LEFT);
    script = {{0, title_x(MENU_SEASON), 10, host::MOUSE_LEFT},
              {0, item_x(MENU_SEASON), item_y(2), host::MOUSE_LEFT},
              {0, item_x(MENU_SEASON), item_y(2), 0}};
    EXPECT_EQ(run_menu_bar(1), menu_code(MENU_SEASON, 2));
}

TEST_F(MenuBarTest, DraggingAlongTheBarSwitchesMenus) {
    mouse_at(title_x(MENU_SEASON), 10, host::MOUSE_LEFT);
    // The button stays down from the Season title to the Utilities title, so the pull-down changes
    // without a new press. Item 9 is then at row 27 + 216 + 12 = 255.
    script = {{0, title_x(MENU_UTILITIES), 10, host::MOUSE_LEFT},
              {0, item_x(MENU_UTILITIES), item_y(9), host::MOUSE_LEFT},
              {0, item_x(MENU_UTILITIES), item_y(9), host::MOUSE_LEFT},
              {0, item_x(MENU_UTILITIES), item_y(9), 0}};
    EXPECT_EQ(run_menu_bar(1), menu_code(MENU_UTILITIES, 9));
}

TEST_F(MenuBarTest, TwoClicksChooseAnItem) {
    // Released on its own title the pull-down stays open; a second click chooses.
    mouse_at(title_x(MENU_MANAGER), 10, host::MOUSE_LEFT);
    script = {{0, title_x(MENU_MANAGER), 10, 0},
              {0, title_x(MENU_MANAGER), 10, 0},
              {0, item_x(MENU_MANAGER), item_y(3), 0},
              {0, item_x(MENU_MANAGER), item_y(3), host::MOUSE_LEFT},
              {0, item_x(MENU_MANAGER), item_y(3), host::MOUSE_LEFT},
              {0, item_x(MENU_MANAGER), item_y(3), 0}};
    EXPECT_EQ(run_menu_bar(1), menu_code(MENU_MANAGER, 3));
}

TEST_F(MenuBarTest, ReleasingAwayFromTheBarChoosesNothing) {
    mouse_at(title_x(MENU_MAIN), 10, host::MOUSE_LEFT);
    script = {{0, 320, 300, host::MOUSE_LEFT}, {0, 320, 300, 0}, {0, 320, 300, 0}};
    EXPECT_EQ(run_menu_bar(1), RESULT_STAY);
    // Shows that the release closed the bar; the fallback Esc would have given the same
    // RESULT_STAY.
    EXPECT_LT(idle_polls, 200);
    mouse_at(320, 300, 0);
    EXPECT_EQ(run_menu_bar(1), RESULT_STAY); // no title under the mouse
}

TEST_F(MenuBarTest, DisabledItemsCannotBeChosen) {
    mouse_at(320, 300, 0);
    // Main, right to Manager, up wraps to its disabled last item: Enter does nothing.
    script = {{KEY_RIGHT}, {KEY_RIGHT}, {KEY_RIGHT}, {KEY_UP}, {KEY_ENTER}, {KEY_UP}, {KEY_ENTER}};
    // The highlight can rest on a disabled item, here item 7. The first Enter is ignored there
    // with the bar still open, and the second Up moves to item 6, which the last Enter chooses.
    EXPECT_EQ(run_menu_bar(0), menu_code(MENU_MANAGER, 6));

    // A disabled item released on after a drag leaves the pull-down open.
    mouse_at(title_x(MENU_MANAGER), 10, host::MOUSE_LEFT);
    script = {{0, item_x(MENU_MANAGER), item_y(7), host::MOUSE_LEFT},
              {0, item_x(MENU_MANAGER), item_y(7), host::MOUSE_LEFT},
              {0, item_x(MENU_MANAGER), item_y(7), 0},
              {0, item_x(MENU_MANAGER), item_y(7), 0},
              {KEY_UP, item_x(MENU_MANAGER), item_y(7), 0},
              {KEY_ENTER, item_x(MENU_MANAGER), item_y(7), 0}};
    // The first script left the index at 7. Without this line the six new steps would be skipped
    // and the bar would wait for the fallback Esc.
    script_next = 0;
    EXPECT_EQ(run_menu_bar(1), menu_code(MENU_MANAGER, 6));
}

TEST_F(MenuBarTest, ArrowKeysWrapAroundTheBar) {
    struct Case {
        bool gm;
        std::vector<int> keys;
        int result;
    };
    // Left from Main wraps to the options menu, and Up from Main's first item wraps to item 6, its
    // last. Page Down goes to the last item, so one more Down returns to item 0. In General
    // Manager mode, Right from Main reaches the General Manager menu in place of League.
    const Case cases[] = {
        {false, {KEY_ENTER}, menu_code(MENU_MAIN, 0)},
        {false, {KEY_LEFT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}, KEY_F5},
        {false, {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_ENTER}, menu_code(MENU_MAIN, 6)},
        {false, {KEY_DOWN, KEY_PAGE_DOWN, KEY_DOWN, KEY_ENTER}, menu_code(MENU_MAIN, 0)},
        {false, {KEY_RIGHT, KEY_ENTER}, menu_code(MENU_LEAGUE, 0)},
        {true, {KEY_RIGHT, KEY_ENTER}, menu_code(MENU_GM_OPTIONS, 0)},
        {true, {KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_ENTER}, menu_code(MENU_SEASON, 1)},
        {true, {KEY_RIGHT, KEY_RIGHT, KEY_LEFT, KEY_PAGE_DOWN, KEY_ENTER}, menu_code(MENU_GM_OPTIONS, 7)},
        // Help has one item: up and down keep it.
        {false, {KEY_LEFT, KEY_LEFT, KEY_UP, KEY_DOWN, KEY_ENTER}, KEY_F10},
        {false, {KEY_DOWN, KEY_ESC}, RESULT_STAY},
    };
    mouse_at(320, 300, 0);
    for (const Case& c : cases) {
        universe.gm_mode = c.gm ? 1 : 0;
        universe.games_per_team = 0;
        script.clear();
        // Every step keeps the mouse at (320, 300), away from the titles, so the keys alone steer
        // the bar.
        for (int key : c.keys) script.push_back({key, 320, 300, 0});
        script_next = 0;
        // Each case needs its own count to 200; otherwise the fallback Esc could come early or,
        // once passed, never again.
        idle_polls = 0;
        EXPECT_EQ(run_menu_bar(0), c.result) << c.keys.size() << " keys, gm " << c.gm;
    }
}

TEST_F(MenuBarTest, ChosenViewIsDisabledNextTime) {
    reset_options_menu(0);
    mouse_at(320, 300, 0);
    // Left wraps from Main to the options menu with item 0 highlighted, and two Downs reach item
    // 2.
    script = {{KEY_LEFT}, {KEY_DOWN}, {KEY_DOWN}, {KEY_ENTER}};
    EXPECT_EQ(run_menu_bar(0), KEY_F3);
    // The choice went through the same change of view as a direct opt_menu_command, so the chosen
    // view's item is now off.
    EXPECT_FALSE(menu_item_enabled(MENU_OPT, 2));
    EXPECT_TRUE(menu_item_enabled(MENU_OPT, 1));
    EXPECT_TRUE(menu_item_enabled(MENU_OPT, 3));
}

TEST_F(MenuBarTest, BarDrawing) {
    draw_menu_bar();
    draw_status_bar();
    // Rows 25 and 26 are the bar's dark bottom edge; the pull-down items begin right below, at row
    // 27.
    EXPECT_EQ(work_pixel(300, 25), 0);
    EXPECT_EQ(work_pixel(300, 26), 0);
    EXPECT_EQ(work_pixel(320, 451 + 10), 92); // the status bar's face
    EXPECT_EQ(work_pixel(320, 451 + 27), 95); // its dark band
    draw_pressed_bar(100, 200, 80);
    // Column 140 is the middle of a piece 80 wide from column 100, clear of its ends. Row 201 is
    // in the dark upper edge and row 205 in the pressed face.
    EXPECT_EQ(work_pixel(140, 201), 0);
    EXPECT_EQ(work_pixel(140, 205), 90);
}

} // namespace
} // namespace vellamore::testing
