// The game set-up screens running in the stand-in installation: the stadium view's window
// against the panorama file, NEW STADIUM and parks without a view; the pre-game options as
// clicks; RESTORE after the batting-order screen; and the launchers through the real screens:
// a league game left or handed off, a day whose earlier games changed the user's team, an
// exhibition with an injured player, the All-Star game.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/stadview.h"
#include "engine/initgame.h"
#include "generic/input.h"
#include "generic/msgbox.h"
#include "generic/vga.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "platform/files.h"
#include "platform/input.h"
#include "season/allstar.h"
#include "season/seasonui.h"
#include "shell/gameopts.h"
#include "shell/gamesetup.h"
#include "shell/launch.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "shell_screen_fixture.h"

namespace vellamore::testing {
namespace {

// Drives real set-up screens with scripted input and checks what they return, draw and write. Each
// test prepares shared globals such as the game record, the cached teams and the system record,
// queues its clicks and keys with play(), and then makes the blocking call that consumes them. The
// script must therefore be queued before the call, and lambdas added with then() sample state
// while a screen is still up. Snapshots taken beforehand as raw bytes show whether a cancelled or
// finished visit left a trace. Set-up loads the universe before the teams and registers the
// screens before anything runs.
class GameDayTest : public ShellUniverseTest {
  protected:
    void SetUp() override {
        ShellUniverseTest::SetUp();
        set_current_universe(nullptr);
        load_universe();
        load_all_teams();
        register_program_screens();
        // The user's team starts as an empty record owned by the fixture and marked as not loaded.
        // A test that needs a user's team has to fill it, set its code and raise the loaded flag
        // itself.
        current_team = &user_team_;
        current_team_loaded = 0;
        system_record->current_team_code = NO_TEAM;
        system_record->run_state = RUN_STATE_MENU;
    }
    // Pointers into the team cache and into this fixture are cleared before the cache is freed, so
    // no global is left dangling for the next test. The base class goes last, mirroring SetUp.
    void TearDown() override {
        free_game_record();
        free_all_star_teams();
        free_stadium_configs();
        home_team = visiting_team = nullptr;
        current_team = nullptr;
        current_team_loaded = 0;
        free_all_teams();
        ShellUniverseTest::TearDown();
    }

    // A click on a field of the pre-game options.
    static Script& click_option(Script& script, int field) {
        // Four pixels in from the corner puts the click inside the field and not on its border.
        // The position comes from the screen's own layout table, so these tests follow a moved
        // field.
        const OptionsFieldPlace p = options_field_place(field);
        return script.click(p.left + 4, p.top + 4);
    }
    // The menu bar from the keyboard, Main, "Main Menu".
    static Script& leave_for_main_menu(Script& script) {
        return script.key(KEY_ESC).key(KEY_UP).key(KEY_UP).key(KEY_ENTER);
    }

    // A failed or short read is recorded with the park's key but doesn't stop the test, because a
    // function that returns a value can't use ASSERT. The buffer comes back at full size either
    // way.
    static std::vector<std::uint8_t> panorama_of(const std::string& key) {
        std::vector<std::uint8_t> pixels(PANORAMA_SIZE);
        EXPECT_TRUE(host::read_exact(panorama_path(key, true), pixels.data(), pixels.size())) << key;
        return pixels;
    }
    // Whether the window shows the panorama at (top, left).
    static bool window_shows(const std::vector<std::uint8_t>& pixels, int top, int left) {
        // The screen and the panorama have different row widths, so rows are compared one at a
        // time. For top 163 and left 280, row 0 compares screen row VIEW_TOP_ROW with the picture
        // from byte 163 * PANORAMA_WIDTH + 280. The caller must keep top and left within the
        // picture, since nothing here checks them.
        for (int row = 0; row < VIEW_HEIGHT; ++row) {
            const std::uint8_t* screen = work_screen + static_cast<std::size_t>(VIEW_TOP_ROW + row) * SCREEN_WIDTH;
            const std::uint8_t* picture = pixels.data() + static_cast<std::size_t>(top + row) * PANORAMA_WIDTH + left;
            if (std::memcmp(screen, picture, VIEW_WIDTH) != 0) return false;
        }
        return true;
    }
    // Copies the whole record, so a later comparison covers every byte and the snapshot is
    // unaffected by changes to the live team.
    static std::string team_bytes(const TeamRecord& team) {
        return std::string(reinterpret_cast<const char*>(&team), sizeof(TeamRecord));
    }
    // A user-managed night game of the current day in the first league: team 1 at team 0.
    static ScheduleEntry& league_entry() {
        // Overwrites the first schedule slot and returns a reference into the universe, not a
        // copy. A test holding it sees any change a launcher makes to the flags.
        ScheduleEntry entry{};
        entry.day = current_universe->current_day;
        entry.flags = SCHEDULE_USER_MANAGED | SCHEDULE_NIGHT;
        entry.visitor = 1;
        entry.home = 0;
        current_universe->leagues[0].schedule[0] = entry;
        return current_universe->leagues[0].schedule[0];
    }
    // A fielder who has played far more than his historical pace: his pre-game injury is sure.
    static void overplay_a_fielder(TeamRecord& team) {
        // Alters just the first player who is present and has a nonzero position, then stops. His
        // current injury is cleared so that one drawn before the game shows up as a difference.
        // With no such player the team is left as it was.
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            if (team.players[PLAYER_BLOCK_HISTORICAL][slot].position == 0 ||
                !player_present(team.players[PLAYER_BLOCK_HISTORICAL][slot]))
                continue;
            team.players[PLAYER_BLOCK_SIMULATED][slot].at_bats[0] = 60000;
            team.players[PLAYER_BLOCK_PLAYING][slot].injury = 0;
            return;
        }
    }
    // First step of the launcher scripts: wait for the configuration screen, then click its button
    // at the bottom.
    static void configuration_done(Script& script) { script.quiet().click(320, 465); }

    // Storage behind current_team; TearDown resets that pointer before this record goes away.
    TeamRecord user_team_{};
};

TEST_F(GameDayTest, TheStadiumViewShowsThePanoramaWhereTheClicksLead) {
    const std::vector<ChooserStadium> parks = list_chooser_stadiums();
    ASSERT_GE(parks.size(), 2u);
    const std::string first = parks[0].key, second = parks[1].key;
    const auto first_pixels = panorama_of(first), second_pixels = panorama_of(second);
    // These are set while the viewer is running, because the work screen will show something else
    // by the time view_stadium returns.
    bool at_origin = false, after_click = false, at_clamp = false, new_park_at_origin = false;

    Script script;
    // The hint covers the view until Enter dismisses it, so the picture is compared only
    // afterwards.
    script.quiet().quiet().quiet().key(KEY_ENTER).quiet(); // the hint
    script.then([&] { at_origin = window_shows(first_pixels, 0, 0); });
    // click takes x then y, while window_shows takes top then left: a click at right 600, down 400
    // moves the window from (0, 0) to top 163, left 280.
    script.click(600, 400).then([&] { after_click = window_shows(first_pixels, 163, 280); });
    // Repeated clicks in the far corner push the window to its limits; the surplus ones must leave
    // it there and not run past the picture's edge.
    for (int i = 0; i < 6; ++i) script.click(639, 450);
    script.then([&] { at_clamp = window_shows(first_pixels, VIEW_MAX_TOP, VIEW_MAX_LEFT); });
    script.click(130, 465).quiet().click(300, 160); // NEW STADIUM, the second park
    script.quiet().quiet().quiet().key(KEY_ENTER).quiet();
    script.then([&] { new_park_at_origin = window_shows(second_pixels, 0, 0); });
    script.click(500, 465);
    play(script);

    EXPECT_EQ(view_stadium(first.c_str()), RESULT_STAY);
    EXPECT_TRUE(at_origin);
    EXPECT_TRUE(after_click);
    EXPECT_TRUE(at_clamp);
    EXPECT_TRUE(new_park_at_origin);
    EXPECT_TRUE(script_finished());
}

TEST_F(GameDayTest, AParkWithoutAViewIsToldAndTheParkSeenBeforeStays) {
    // An added park sorts first in the chooser and has no panorama; another has a short one.
    StadiumConfigRecord added{};
    // The record is zero apart from its name. It has to be on disk before the chooser list is
    // read, or the park would not be in it.
    set_field_text(added.name, "ADDED PARK");
    ASSERT_TRUE(host::write_file_atomic(data_root().string() + "/sdms35/0added.cfg", &added, sizeof added));
    const std::vector<ChooserStadium> parks = list_chooser_stadiums();
    ASSERT_EQ(parks[0].key, "0added");
    const std::string shown = parks[1].key;
    // The test uses three parks: the added one, one with a good panorama, and one whose file is
    // cut to 1000 bytes. A file of the wrong size must be treated like a missing one.
    std::vector<std::uint8_t> short_file(1000, 7);
    ASSERT_TRUE(host::write_file_atomic(panorama_path(parks[2].key, true), short_file.data(), short_file.size()));

    {
        SCOPED_TRACE("no panorama and a short one");
        for (const std::string& key : {std::string("0added"), parks[2].key}) {
            play(Script().quiet().key(KEY_ENTER));
            EXPECT_EQ(view_stadium(key.c_str()), RESULT_STAY);
            EXPECT_EQ(last_message.lines[0], "THERE IS NO VIEW OF");
            EXPECT_EQ(last_message.lines[1], "THIS STADIUM.");
        }
    }
    const auto pixels = panorama_of(shown);
    bool old_park_back = false;
    Script script;
    script.quiet().quiet().quiet().key(KEY_ENTER).quiet();
    // Chooser rows are 14 pixels apart: y 146 is the first park, here the added one, and y 160 in
    // the test above is the second.
    script.click(130, 465).quiet().click(300, 146); // NEW STADIUM, the added park
    script.quiet().key(KEY_ENTER);                  // "THERE IS NO VIEW OF"
    // After the refusal the earlier park is opened again, hint included, so the script needs
    // another Enter before the picture can be compared.
    script.quiet().quiet().quiet().key(KEY_ENTER).quiet();
    script.then([&] { old_park_back = window_shows(pixels, 0, 0); });
    script.click(500, 465);
    // Clears the text left by the loop above, so the hint checked below must come from this run.
    // It being the last message shows that the old park was reopened after the refusal.
    last_message = ShownMessage{};
    play(script);
    EXPECT_EQ(view_stadium(shown.c_str()), RESULT_STAY);
    EXPECT_EQ(last_message.lines[0], "TO VIEW THE STADIUM, POSITION THE");
    EXPECT_TRUE(old_park_back);
    EXPECT_TRUE(script_finished());
}

TEST_F(GameDayTest, PreGameOptionsFollowTheirRulesAsClickedAndDoneRemembersThem) {
    allocate_game_record();
    home_team = cached_team(0);
    visiting_team = cached_team(1);
    GameRecord& game = *game_record;
    // Both sides start at mode 0 and controller 0, so a refused click leaves a zero behind. Index
    // 0 is the visitors and index 1 the home side.
    game.control_mode[0] = game.control_mode[1] = 0;
    game.controller[0] = game.controller[1] = 0;
    system_record->joystick_present[0] = 1;
    system_record->joystick_present[1] = 0;

    Script script;
    script.quiet();
    click_option(script, OPTIONS_HOME_CONTROLLER_LABELS + 2);     // joystick 2: absent
    click_option(script, OPTIONS_HOME_CONTROLLER_LABELS + 1);     // joystick 1
    click_option(script, OPTIONS_VISITORS_CONTROLLER_LABELS + 1); // taken by the home side
    // Aims at the check box, and the later click on the same controller at its label. The first is
    // refused in mode 0; after the switch to mode 1 the second is accepted, which gives
    // controller[0] its 3.
    click_option(script, OPTIONS_VISITORS_CONTROLLER_LABELS + 3 + OPTIONS_CHECK_BOX_OFFSET); // mode 0
    click_option(script, OPTIONS_VISITORS_MODE_LABELS + 1);       // mode 1
    click_option(script, OPTIONS_VISITORS_CONTROLLER_LABELS + 3); // controller 3 now allowed
    click_option(script, OPTIONS_SWITCH_LABELS + 4);              // 21135: no side in mode 2
    // A counter at 0 must stay there and not wrap round to 255. The plus on the third counter then
    // takes that one from 0 to 1.
    click_option(script, OPTIONS_FIRST_MINUS);                    // counter at 0
    click_option(script, OPTIONS_THIRD_PLUS);
    click_option(script, OPTIONS_CHOICE_LABELS + 2);              // the third box is value 3
    click_option(script, OPTIONS_DONE);
    play(script);

    EXPECT_EQ(run_screen(SCREEN_GAME_OPTIONS), RESULT_ACCEPT);
    EXPECT_EQ(game.controller[1], 1);
    EXPECT_EQ(game.controller[0], 3);
    EXPECT_EQ(game.control_mode[0], 1);
    EXPECT_EQ(game_option_byte(game, 21135), 0);
    EXPECT_EQ(game.option_bytes[GAME_OPTION_COUNTERS], 0);
    EXPECT_EQ(game.option_bytes[GAME_OPTION_COUNTERS + 2], 1);
    EXPECT_EQ(game.option_choice, 3);
    // Each side's own controller, for the next game.
    const auto* system = reinterpret_cast<const std::uint8_t*>(system_record);
    // Read by byte offset: byte 28 holds the home side's 1 and byte 27 the visitors' 3, the same
    // order as the controller index.
    EXPECT_EQ(system[28], 1);
    EXPECT_EQ(system[27], 3);
    EXPECT_EQ(system[103], 3);
    EXPECT_TRUE(script_finished());
}

TEST_F(GameDayTest, RestoreAfterTheBattingOrderScreenGivesBackTheOpeningLineup) {
    allocate_game_record();
    game_record->home_code = 0;
    game_record->visiting_code = 1;
    game_record->kind = GAME_KIND_EXHIBITION;
    attach_game_teams(0, 1);
    set_game_leagues();
    init_game_options();
    init_game_record();
    // Taken once the teams, options and line-up are in place, so it is the state RESTORE has to
    // bring back.
    const GameRecord opening = *game_record;
    // Captured just before RESTORE. Without it the test would also pass if none of the clicks had
    // moved a player.
    GameRecord after_moves{};
    // Defence: catcher and first base exchange; batting order: places 1 and 2 exchange, the
    // first bench entry bats third; RESTORE there, then DONE.
    Script script;
    script.quiet().click(100, 66).click(100, 82);
    script.click(90, 465).quiet();                              // BATTING ORDER
    // Batting places are 16 pixels apart from y 66, so place 2 is at 82 and place 3 at 98; y 274
    // is the first bench row. Two clicks make one exchange.
    script.click(100, 66).click(100, 82).click(100, 274).click(100, 98);
    script.then([&] { after_moves = *game_record; });
    script.click(390, 465).quiet();                             // RESTORE
    script.click(540, 465);                                     // DONE
    play(script);

    EXPECT_EQ(run_defense_screen(*game_record), RESULT_CANCEL);
    EXPECT_NE(std::memcmp(&after_moves.batting_order, &opening.batting_order, sizeof opening.batting_order), 0);
    EXPECT_NE(std::memcmp(&after_moves.bench, &opening.bench, sizeof opening.bench), 0);
    // Comparing the whole record also covers the fielding exchange made on the previous screen, so
    // RESTORE must undo more than the batting order.
    EXPECT_EQ(std::memcmp(game_record, &opening, sizeof(GameRecord)), 0);
    EXPECT_TRUE(script_finished());
    release_game_teams();
}

// A right click on a row of the defence screen opens that player's card over it, F8 the
// head-to-head statistics; each one's DONE comes back to the screen, and neither the game nor
// the team they were opened on has changed.
TEST_F(GameDayTest, ARightClickOpensThePlayersCardAndF8TheHeadToHeadAndDoneComesBack) {
    allocate_game_record();
    game_record->home_code = 0;
    game_record->visiting_code = 1;
    game_record->kind = GAME_KIND_EXHIBITION;
    attach_game_teams(0, 1);
    set_game_leagues();
    init_game_options();
    init_game_record();
    const GameRecord before = *game_record;
    const std::string home_before = team_bytes(*home_team);
    int card_screen = 0, after_done = 0, head_to_head_screen = 0, after_head_to_head = 0;
    Script script;
    script.quiet();
    // The right button is pushed as two raw mouse events, a press and then a release at the same
    // point.
    script.then([] { host::push_mouse(100, 66, host::MOUSE_RIGHT); });
    script.then([] { host::push_mouse(100, 66, 0); }).quiet();
    script.then([&] { card_screen = host::current_screen_number(); });
    script.click(115, 414).quiet().quiet().quiet();             // the card's DONE
    // Screen number 10 is the defence screen here; seeing it again after each DONE proves the
    // return.
    script.then([&] { after_done = host::current_screen_number(); });
    script.key(KEY_F8).quiet().quiet();
    script.then([&] { head_to_head_screen = host::current_screen_number(); });
    script.click(180, 465).quiet().quiet().quiet();             // the head-to-head DONE
    script.then([&] { after_head_to_head = host::current_screen_number(); });
    script.click(540, 465);                                     // DONE
    play(script);

    run_defense_screen(*game_record);
    EXPECT_TRUE(card_screen == 101 || card_screen == 104) << card_screen;
    EXPECT_EQ(after_done, 10);
    EXPECT_EQ(head_to_head_screen, 100);
    EXPECT_EQ(after_head_to_head, 10);
    EXPECT_EQ(std::memcmp(game_record, &before, sizeof(GameRecord)), 0);
    EXPECT_EQ(team_bytes(*home_team), home_before);
    EXPECT_TRUE(script_finished());
    release_game_teams();
}

TEST_F(GameDayTest, ALeagueGameLeftOnTheOptionsLeavesNoTraceAndAHandedOneWritesBothTeams) {
    // Pre-game injuries are switched on and one fielder on each side is made certain to get one,
    // so that leaving the game has something to give back. The snapshots follow the overplaying
    // and so include it.
    system_record->injuries_on = 1;
    TeamRecord& home = *cached_team(0);
    TeamRecord& visitors = *cached_team(1);
    overplay_a_fielder(home);
    overplay_a_fielder(visitors);
    const std::string home_before = team_bytes(home), visitors_before = team_bytes(visitors);
    const ScheduleEntry& entry = league_entry();

    Script left;
    configuration_done(left);
    leave_for_main_menu(left.quiet());
    play(left);
    EXPECT_EQ(play_league_game(entry, GAME_KIND_REGULAR), MENU_MAIN_MENU);
    EXPECT_TRUE(team_bytes(home) == home_before) << "next starter and pre-game injuries given back";
    EXPECT_TRUE(team_bytes(visitors) == visitors_before);
    // The entry is the live schedule slot, so this shows that an abandoned game is not marked in
    // the schedule.
    EXPECT_EQ(entry.flags, SCHEDULE_USER_MANAGED | SCHEDULE_NIGHT);
    EXPECT_FALSE(host::file_exists(HANDED_GAME_FILE));

    // Reset so that the 1 checked below can only come from the handed game.
    teams_modified = 0;
    Script handed;
    configuration_done(handed);
    handed.quiet().click(500, 465).quiet().click(520, 465); // options DONE, PLAY BALL
    play(handed);
    EXPECT_EQ(play_league_game(entry, GAME_KIND_REGULAR), RESULT_CANCEL);
    EXPECT_EQ(system_record->run_state, RUN_STATE_PLAY_GAME);
    auto game = std::make_unique<GameRecord>();
    ASSERT_TRUE(host::read_exact(HANDED_GAME_FILE, game.get(), GAME_RECORD_SIZE));
    EXPECT_EQ(game->kind, GAME_KIND_REGULAR);
    EXPECT_EQ(game->night_game, 1);
    EXPECT_EQ(teams_modified, 1);
    // The launcher changes the teams in the cache; saving puts them on disk, where the file is
    // read back.
    save_all_teams();
    auto home_file = std::make_unique<TeamRecord>();
    const std::string path = std::string("teams35\\") + std::string(field_text(current_universe->directory)) + "\\" +
                             std::string(field_text(home.file_stem)) + ".t35";
    ASSERT_TRUE(host::read_exact(path, home_file.get(), sizeof(TeamRecord)));
    // The rotation pointer must differ from the one before the game, which shows that the choice
    // of the next starter reached the file. The next check ties the rest of the file to the team
    // in memory.
    EXPECT_NE(home_file->rotation_pointer, reinterpret_cast<const TeamRecord*>(home_before.data())->rotation_pointer);
    EXPECT_TRUE(team_bytes(*home_file) == team_bytes(home));
}

TEST_F(GameDayTest, TheDaysEarlierGamesStayInTheUsersTeam) {
    TeamRecord& home = *cached_team(0);
    system_record->current_team_code = home.team_code;
    copy_team_record(home, *current_team);
    current_team_loaded = 1;
    // The cache is now one win ahead of the user's copy. If the launcher wrote the older copy back
    // over the cache, the win would be lost; both must end with the higher count.
    ++home.home_wins; // booked by the day loop after the user's copy was made
    const std::uint8_t wins = home.home_wins;

    Script left;
    configuration_done(left);
    leave_for_main_menu(left.quiet());
    play(left);
    EXPECT_EQ(play_league_game(league_entry(), GAME_KIND_REGULAR), MENU_MAIN_MENU);
    EXPECT_EQ(cached_team(0)->home_wins, wins);
    EXPECT_EQ(current_team->home_wins, wins);
}

TEST_F(GameDayTest, AnExhibitionWithAnInjuredPlayerAndANewStarterLeavesTheTeamsAsTheyWere) {
    std::vector<std::string> before;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* team = cached_team(slot)) before.push_back(team_bytes(*team));
    // The injury is put on one player slot in every loaded team, so whichever two the picker takes
    // have an injured player. The snapshot compared at the end is taken after this.
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (TeamRecord* team = cached_team(slot)) team->players[PLAYER_BLOCK_PLAYING][3].injury = 9;
    before.clear();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* team = cached_team(slot)) before.push_back(team_bytes(*team));

    Script script;
    script.quiet().click(150, 124).click(150, 138); // the picker
    configuration_done(script);
    script.quiet().click(500, 465);                  // options DONE
    script.quiet().click(320, 465).quiet();          // SET PITCHERS
    // Exchanges two pitchers to name a new starter, a change that must stay out of the cached
    // teams.
    script.click(100, 66).click(100, 180).click(500, 465);
    script.quiet().click(520, 465);                  // PLAY BALL
    play(script);
    EXPECT_EQ(play_exhibition_game(), MENU_TITLE_SCREEN);
    EXPECT_EQ(system_record->run_state, RUN_STATE_PLAY_GAME);
    std::vector<std::string> after;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* team = cached_team(slot)) after.push_back(team_bytes(*team));
    // Compares the number of teams and their order as well as their bytes.
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(script_finished());
}

TEST_F(GameDayTest, TheAllStarGameRunsThroughTheSameScreens) {
    // The teams must exist before the launcher runs; TearDown frees them.
    build_all_star_teams(0);
    Script script;
    configuration_done(script);
    // The same clicks as for the handed league game: options DONE, then PLAY BALL.
    script.quiet().click(500, 465).quiet().click(520, 465);
    play(script);
    EXPECT_EQ(play_all_star_game(), RESULT_CANCEL);
    auto game = std::make_unique<GameRecord>();
    ASSERT_TRUE(host::read_exact(HANDED_GAME_FILE, game.get(), GAME_RECORD_SIZE));
    EXPECT_EQ(game->kind, GAME_KIND_ALL_STAR);
    EXPECT_EQ(validate_game_record(*game), 1);
    EXPECT_TRUE(script_finished());
}

TEST_F(GameDayTest, TheSpareNumbersEndAtTheFirstEventAndReturnIt) {
    for (int number : {SCREEN_EMPTY_13, SCREEN_EMPTY_16, SCREEN_EMPTY_21, SCREEN_EMPTY_26}) {
        // One quiet event is queued per number, because each screen ends on the first event it
        // gets.
        play(Script().quiet());
        EXPECT_EQ(run_screen(number), EVENT_NONE) << number;
    }
}

} // namespace
} // namespace vellamore::testing
