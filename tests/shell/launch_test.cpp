// The game launchers on the data kit's universe with the headless screens: the exhibition
// picker, a league game left during its set-up or handed off, a hand-off whose file cannot be
// written, and the All-Star game's home team. The set-up screens are stand-ins that answer
// scripted results.
#include "shell/launch.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "../season/kit_universe_fixture.h"
#include "engine/initgame.h"
#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/msgbox.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/input.h"
#include "season/allstar.h"
#include "season/seasonui.h"
#include "shell/menus.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

constexpr int SOME_MENU_CODE = 0x0102;

// Scripted answers of the stand-in screens, by screen number; a screen that has used up its
// answers goes to the main menu. Each visit is counted, and watch runs on every visit.
std::map<int, std::deque<int>> screen_answers;
std::map<int, int> screen_visits;
std::function<void(int screen)> on_screen_visit;

int stand_in_run(int) {
    const int number = current_screen_number;
    ++screen_visits[number];
    if (on_screen_visit) on_screen_visit(number);
    std::deque<int>& answers = screen_answers[number];
    if (answers.empty()) return MENU_MAIN_MENU;
    const int result = answers.front();
    answers.pop_front();
    return result;
}
const ScreenDescriptor stand_in_screen{nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, stand_in_run, 0, 0};

// Input for the real picker: one step a poll.
std::vector<std::function<void()>> input_steps;
std::size_t next_input_step = 0;
void run_input_step() {
    if (next_input_step < input_steps.size()) input_steps[next_input_step++]();
}

class LaunchTest : public KitUniverseTest {
  protected:
    void SetUp() override {
        KitUniverseTest::SetUp();
        host::select_backend(host::BackendKind::headless);
        host::reset_input();
        allocate_screens();
        clear_font_tables();
        load_fonts();
        load_sprite_sets();
        cursor_startup();
        clear_screen_table();
        screen_hooks = ScreenHooks{};
        screen_hooks.start_next_music_track = [] {};
        screen_hooks.stop_music = [] {};
        popup_menu_hooks = PopupMenuHooks{};
        forget_palette_group();
        last_message = ShownMessage{};
        screen_answers.clear();
        screen_visits.clear();
        on_screen_visit = nullptr;
        input_steps.clear();
        next_input_step = 0;
        host::add_poll_hook(run_input_step);
        current_team = &user_team_;
        current_team_loaded = 0;
    }
    void TearDown() override {
        host::remove_poll_hook(run_input_step);
        on_screen_visit = nullptr;
        popup_menu_hooks = PopupMenuHooks{};
        screen_hooks = ScreenHooks{};
        clear_screen_table();
        set_current_descriptor(nullptr);
        free_game_record();
        free_all_star_teams();
        free_stadium_configs();
        current_team = nullptr;
        current_team_loaded = 0;
        release_mouse();
        host::reset_input();
        free_sprite_sets();
        clear_font_tables();
        free_screens();
        KitUniverseTest::TearDown();
    }

    static void clear_screen_table() {
        for (int n = 0; n < SCREEN_COUNT; ++n) register_screen(n, nullptr);
    }
    // Stand-ins for the configuration, pre-game options and lineup exchange screens.
    static void stand_in_set_up_screens() {
        for (int n : {SCREEN_CONFIGURATION, SCREEN_GAME_OPTIONS, SCREEN_LINEUP_EXCHANGE})
            register_screen(n, &stand_in_screen);
    }
    static bool any_stadium_loaded() {
        for (const auto& config : stadium_configs)
            if (config) return true;
        return false;
    }
    static std::unique_ptr<GameRecord> handed_game() {
        auto game = std::make_unique<GameRecord>();
        if (!host::read_exact(HANDED_GAME_FILE, game.get(), GAME_RECORD_SIZE)) return nullptr;
        return game;
    }
    static std::uint8_t run_state() { return system_record->run_state; }

    // A user-managed game of the current day in the first league: team 1 at team 0.
    static ScheduleEntry& league_entry() {
        ScheduleEntry entry{};
        entry.day = current_universe->current_day;
        entry.flags = SCHEDULE_USER_MANAGED | SCHEDULE_NIGHT;
        entry.visitor = 1;
        entry.home = 0;
        first_league->schedule[0] = entry;
        return first_league->schedule[0];
    }

    TeamRecord user_team_{};
};

TEST_F(LaunchTest, CancellingTheExhibitionPickerReturnsAtOnce) {
    popup_menu_hooks.run_menu_bar = [](int) { return SOME_MENU_CODE; };
    input_steps = {[] { host::push_key(KEY_ESC); }};
    EXPECT_EQ(play_exhibition_game(), SOME_MENU_CODE);
    EXPECT_FALSE(any_stadium_loaded());
    EXPECT_EQ(game_record, nullptr);
    EXPECT_EQ(run_state(), RUN_STATE_MENU);
    EXPECT_FALSE(host::file_exists(HANDED_GAME_FILE));
}

TEST_F(LaunchTest, AnExhibitionStartedWithPlayBallIsHandedOff) {
    stand_in_set_up_screens();
    screen_answers = {{SCREEN_CONFIGURATION, {RESULT_ACCEPT}},
                      {SCREEN_GAME_OPTIONS, {RESULT_ACCEPT}},
                      {SCREEN_LINEUP_EXCHANGE, {RESULT_CANCEL}}};
    // The first team of the first league's top row, then the second league's: visitors, home.
    build_picker_lists();
    const std::uint8_t visitors = slot_team_code(wide_picker_list, WIDE_LEAGUE_SLOTS, 0);
    const std::uint8_t home =
        slot_team_code(wide_picker_list, WIDE_LEAGUE_SLOTS, WIDE_LEAGUE_SLOTS);
    ASSERT_NE(visitors, EMPTY_PICK);
    ASSERT_NE(home, EMPTY_PICK);
    input_steps = {[] { host::push_mouse(130, 123, host::MOUSE_LEFT); },
                   [] { host::push_mouse(130, 123, 0); },
                   [] { host::push_mouse(130, 277, host::MOUSE_LEFT); },
                   [] { host::push_mouse(130, 277, 0); }};

    EXPECT_EQ(play_exhibition_game(), MENU_TITLE_SCREEN);
    EXPECT_EQ(run_state(), RUN_STATE_PLAY_GAME);
    const auto game = handed_game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->visiting_code, visitors);
    EXPECT_EQ(game->home_code, home);
    EXPECT_EQ(game->kind, GAME_KIND_EXHIBITION);
    EXPECT_EQ(game->night_game, 0);
    EXPECT_EQ(validate_game_record(*game), 1);
    EXPECT_EQ(game_record, nullptr);
    EXPECT_FALSE(any_stadium_loaded());
}

TEST_F(LaunchTest, ALeagueGameLeftDuringItsSetUpStaysUnplayedWithItsStarters) {
    struct Case {
        const char* what;
        std::map<int, std::deque<int>> answers;
        bool registered;
        int expected;
    };
    const Case cases[] = {
        {"menu bar on the configuration screen", {{SCREEN_CONFIGURATION, {SOME_MENU_CODE}}}, true,
         SOME_MENU_CODE},
        {"menu bar on the options screen",
         {{SCREEN_CONFIGURATION, {RESULT_ACCEPT}}, {SCREEN_GAME_OPTIONS, {SOME_MENU_CODE}}}, true,
         SOME_MENU_CODE},
        {"menu bar on the lineup exchange",
         {{SCREEN_CONFIGURATION, {RESULT_ACCEPT}},
          {SCREEN_GAME_OPTIONS, {RESULT_ACCEPT}},
          {SCREEN_LINEUP_EXCHANGE, {SOME_MENU_CODE}}},
         true, SOME_MENU_CODE},
        // The runner refuses an unregistered screen with RESULT_NO_SCREEN, which is PLAY BALL's
        // value: it counts as leaving for the title screen, which the launcher of a league game
        // answers with the main menu so that the season day loop that called it stops.
        {"set-up screens not available", {}, false, MENU_MAIN_MENU},
    };
    TeamRecord& home = *cached_team(0);
    TeamRecord& visitors = *cached_team(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_screen_table();
        if (c.registered) stand_in_set_up_screens();
        screen_answers = c.answers;
        home.rotation_pointer = 2;
        visitors.rotation_pointer = 4;
        const ScheduleEntry& entry = league_entry();

        EXPECT_EQ(play_league_game(entry, GAME_KIND_REGULAR), c.expected);
        EXPECT_EQ(home.rotation_pointer, 2);
        EXPECT_EQ(visitors.rotation_pointer, 4);
        EXPECT_EQ(entry.flags, SCHEDULE_USER_MANAGED | SCHEDULE_NIGHT);
        EXPECT_EQ(run_state(), RUN_STATE_MENU);
        EXPECT_FALSE(host::file_exists(HANDED_GAME_FILE));
        EXPECT_EQ(game_record, nullptr);
        EXPECT_FALSE(any_stadium_loaded());
    }
    EXPECT_EQ(last_message.lines[0], "THIS SCREEN IS NOT AVAILABLE.");
}

TEST_F(LaunchTest, ALeagueGameStartedWithPlayBallIsHandedOffWhole) {
    stand_in_set_up_screens();
    screen_answers = {{SCREEN_CONFIGURATION, {RESULT_ACCEPT}},
                      {SCREEN_GAME_OPTIONS, {RESULT_ACCEPT}},
                      {SCREEN_LINEUP_EXCHANGE, {RESULT_CANCEL}}};
    TeamRecord& home = *cached_team(0);
    home.rotation_pointer = 2;
    const ScheduleEntry& entry = league_entry();

    EXPECT_EQ(play_league_game(entry, GAME_KIND_POSTSEASON), RESULT_CANCEL);
    EXPECT_EQ(run_state(), RUN_STATE_PLAY_GAME);
    EXPECT_EQ(host::file_size(HANDED_GAME_FILE), GAME_RECORD_SIZE);
    const auto game = handed_game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->home_code, 0);
    EXPECT_EQ(game->visiting_code, 1);
    EXPECT_EQ(game->kind, GAME_KIND_POSTSEASON);
    EXPECT_EQ(game->night_game, 1);
    EXPECT_EQ(validate_game_record(*game), 1);
    // The starters are entered: the home side's current pitcher has appeared.
    const std::uint8_t pitcher = game->current_pitcher[1];
    ASSERT_LT(pitcher, GAME_SLOTS);
    EXPECT_EQ(game->appeared[1][pitcher], 1);
    // The game is under way: its starter's turn is used.
    EXPECT_NE(home.rotation_pointer, 2);
}

TEST_F(LaunchTest, AHandOffThatCannotWriteItsFileKeepsTheProgramRunning) {
    stand_in_set_up_screens();
    screen_answers = {{SCREEN_CONFIGURATION, {RESULT_ACCEPT}},
                      {SCREEN_GAME_OPTIONS, {RESULT_ACCEPT}},
                      {SCREEN_LINEUP_EXCHANGE, {RESULT_CANCEL, SOME_MENU_CODE}}};
    fs::create_directory(HANDED_GAME_FILE); // "game.35" cannot be a file
    TeamRecord& home = *cached_team(0);
    home.rotation_pointer = 3;

    EXPECT_EQ(play_league_game(league_entry(), GAME_KIND_REGULAR), SOME_MENU_CODE);
    EXPECT_EQ(run_state(), RUN_STATE_MENU);
    EXPECT_FALSE(host::file_exists(HANDED_GAME_FILE));
    EXPECT_EQ(last_message.lines[0], "THE GAME COULD NOT BE WRITTEN");
    // The user is back on the lineup exchange after the message.
    EXPECT_EQ(screen_visits[SCREEN_LINEUP_EXCHANGE], 2);
    EXPECT_EQ(home.rotation_pointer, 3);
}

TEST_F(LaunchTest, TheHandOffRefusesAGameWithoutItsTeams) {
    // An older game left in the file must not survive a refused hand-off.
    auto stale = std::make_unique<GameRecord>();
    ASSERT_TRUE(host::write_file_atomic(HANDED_GAME_FILE, stale.get(), GAME_RECORD_SIZE));
    auto game = std::make_unique<GameRecord>();
    game->home_code = 0;
    game->visiting_code = 29; // no team at that index
    EXPECT_FALSE(write_handed_game(*game));
    EXPECT_FALSE(host::file_exists(HANDED_GAME_FILE));
    game->visiting_code = 0; // a team against itself
    EXPECT_FALSE(write_handed_game(*game));
    game->visiting_code = 1;
    game->batting_order[0][0] = 40; // a slot no team has
    EXPECT_FALSE(write_handed_game(*game));
    EXPECT_FALSE(host::file_exists(HANDED_GAME_FILE));
}

// The stand-in of a team file that did not load whole has no players: a league game with it
// is refused before any set-up screen, naming the team.
TEST_F(LaunchTest, ALeagueGameOfATeamWithoutPlayersIsRefused) {
    stand_in_set_up_screens();
    TeamRecord& visitors = *cached_team(1);
    for (PlayerRecord& p : visitors.players[0]) p.last_name[0] = 0;
    const std::string name(field_text(first_league->team_names[1]));
    EXPECT_EQ(play_league_game(league_entry(), GAME_KIND_REGULAR), MENU_MAIN_MENU);
    EXPECT_EQ(last_message.lines[0], "THIS GAME CANNOT BE SET UP:");
    EXPECT_EQ(last_message.lines[1], name + " HAS NO PLAYERS.");
    EXPECT_EQ(screen_visits[SCREEN_CONFIGURATION], 0);
    EXPECT_EQ(run_state(), RUN_STATE_MENU);
    EXPECT_FALSE(host::file_exists(HANDED_GAME_FILE));
}

TEST_F(LaunchTest, TheAllStarHomeTeamFollowsTheYear) {
    struct Case {
        std::uint16_t year;
        std::uint8_t home, visitors;
    };
    for (const Case c : {Case{1997, ALL_STAR_FIRST, ALL_STAR_SECOND},
                         Case{1996, ALL_STAR_SECOND, ALL_STAR_FIRST}}) {
        SCOPED_TRACE(c.year);
        clear_screen_table();
        stand_in_set_up_screens();
        screen_answers = {{SCREEN_CONFIGURATION, {RESULT_ACCEPT}},
                          {SCREEN_GAME_OPTIONS, {RESULT_ACCEPT}},
                          {SCREEN_LINEUP_EXCHANGE, {RESULT_CANCEL}}};
        system_record->run_state = RUN_STATE_MENU;
        current_universe->season_year = c.year;
        build_all_star_teams(0);
        const std::uint8_t home_code = home_team->team_code;
        std::uint8_t code_seen_by_set_up = 0;
        on_screen_visit = [&](int) { code_seen_by_set_up = current_team->team_code; };

        EXPECT_EQ(play_all_star_game(), RESULT_CANCEL);
        EXPECT_EQ(run_state(), RUN_STATE_PLAY_GAME);
        const auto game = handed_game();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->home_code, c.home);
        EXPECT_EQ(game->visiting_code, c.visitors);
        EXPECT_EQ(home_code, c.home) << "the home record is the team of the home code";
        EXPECT_EQ(code_seen_by_set_up, c.home) << "the set-up works on the home team";
        EXPECT_EQ(game->kind, GAME_KIND_ALL_STAR);
        EXPECT_EQ(game->night_game, 1);
        EXPECT_EQ(home_team, nullptr) << "the All-Star records are freed";
        EXPECT_EQ(visiting_team, nullptr);
        on_screen_visit = nullptr;
    }
}

} // namespace
} // namespace vellamore
