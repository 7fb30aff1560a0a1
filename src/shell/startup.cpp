/*
 * Runs the program from command line to exit code. program_main first makes checks that can end
 * the run before anything is initialised, then calls start_up, main_menu_loop and shut_down in
 * that order. Start-up fills the shared globals (system_record, current_universe, current_team)
 * and plugs functions into hook tables, through which other modules reach menus, music, cursor and
 * message boxes. The loop passes integer menu codes between screens and handlers until one of them
 * changes system_record->run_state. Shut-down reads that same state to choose what is saved and
 * returns it as the exit code.
 */
#include "statistics/getbox.h"
#include "statistics/hhstats.h"
#include "shell/startup.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

#include "engine/backgame.h"
#include "engine/hhstats.h"
#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/font.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "generic/msgbox.h"
#include "generic/music.h"
#include "generic/pickers.h"
#include "generic/print.h"
#include "generic/random.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/sound.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "generic/video.h"
#include "generic/yesno.h"
#include "interchange/importscr.h"
#include "manager/defscr.h"
#include "manager/showvell.h"
#include "manager/tradescr.h"
#include "manager/rotscr.h"
#include "manager/profscr.h"
#include "manager/orderscr.h"
#include "manager/rosterscr.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/headless/script.h"
#include "model/utility.h"
#include "season/allstarscr.h"
#include "season/awardsscr.h"
#include "season/back.h"
#include "season/newscr.h"
#include "season/playdate.h"
#include "season/playteam.h"
#include "season/schedscr.h"
#include "season/standscr.h"
#include "season/seasonui.h"
#include "season/trophy.h"
#include "season/watchscr.h"
#include "season/yearinscr.h"
#include "model/datapath.h"
#include "editor/stadview.h"
#include "shell/callupscr.h"
#include "shell/gmname.h"
#include "shell/gmrevscr.h"
#include "shell/gmsetup.h"
#include "shell/launch.h"
#include "shell/loadgame.h"
#include "shell/menus.h"
#include "shell/config.h"
#include "shell/createm.h"
#include "shell/editmaj.h"
#include "shell/editname.h"
#include "shell/editplay.h"
#include "shell/editcolo.h"
#include "shell/assignst.h"
#include "shell/alignscr.h"
#include "shell/addtmscr.h"
#include "shell/createtm.h"
#include "shell/ballpark.h"
#include "shell/gameopts.h"
#include "shell/gamesetup.h"
#include "shell/lineupx.h"
#include "shell/savename.h"
#include "shell/scoutscr.h"
#include "shell/setbox.h"
#include "shell/title.h"
#include "shell/univsel.h"
#include "statistics/cardpop.h"
#include "statistics/statscr.h"

namespace vellamore {

namespace {

// The buffer current_team points at from start-up to shut-down.
std::unique_ptr<TeamRecord> current_team_buffer;

// Turns the menu number into the yes/no answer the popup hook expects; 0 means the mouse is on no
// title.
bool popup_title_at_mouse() {
    return menu_title_at_mouse() != 0;
}

void movie_cursor(int visible) {
    show_cursor(visible);
}

// Fits show_message to the season's three-line hook by fixing its last argument at 1.
void wait_message(const char* line1, const char* line2, const char* line3) {
    show_message(line1, line2, line3, 1);
}

int ask_question(const char* line1, const char* line2, const char* line3) {
    return ask_yes_no(line1, line2, line3, YES_NO_IMAGE);
}

// The season code only says busy or not; the choice of cursor image stays here.
void busy_cursor(bool busy) {
    set_cursor_image(busy ? CURSOR_BUSY : CURSOR_ARROW, 1);
}

// The season's contact with the screens: the watch screens, the trophy, the real message box,
// questions, music, cursor and game launcher.
void connect_season_screens() {
    // The whole table is assigned first and single entries are replaced afterwards, so an entry
    // not named below keeps its headless version. Moving this line down would wipe out the screen
    // versions.
    season_ui = headless_season_ui();
    season_ui.refresh_watch = refresh_watch;
    season_ui.run_trophy_screen = run_trophy_screen;
    season_ui.play_league_game = play_league_game;
    season_ui.show_message = wait_message;
    season_ui.ask_yes_no = ask_question;
    season_ui.stop_music = stop_music;
    season_ui.start_next_music_track = start_next_music_track;
    season_ui.set_busy_cursor = busy_cursor;
}

// A played game that cannot be booked stays in "game.35"; the user hears of it once, here.
void tell_kept_game() {
    // The text behind c_str() lives at least until the call returns, so show_message may read it
    // but this code keeps no pointer to it.
    show_message("GAME.35 WAS NOT BOOKED:", kept_returned_game_reason().c_str(), "IT IS KEPT.", 1);
}

// False as long as no universe is loaded, so the answer means something only after load_universe.
bool gm_mode_on() {
    return current_universe != nullptr && current_universe->gm_mode == 1;
}

void write_help(std::ostream& out) {
    out << PROGRAM_USAGE << "\n"
        << "The league-management program. DATA_DIRECTORY holds the read-only data (scrns35,\n"
           "ovrlys35, anms35, NAMES35, sdms35, ...); without it they are read from the current\n"
           "directory. The working files (system.35, gnek35.cfg, extras35, teams35) are always\n"
           "read and written in the current directory.\n"
           "The exit code names what is to run next: 3 the play program (a game waits in\n"
           "game.35), 6 the fantasy draft, 8 back to the system (also after a fatal error).\n"
           "VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT=FILE runs it without a window on an\n"
           "input script; it then ends with 64 for a bad script, 70 when an expect-screen step\n"
           "fails and 71 when the script runs out. VELLAMORE_SEED=N fixes the random seed.\n";
}

// Gives a directory as the user should read it in an error message. An empty path stands for the
// current directory: "." run from /home/x becomes "/home/x/.", is normalised to "/home/x/" and
// ends as "/home/x".
std::string absolute_directory(std::string_view dos_path) {
    std::error_code error;
    const std::string host = dos_path.empty() ? std::string(".") : host::host_path(dos_path);
    std::filesystem::path absolute = std::filesystem::absolute(host, error);
    // An error message is being built here, so a failed lookup falls back to the relative path
    // rather than raising a second error.
    if (error) return host;
    std::string text = absolute.lexically_normal().string();
    // The length test keeps the root directory "/" from being cut down to nothing.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

} // namespace

// Looks at the first argument only; further ones are ignored. Results of 0 and above are exit
// codes, while -1 lets the program start.
int check_command_line(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc < 2 || argv[1] == nullptr) return -1;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        write_help(out);
        return 0;
    }
    // Every other leading dash counts as an option, so a data directory named "-old" has to be
    // given as "./-old".
    if (first.starts_with('-')) {
        err << "vellamore: unknown option '" << first << "'\n" << PROGRAM_USAGE << "\n";
        return EXIT_BAD_COMMAND_LINE;
    }
    return -1;
}

bool headless_run_has_script(std::ostream& err) {
    if (host::backend_kind() != host::BackendKind::headless) return true;
    const char* script = std::getenv("VELLAMORE_SCRIPT");
    // A variable that is set but empty counts as no script. Whether the named file exists is not
    // tested here.
    if (script != nullptr && *script != '\0') return true;
    err << "vellamore: the headless backend (VELLAMORE_BACKEND=headless) takes its input from a\n"
           "script, and none is named: set VELLAMORE_SCRIPT=FILE (steps such as key ENTER,\n"
           "click X Y, shot FILE.png, expect-screen N; see src/platform/headless/script.h)\n";
    return false;
}

std::string describe_start_up_file(const char* path) {
    const std::string& prefix = data_path();
    // A null path becomes an empty name, which cannot start with a non-empty prefix and so gets
    // the working-directory text.
    const std::string_view file = path != nullptr ? path : "";
    std::string text;
    // The emptiness test is needed because every name starts with an empty prefix. With the prefix
    // "data/", the file "data/main.pal" is reported under the data directory and "system.35" under
    // the working directory.
    if (!prefix.empty() && file.starts_with(prefix)) {
        text = " It was looked for in the data directory '" + absolute_directory(prefix) + "'.\n";
    } else {
        text = " It was looked for in the working directory '" + absolute_directory("") + "'";
        text += prefix.empty() ? ", which without DATA_DIRECTORY holds the read-only data too.\n"
                               : ".\n";
    }
    return text + " " + PROGRAM_USAGE + "\n";
}

void take_command_line(int argc, char** argv) {
    // An empty prefix stands for the current directory. describe_start_up_file compares against
    // this prefix, so it has to be set before any file can be reported missing.
    set_data_path(argc > 1 && argv[1] != nullptr ? argv[1] : "");
}

void register_program_screens() {
    register_picker_screens();
    register_screen(SCREEN_YES_NO, &yes_no_screen);
    register_help_screen();
    register_print_screen();
    register_title_screen();
    register_configuration_screen();
    register_universe_screen();
    register_save_name_screen();
    register_load_game_screen();
    register_games_of_note_screens();
    register_gm_setup_screen();
    register_gm_name_screen();
    register_scouting_screen();
    register_callup_screens();
    register_gm_review_screen();
    register_game_options_screen();
    register_ballpark_screen();
    register_stadium_view_screens();
    register_lineup_exchange_screen();
    register_empty_screens();
    register_starter_screen();
    register_game_defense_screens();
    register_play_league_games_screen();
    register_standings_screens();
    register_schedule_screens();
    register_new_season_screen();
    register_playoff_teams_screen();
    register_leaders_screen();
    register_situational_screen();
    register_card_screens();
    register_box_archive_screen();
    register_head_to_head_screens();
    register_create_universe_screen();
    register_edit_universe_screen();
    register_team_names_screen();
    register_player_editor_screens();
    register_team_colors_screen();
    register_assign_stadiums_screen();
    register_import_screen();
    register_alignment_screens();
    register_add_teams_screen();
    register_create_team_screens();
    register_roster_screens();
    register_batting_order_screen();
    register_defense_screen();
    register_trades_screen();
    register_manager_tips_screen();
    register_rotation_screen();
    register_profile_screen();
    register_watch_screens();
    register_trophy_screen();
    register_all_star_screen();
    register_year_in_review_screen();
    register_awards_screen();
}

// Only fills in hooks and registers screens. start_up calls it before the first file is loaded, so
// handlers connected here must not count on a universe or teams until they are actually called.
void connect_program_services() {
    connect_menu_bar();
    connect_sound_hooks();
    connect_music_poll();
    input_hooks.start_next_music_track = start_next_music_track;
    input_hooks.stop_music = stop_music;
    popup_menu_hooks.run_menu_bar = run_menu_bar;
    popup_menu_hooks.menu_title_at_mouse = popup_title_at_mouse;
    popup_menu_hooks.set_options_menu_mask = set_options_menu_mask;
    popup_menu_hooks.set_help_menu_mask = set_help_menu_mask;
    popup_menu_hooks.draw_menu_bar = draw_menu_bar;
    movie_cursor_hook = movie_cursor;
    connect_season_screens();
    register_program_screens();
}

void tell_unread_teams() {
    const std::vector<std::string> names = unread_team_names();
    if (names.empty()) return;
    // Three names fit the box's line; more are counted.
    std::string line;
    // Five unread teams A to E give "A, B, C AND 2 MORE"; exactly three give "A, B, C" with no
    // count.
    for (std::size_t i = 0; i < names.size() && i < 3; ++i) {
        if (i > 0) line += ", ";
        line += names[i];
    }
    if (names.size() > 3) line += " AND " + std::to_string(names.size() - 3) + " MORE";
    // The log gets every name, since the box may leave some out.
    std::string logged;
    for (const std::string& name : names) logged += (logged.empty() ? "" : ", ") + name;
    debug_log("team files not read whole, not played or saved: " + logged);
    show_message(names.size() == 1 ? "A TEAM FILE COULD NOT BE READ:" : "TEAM FILES COULD NOT BE READ:",
                 line.c_str(), "IT IS NOT PLAYED OR SAVED.", 1);
}

void start_up(int argc, char** argv) {
    take_command_line(argc, argv);
    // A file missing now means the installation or the argument is wrong: the message says
    // where the file was looked for and how the program is started.
    platform_hooks.describe_missing_file = describe_start_up_file;
    // These globals get their starting values before any screen or loader can look at them.
    mouse_locked = 0;
    stats_view_mode = 0; // historical statistics
    picked_team_code.fill(EMPTY_PICK);
    connect_program_services();
    seed_random();
    mouse_state.cursor_image = nullptr; // no cursor can be drawn before the mouse starts
    // current_team only borrows this buffer; current_team_buffer owns it and shut_down releases
    // it.
    current_team_buffer = std::make_unique<TeamRecord>();
    current_team = current_team_buffer.get();
    // Zero means the buffer holds no team yet. shut_down stores the buffer into the cache only
    // when this is 1, so an untouched buffer never overwrites a team.
    current_team_loaded = 0;

    // A save an earlier run left half made is completed or undone before anything is read.
    recover_unfinished_saves();
    load_system_record();
    system_startup();
    clear_font_tables();
    load_fonts();
    load_sprite_sets();
    load_palette("main.pal");
    cursor_startup();
    load_universe();
    // Possible only now, because gm_mode_on reads the universe loaded on the line above.
    if (gm_mode_on()) count_human_teams();
    init_video_driver();
    flush_keyboard();
    load_all_teams();
    // Works on the teams just loaded, so it has to follow load_all_teams.
    remanage_repaired_teams();
    tell_unread_teams();
    if (gm_mode_on()) count_human_teams(); // now from the loaded teams: this count holds
    // The head-to-head file is opened before the take-back, whose booking of a returned game
    // may read it: a missing file ends the program before anything is booked.
    open_head_to_head_file();
    if (finish_returned_game() == ReturnedGame::Kept) tell_kept_game();
    // From here on a missing file is reported without the start-up explanation and usage line.
    platform_hooks.describe_missing_file = nullptr;
}

int dispatch_menu_code(int code) {
    // A code packs menu and item as menu * 16 + item: 35 is item 3 of menu 2. An item therefore
    // lies between 0 and 15.
    const int menu = code / 16;
    const int item = code % 16;
    switch (menu) {
    case MENU_MAIN: return main_menu_command(item);
    case MENU_LEAGUE: return league_menu_command(item);
    case MENU_SEASON: return season_menu_command(item);
    case MENU_MANAGER: return manager_menu_command(item);
    case MENU_UTILITIES: return utilities_menu_command(item);
    case MENU_GM_OPTIONS: return gm_menu_command(item);
    // The bare item number is itself a code below 16. Item 3 comes back as 3, which the next pass
    // splits into menu 0, item 3.
    case MENU_OPT: return item; // run next as that item of the Main menu
    default: return MENU_TITLE_SCREEN; // Help, and keys passed up by a screen
    }
}

int main_menu_loop() {
    // shut_down sets this flag and saves it with the system record, so a run that ends without
    // that save shows the introduction again.
    if (system_record->intro_shown == 0) play_intro_movie();
    // Set before the loop because the loaded record may hold another state, with which the loop
    // would not run even once.
    system_record->run_state = RUN_STATE_MENU;
    set_cursor_image(CURSOR_ARROW, 1);
    int code = MENU_TITLE_SCREEN;
    // Handlers end the loop by changing the run state. The test comes after each dispatch, so a
    // code returned together with such a change is dropped.
    while (system_record->run_state == RUN_STATE_MENU) {
        // Any other code goes straight to its handler, which lets one handler lead to the next
        // without the title screen appearing in between.
        if (code == MENU_TITLE_SCREEN) code = run_screen(SCREEN_TITLE);
        code = dispatch_menu_code(code);
    }
    set_cursor_image(CURSOR_BUSY, 1);
    return system_record->run_state;
}

int shut_down() {
    close_head_to_head_file();
    // The teams, the majors file and "system.35" go in one save, all or nothing: the next
    // start finds either the old three or the new three. The teams are staged first, as the
    // menu loop left them, and only when the run ends for the play program, the draft or the
    // system and they changed.
    UniverseSave save;
    // Copied because the record is freed further down, while the fade-out test and the return
    // value still need the state.
    const std::uint8_t state = system_record->run_state;
    if (state == RUN_STATE_EXIT || state == RUN_STATE_PLAY_GAME || state == RUN_STATE_DRAFT)
        save.add_teams();
    // Back into its cache slot only: the teams are staged already.
    if (current_team_loaded == 1 && current_team != nullptr) store_team(*current_team);
    // Must come after the user's team has been stored, since that step writes into the cache
    // released here.
    free_all_teams();
    // Set before the system record is added to the save, so that the flag reaches the disk.
    system_record->intro_shown = 1;
    stop_music();
    free_fonts();
    free_sprite_sets();
    // Cleared before the buffer goes, so the global never points at freed memory.
    current_team = nullptr;
    current_team_loaded = 0;
    current_team_buffer.reset();
    save.add_universe();
    save.add_system_record();
    // Nothing staged above counts as saved until this call. The universe and the system record
    // stay in memory until it has returned.
    save.commit_or_die();
    close_universe();
    // A game handed to the play program leaves its picture on the screen.
    if (state != RUN_STATE_PLAY_GAME) fade_out(0);
    // Follows the fade-out, which still needs the display.
    release_display();
    free_system_record();
    system_shutdown();
    return state;
}

int program_main(int argc, char** argv) {
    // The test is for 0 and above, not for non-zero, because --help succeeds with 0 and must still
    // end the program here.
    if (const int code = check_command_line(argc, argv, std::cout, std::cerr); code >= 0)
        return code;
    // Checked before start_up, so a refused run loads nothing, saves nothing and needs no
    // shut-down.
    if (!headless_run_has_script(std::cerr)) return host::SCRIPT_EXIT_BAD_SCRIPT;
    start_up(argc, argv);
    // The returned state is not used, because shut_down reads it again from the system record.
    main_menu_loop();
    return shut_down();
}

} // namespace vellamore
