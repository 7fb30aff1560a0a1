#include "shell/menus.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <memory>
#include <optional>
#include <string>

#include "generic/msgbox.h"
#include "model/fixed_text.h"
#include "model/genplay.h"
#include "model/minors.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/awards.h"
#include "season/seasonui.h"
#include "season/startnew.h"
#include "season/yearend.h"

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

// A team's general-manager record as when the team changes hands: a computer team's manager
// takes the team's name; no seasons, best and worst seasons none yet, every count zero.
void reset_gm_record(TeamRecord& team) {
    GmRecord gm = team.gm;
    if (team.human_managed == 0) set_field_text(gm.name, field_text(team.name));
    gm.seasons_completed = 0;
    gm.best_wins = 255;
    gm.best_losses = 255;
    gm.worst_wins = 255;
    gm.worst_losses = 255;
    gm.wins = 0;
    gm.losses = 0;
    gm.postseason_wins = 0;
    gm.postseason_losses = 0;
    gm.series_won = 0;
    gm.series_lost = 0;
    gm.finals_won = 0;
    gm.finals_lost = 0;
    gm.rating = 0;
    team.gm = gm;
}

void reset_all_gm_records() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        reset_gm_record(*team);
        store_team(*team);
    }
    teams_modified = 1;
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

int is_gm_universe(UniverseRecord& universe) {
    for (char& c : universe.directory) {
        if (c == 0) break;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return field_text(universe.directory).starts_with("GM_") ? 1 : 0;
}

std::string first_free_gm_directory() {
    for (int k = 0; k <= GM_COPY_LAST_NUMBER; ++k) {
        std::string name = "gm_" + std::to_string(k);
        if (universe_dir_exists(name) == 0) return name;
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
    refresh_current_team();
    set_busy(false);
    return MENU_GM_SET_UP;
}

} // namespace vellamore
