#include "season/gmyear.h"

#include "generic/msgbox.h"
#include "manager/callup.h"
#include "manager/scouting.h"
#include "model/minors.h"
#include "model/names.h"
#include "model/stload.h"
#include "model/universe.h"
#include "season/awards.h"
#include "season/seasonui.h"
#include "season/startnew.h"
#include "season/startscr.h"
#include "season/yearend.h"
#include "season/yearin.h"

namespace vellamore {

namespace {

void set_busy(bool busy) {
    if (season_ui.set_busy_cursor != nullptr) season_ui.set_busy_cursor(busy);
}

// The next season with the settings the universe keeps from the last one. The season's
// set-up runs in the year just closed (the finished season moves into the history under that
// year), so the year is lowered for it and raised again.
void restart_with_universe_settings(UniverseRecord& u) {
    if (!load_stored_season_choices())
        show_message("THE STORED SEASON SETTINGS", "WERE DAMAGED: THE SEASON STARTS", "WITH THE PRESET SCHEDULE.", 1);
    u.season_year = static_cast<std::uint16_t>(u.season_year - 1);
    start_season(u.schedule_mode);
    u.season_year = static_cast<std::uint16_t>(u.season_year + 1);
}

} // namespace

int gm_new_season_step() {
    if (current_universe == nullptr || current_universe->gm_mode != 1)
        return MENU_PLAY_LEAGUE_GAMES;
    UniverseRecord& u = *current_universe;
    teams_modified = 1;
    set_busy(true);
    age_players();
    u.season_year = static_cast<std::uint16_t>(u.season_year + 1);
    show_message("", "RETIRING PLAYERS", "", 0);
    delete_retired_list();
    open_name_files();
    retire_players();
    show_message("", "SCOUTING THE MINORS", "", 0);
    update_computer_scouting();
    update_minors();
    close_name_files();
    run_computer_callups();
    recompute_league_norms(u.leagues[0]);
    recompute_league_norms(u.leagues[1]);
    reload_current_team();
    if (u.season_year != u.gm_start_year + 1) restart_with_universe_settings(u);
    set_busy(false);
    return MENU_PLAY_LEAGUE_GAMES;
}

void gm_close_season() {
    choose_season_awards();
    check_season_records();
    close_team_year();
    rewrite_hall_of_fame();
}

} // namespace vellamore
