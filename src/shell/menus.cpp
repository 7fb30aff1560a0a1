#include "shell/menus.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/backgame.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "manager/trades.h"
#include "model/fixed_text.h"
#include "model/genplay.h"
#include "model/minors.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/allstar.h"
#include "season/allstarscr.h"
#include "season/awards.h"
#include "season/newscr.h"
#include "season/seasonui.h"
#include "season/standscr.h"
#include "season/startnew.h"
#include "shell/addtmscr.h"
#include "shell/addplay.h"
#include "shell/createtm.h"
#include "shell/callupscr.h"
#include "shell/exptext.h"
#include "shell/editplay.h"
#include "shell/gmsetup.h"
#include "shell/launch.h"
#include "shell/loadgame.h"
#include "shell/stadimp.h"
#include "shell/title.h"
#include "shell/univsel.h"
#include "statistics/statscr.h"

namespace vellamore {

namespace {

void set_busy(bool busy) {
    if (season_ui.set_busy_cursor != nullptr) season_ui.set_busy_cursor(busy);
}

void tell(const char* line1, const char* line2, const char* line3) {
    if (season_ui.show_message != nullptr)
        season_ui.show_message(line1, line2, line3);
    else
        show_message(line1, line2, line3, 1);
}

// A screen of a menu item. A screen that does not exist yet is refused by the runner with its
// message; the item then ends as if the user had gone back to the title screen, so that the
// runner's RESULT_NO_SCREEN is never taken for a choice made on the screen.
int run_item_screen(int number) {
    const bool exists = screen_descriptor(number) != nullptr;
    const int result = run_screen(number);
    return exists ? result : MENU_TITLE_SCREEN;
}

void tell_no_disk_space() {
    tell("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "");
}

// The user's teams of the old universe mean nothing in the new one.
void forget_user_teams() {
    current_team_loaded = 0;
    system_record->current_team_code = NO_TEAM;
    system_record->trade_teams[0] = NO_TEAM;
    system_record->trade_teams[1] = NO_TEAM;
    system_record->box_score_team = NO_TEAM;
}

// Writes the changed teams and the universe and releases both.
void close_current_universe() {
    save_all_teams();
    free_all_teams();
    save_and_close_universe();
}

void load_universe_teams() {
    load_all_teams();
    remanage_repaired_teams();
    if (current_universe != nullptr && current_universe->gm_mode == 1) count_human_teams();
}

// Removes a copy that could not be completed, so that it is not listed as a universe.
void remove_copy(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::remove_all(host::host_path("teams35\\" + directory), ignored);
}

void set_gm_flags(UniverseRecord& u) {
    u.games_per_team = 0;
    u.gm_mode = 1;
    u.minors_updated = 0;
}

// Copies the current universe to a new "gm_<k>" directory and makes the copy the current
// universe with its own record book. false (with a message, the old universe still current)
// when it cannot be made.
bool make_gm_copy() {
    if (enough_disk_space(GM_COPY_DISK_SPACE) != 1) {
        tell("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "");
        return false;
    }
    const std::string new_name = first_free_gm_directory();
    if (new_name.empty()) {
        tell("", "NO FREE NAME FOR THE GM UNIVERSE", "");
        return false;
    }
    if (!host::make_directory("teams35\\" + new_name)) {
        tell("", "CANNOT CREATE THE GM UNIVERSE", "");
        return false;
    }
    UniverseRecord& old = *current_universe;
    const std::string old_name(field_text(old.directory));
    const std::string old_display(field_text(old.display_name));

    // The copy takes the teams as they are now.
    save_all_teams();
    save_and_close_universe();
    if (copy_universe(old_name, new_name) != 0 || rename_universe_file(old_name, new_name) != 0) {
        // The half-made copy would otherwise be taken for a general-manager universe later.
        std::error_code ignored;
        std::filesystem::remove_all(host::host_path("teams35\\" + new_name), ignored);
        load_universe();
        tell("", "THE UNIVERSE COULD NOT BE COPIED", "");
        return false;
    }
    set_field_text(system_record->universe_directory, new_name);
    load_universe();
    UniverseRecord& u = *current_universe;
    set_field_text(u.display_name, "gm " + old_display);
    set_field_text(u.directory, new_name);
    set_gm_flags(u);
    u.gm_start_year = u.season_year;
    save_and_close_universe();
    load_universe();
    copy_records_template(*current_universe);
    return true;
}

// A general-manager universe keeps its Hall of Fame from the start, so that its lists read an
// empty Hall rather than a missing file; one already there is kept.
void make_empty_hall_of_fame() {
    const std::optional<std::string> path = hall_of_fame_path();
    if (!path || host::file_exists(*path)) return;
    if (!host::write_file_atomic(*path, nullptr, 0)) debug_log("cant write hall of fame");
}

} // namespace

// Whether "teams35\" has no entry of the name. A plain file of that name takes the name too: no
// universe directory could be made there.
namespace {
bool universe_name_free(const std::string& name) {
    return universe_dir_exists(name) == 0 && !host::file_exists("teams35\\" + name);
}
} // namespace

std::string first_free_gm_directory() {
    for (int k = 0; k <= GM_COPY_LAST_NUMBER; ++k) {
        std::string name = "gm_" + std::to_string(k);
        if (universe_name_free(name)) return name;
    }
    return {};
}

int copy_records_template(const UniverseRecord& universe) {
    std::array<std::uint8_t, RECORDS_TEMPLATE_SIZE> book{};
    if (!host::read_exact(RECORDS_TEMPLATE_FILE, book.data(), book.size())) {
        debug_log("cant read records");
        return 0;
    }
    const std::string path =
        "teams35\\" + std::string(field_text(universe.directory)) + "\\records.use";
    if (!host::write_file_atomic(path, book.data(), book.size())) {
        debug_log("cant write records");
        return 0;
    }
    return 1;
}

int start_gm_challenge() {
    if (current_universe == nullptr || system_record == nullptr) return MENU_TITLE_SCREEN;
    if (current_universe->gm_mode == 1) {
        tell("", "YOU ARE ALREADY IN THE DU RADAREVUD", "");
        return MENU_TITLE_SCREEN;
    }
    const bool gm_copy = is_gm_universe(*current_universe) == 1;
    if (gm_copy) tell("STARTING THE DU RADAREVUD", "ERASES THE CURRENT SEASON.", "");
    set_busy(true);
    if (!gm_copy && !make_gm_copy()) {
        set_busy(false);
        return MENU_TITLE_SCREEN;
    }
    reset_all_gm_records();
    reset_season();
    create_blank_minors_file();
    make_empty_hall_of_fame();
    make_gm_ratings();
    set_gm_flags(*current_universe);
    reload_current_team();
    set_busy(false);
    return MENU_GM_SET_UP;
}

int ensure_current_team() {
    if (system_record == nullptr || current_team == nullptr) return MENU_TITLE_SCREEN;
    if (current_team_loaded == 0) {
        const std::uint8_t code = checked_team_code(system_record->current_team_code);
        system_record->current_team_code = code;
        if (code != NO_TEAM && copy_cached_team(team_code_slot(code), *current_team, 255) == 1)
            current_team_loaded = 1;
    }
    if (current_team_loaded == 1) return RESULT_ACCEPT;
    return choose_team("CHOOSE A TEAM");
}

// ---- universes ----

void load_chosen_universe(const std::string& directory) {
    close_current_universe();
    set_field_text(system_record->universe_directory, directory);
    load_universe();
    forget_user_teams();
    load_universe_teams();
}

std::string free_copy_directory(const std::string& source, bool gm_menu) {
    if (gm_menu && universe_name_free(source)) return source;
    for (int n = 0; n <= UNIVERSE_COPY_LAST_NUMBER; ++n) {
        std::string name = std::to_string(n);
        if (universe_name_free(name)) return name;
    }
    return {};
}

int copy_chosen_universe(const std::string& source, bool gm_menu, int result) {
    if (!gm_menu && enough_disk_space(UNIVERSE_COPY_DISK_SPACE) != 1) {
        tell_no_disk_space();
        return MENU_TITLE_SCREEN;
    }
    const std::string target = free_copy_directory(source, gm_menu);
    if (target.empty()) return result;
    // The copy is made and its majors file renamed before the current universe is let go, so
    // that a copy that fails leaves everything as it was.
    const bool renamed_in_place = same_name_ignoring_case(source, target);
    // Only a directory made here is removed again: a file of that name is not the copy.
    const bool made = host::make_directory("teams35\\" + target);
    if (!made || copy_cd_universe(source, target) != 0 ||
        (!renamed_in_place && rename_universe_file(source, target) != 0)) {
        if (made) remove_copy(target);
        tell("", "THE UNIVERSE COULD NOT BE COPIED", "");
        return MENU_TITLE_SCREEN;
    }
    close_current_universe();
    set_field_text(system_record->universe_directory, target);
    load_universe();
    set_field_text(current_universe->directory, target);
    forget_user_teams();
    if (!gm_menu) {
        // The copy keeps its new name from the start.
        save_and_close_universe();
        load_universe();
    }
    load_universe_teams();
    return MENU_TITLE_SCREEN;
}

int load_or_copy_universe(bool gm_menu) {
    std::string directory;
    std::string display_name;
    int source = 255;
    const int result = choose_universe(directory, display_name, source);
    if (source < 0 || source > 2) return result;
    if (source == 0) {
        load_chosen_universe(directory);
        return MENU_TITLE_SCREEN;
    }
    return copy_chosen_universe(directory, gm_menu, result);
}

// ---- the handlers ----

int run_alignment_screens() {
    int result = single_division_leagues() ? RESULT_ACCEPT : RESULT_CANCEL;
    while (result == RESULT_ACCEPT || result == RESULT_CANCEL) {
        set_busy(true);
        if (result == RESULT_ACCEPT) result = run_item_screen(SCREEN_ALIGNMENT_10);
        set_busy(true);
        if (result == RESULT_CANCEL) result = run_item_screen(SCREEN_ALIGNMENT);
    }
    return result;
}

int start_fantasy_draft() {
    std::uint8_t teams = 0; // counted in a byte, as the count is kept
    for (const LeagueRecord& league : current_universe->leagues)
        for (std::uint8_t count : league.division_teams) teams = static_cast<std::uint8_t>(teams + count);
    if (teams <= 1)
        tell("YOU DO NOT HAVE ENOUGH TEAMS", "TO START THE FANTASY DRAFT.", "");
    else
        system_record->run_state = RUN_STATE_DRAFT;
    return MENU_TITLE_SCREEN;
}

int main_menu_command(int item) {
    switch (item) {
    case 0: return play_exhibition_game();
    case 1: return load_saved_game();
    case 2: return start_fantasy_draft();
    case 3: return start_gm_challenge();
    case 4:
        show_credits();
        return MENU_TITLE_SCREEN;
    case 6:
        system_record->run_state = RUN_STATE_EXIT;
        return MENU_TITLE_SCREEN;
    default: return MENU_TITLE_SCREEN; // 5 "Main Menu" and items outside the menu
    }
}

int league_menu_command(int item) {
    switch (item) {
    case 0: return load_or_copy_universe(false);
    case 1: return run_item_screen(SCREEN_CREATE_UNIVERSE);
    case 2: return run_item_screen(SCREEN_EDIT_UNIVERSE);
    case 3:
        if (enough_disk_space(UNIVERSE_COPY_DISK_SPACE) != 1) {
            tell_no_disk_space();
            return MENU_TITLE_SCREEN;
        }
        tell("WARNING! REMOVING TEAMS WILL", "ERASE THE CURRENT SEASON.", " ");
        return run_add_teams_screen();
    case 4: return run_alignment_screens();
    default: return MENU_TITLE_SCREEN;
    }
}

// Season "All-Star Matchup", also reached when the day loop comes to the All-Star day: the
// All-Star screen, then both teams built and written, then the game set-up and the hand-off.
// A file that cannot be written is told and the screen comes back, so nothing played since the
// start is lost.
int run_all_star_matchup() {
    if (all_star_matchup_possible() == 0) {
        tell("YOU MUST HAVE TWO LEAGUES TO", "HAVE AN ALL-STAR MATCHUP.", "");
        return MENU_TITLE_SCREEN;
    }
    for (;;) {
        const int result = run_item_screen(SCREEN_ALL_STAR);
        if (result != RESULT_ACCEPT) return result;
        if (build_all_star_teams(all_star_basis)) return play_all_star_game();
        free_all_star_teams();
        tell("THE ALL-STAR TEAMS COULD NOT", "BE WRITTEN.", "");
    }
}

int season_menu_command(int item) {
    switch (item) {
    case 0: return run_item_screen(SCREEN_PLAY_LEAGUE_GAMES);
    case 2: {
        const int result = ensure_current_team();
        if (result != RESULT_ACCEPT) return result;
        return run_item_screen(SCREEN_TEAM_SCHEDULE);
    }
    case 3: return run_item_screen(SCREEN_LEAGUE_SCHEDULE);
    case 1: return start_new_season();
    case 4: return show_standings(standings_league_shown);
    case 5: return leaders_menu();
    case 6: return run_item_screen(SCREEN_GAMES_OF_NOTE);
    case 7: return run_all_star_matchup();
    default: return MENU_TITLE_SCREEN;
    }
}

int manager_menu_command(int item) {
    static constexpr std::uint8_t team_screens[6] = {
        SCREEN_PLAYER_ROSTER,  SCREEN_DEFENSE,  SCREEN_BATTING_ORDER,
        SCREEN_PITCHING_STAFF, SCREEN_ROTATION, SCREEN_MANAGER_PROFILE};
    if (item >= 0 && item < 6) {
        const int result = ensure_current_team();
        if (result != RESULT_ACCEPT) return result;
        return run_item_screen(team_screens[item]);
    }
    if (item != 6) return MENU_TITLE_SCREEN;
    // Trades: the two teams of the last trade, or two the user picks.
    const std::uint8_t first = checked_team_code(system_record->trade_teams[0]);
    const std::uint8_t second = checked_team_code(system_record->trade_teams[1]);
    system_record->trade_teams[0] = first;
    system_record->trade_teams[1] = second;
    // A team traded with itself would be stored twice with its players duplicated: the pair
    // must be two different cached teams, else the user is asked again.
    while (!trade_pair_valid(system_record->trade_teams[0], system_record->trade_teams[1])) {
        std::array<std::uint8_t, PICK_LIST_SIZE> picks{};
        picks.fill(EMPTY_PICK);
        const int result = choose_teams(2, picks.data(), "CHOOSE TWO TEAMS");
        if (result != RESULT_ACCEPT) return result;
        system_record->trade_teams[0] = picks[0];
        system_record->trade_teams[1] = picks[1];
    }
    return run_item_screen(SCREEN_TRADES);
}

int utilities_menu_command(int item) {
    switch (item) {
    case 1: return run_item_screen(SCREEN_TEAM_NAMES);
    case 2: return run_item_screen(SCREEN_TEAM_COLORS);
    case 3: return edit_player_stats();
    case 4: {
        const int result = ensure_current_team();
        if (result != RESULT_ACCEPT) return result;
        return add_players_to_team();
    }
    case 5: return run_item_screen(SCREEN_ASSIGN_STADIUMS);
    case 6: return run_item_screen(SCREEN_IMPORT);
    case 7: return import_stadium();
    case 8: {
        const int result = choose_team("CHOOSE A TEAM");
        if (result != RESULT_ACCEPT) return result;
        if (current_team == nullptr) return MENU_TITLE_SCREEN;
        return export_team_text(*current_team);
    }
    case 9: return export_universe_text();
    case 0: return create_team();
    default: return MENU_TITLE_SCREEN;
    }
}

int gm_menu_command(int item) {
    switch (item) {
    case 0: return run_item_screen(SCREEN_GM_SETUP);
    case 1: return run_item_screen(SCREEN_SCOUTING);
    case 2: return run_callup_screen();
    case 3: return run_item_screen(SCREEN_GM_REVIEW);
    case 4: return run_item_screen(SCREEN_YEAR_IN_REVIEW);
    case 5: return run_item_screen(SCREEN_AWARDS);
    case 6: return load_or_copy_universe(true);
    case 7:
        // Written with the universe at the next change of universe or at the end.
        current_universe->gm_mode = 0;
        return MENU_TITLE_SCREEN;
    default: return MENU_TITLE_SCREEN;
    }
}

} // namespace vellamore
